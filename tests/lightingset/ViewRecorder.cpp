/*
 * Turns the document's callbacks into lines of text that tests can compare as one ordered list.
 * The recorder registers itself with the document when built and unregisters when destroyed, so
 * the document must outlive it. DocumentState and FailureProblems build on the same idea: take the
 * state before an operation, then compare it afterwards.
 */
#include "ViewRecorder.h"

#include "clsLightingSet.h"

ViewRecorder::ViewRecorder(clsLightingSet& Document, bool Echo)
    : m_Document(Document), m_Echo(Echo) {
    m_Document.SetView(this);
}

ViewRecorder::~ViewRecorder() {
    m_Document.SetView(nullptr);
}

void ViewRecorder::SlotChanged(int Index) {
    Events.push_back("Slot " + std::to_string(Index));
    // The event is recorded before the echo, so a further event caused by the echo would follow it
    // in the list.
    if (m_Echo) {
        m_Document.Slot(Index, m_Document.Slot(Index));
    }
}

void ViewRecorder::SetNameChanged() {
    Events.push_back("SetName");
    if (m_Echo) {
        m_Document.sSetName(m_Document.sSetName());
    }
}

void ViewRecorder::SwatchChanged(int Row, std::int32_t Color) {
    // Red sits in the lowest byte: 0x0080FF gives red 255, green 128, blue 0.
    Events.push_back(SwatchEvent(Row, Color & 255, (Color >> 8) & 255, (Color >> 16) & 255));
}

void ViewRecorder::CaptionChanged(const std::string& Caption) {
    Events.push_back("Caption " + Caption);
}

std::string SwatchEvent(int Row, int Red, int Green, int Blue) {
    return "Swatch " + std::to_string(Row) + " " + std::to_string(Red) + "," +
           std::to_string(Green) + "," + std::to_string(Blue);
}

std::vector<std::string> DocumentState(const clsLightingSet& Document) {
    std::vector<std::string> State;
    for (int Index = 0; Index < clsLightingSet::SlotCount; ++Index) {
        State.push_back("Slot " + std::to_string(Index) + " " + Document.Slot(Index));
    }
    State.push_back("Name " + Document.sSetName());
    State.push_back("Path " + Document.sFilePath());
    State.push_back(Document.bModified() ? "Modified" : "Unmodified");
    return State;
}

// The checks are independent and their findings add up, one line each, so a single run shows all
// differences. Before must come from DocumentState, and View must have been bound, with no events
// yet, before the operation.
std::string FailureProblems(const FileResult& Result, const std::string& Message,
                            const clsLightingSet& Document, const std::vector<std::string>& Before,
                            const ViewRecorder& View) {
    std::string Problems;
    if (Result.Ok() || Result.Message() != Message) {
        Problems += "expected the failure \"" + Message + "\", got \"" + Result.Message() + "\"\n";
    }
    if (!View.Events.empty()) {
        Problems += "events were raised, the first " + View.Events.front() + "\n";
    }
    if (DocumentState(Document) != Before) {
        Problems += "the document changed\n";
    }
    return Problems;
}
