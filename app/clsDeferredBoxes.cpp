#include "clsDeferredBoxes.h"

#include <utility>

#include "clsTextBox.h"
#include "modPendingEventsHook.h"

void clsDeferredBoxes::SlotChanged(int Index) {
    if (Deferring()) {
        m_MarkedSlots |= std::uint32_t{1} << Index;
    } else {
        ShowSlot(Index);
    }
}

void clsDeferredBoxes::SetNameChanged() {
    if (Deferring()) {
        m_NameMarked = true;
    } else {
        ShowName();
    }
}

// A read started from a handler that a pass runs (none of the user's: input
// waits) shows its changes at once, as the rest of that pass does; so does a
// change that showing a box causes.
bool clsDeferredBoxes::Deferring() const {
    return m_Reads > 0 && !m_Showing && !modPendingEventsHook::InPass();
}

void clsDeferredBoxes::ShowSlot(int Index) {
    const QString Shown = QString::fromStdString(m_Document.Slot(Index));
    clsTextBox* Box = m_Slots[static_cast<std::size_t>(Index)];
    if (Box->text() != Shown) {
        // The box reports the new text as a change of its own; the document
        // takes it as the text it already holds.
        Box->setText(Shown);
    }
}

void clsDeferredBoxes::ShowName() {
    const QString Shown = QString::fromStdString(m_Document.sSetName());
    if (m_Name->text() != Shown) {
        m_Name->setText(Shown);
    }
}

void clsDeferredBoxes::ShowMarked() {
    const std::uint32_t Slots = std::exchange(m_MarkedSlots, 0);
    const bool Name = std::exchange(m_NameMarked, false);
    const bool WasShowing = std::exchange(m_Showing, true);
    for (int Index = 0; Index < clsLightingSet::SlotCount; ++Index) {
        if ((Slots & (std::uint32_t{1} << Index)) != 0) {
            ShowSlot(Index);
        }
    }
    if (Name) {
        ShowName();
    }
    m_Showing = WasShowing;
}

clsDeferredBoxes::clsReading::clsReading(clsDeferredBoxes& Boxes) : m_Boxes(Boxes) {
    if (m_Boxes.m_Reads++ == 0) {
        m_BeforePass = modPendingEventsHook::SetBeforePass([&Boxes] { Boxes.ShowMarked(); });
    }
}

clsDeferredBoxes::clsReading::~clsReading() {
    if (--m_Boxes.m_Reads == 0) {
        modPendingEventsHook::SetBeforePass(std::move(m_BeforePass));
    }
    m_Boxes.ShowMarked();
}
