// Keeps the main window's value boxes and name box showing what the document
// holds. Outside a read a change shows at once. While a read is under way a
// change only marks its box: a large file puts hundreds of thousands of texts,
// and laying out each one in its box would cost many times the read itself.
// The marked boxes are brought up to date before every pending-events pass,
// which is where the window paints during a read and where a queued call
// could look at them, and when the read ends, before control goes back to the
// event loop; within a pass a change shows at once again. So no marked box is
// ever painted, read or edited, and none can put an old text back.
#pragma once

#include <array>
#include <cstdint>
#include <functional>

#include "clsLightingSet.h"

class clsTextBox;

class clsDeferredBoxes {
public:
    using SlotBoxes = std::array<clsTextBox*, clsLightingSet::SlotCount>;

    // The boxes are read when they are first needed, so they may be created
    // after this object.
    clsDeferredBoxes(const clsLightingSet& Document, const SlotBoxes& Slots,
                     clsTextBox* const& Name)
        : m_Document(Document), m_Slots(Slots), m_Name(Name) {}

    // The document's events: box Index, or the name box, is to show the
    // document's text.
    void SlotChanged(int Index);
    void SetNameChanged();

    // Runs Read with the updates held back, and shows every marked box before
    // it gives Read's result.
    template <class Operation> auto WhileReading(Operation&& Read) {
        const clsReading Reading(*this);
        return Read();
    }

private:
    class clsReading {
    public:
        explicit clsReading(clsDeferredBoxes& Boxes);
        ~clsReading();
        clsReading(const clsReading&) = delete;
        clsReading& operator=(const clsReading&) = delete;

    private:
        clsDeferredBoxes& m_Boxes;
        // The pass handler from before the outermost read, put back after it.
        std::function<void()> m_BeforePass;
    };

    bool Deferring() const;
    void ShowSlot(int Index);
    void ShowName();
    void ShowMarked();

    const clsLightingSet& m_Document;
    const SlotBoxes& m_Slots;
    clsTextBox* const& m_Name;
    int m_Reads = 0;
    bool m_Showing = false;
    std::uint32_t m_MarkedSlots = 0;
    bool m_NameMarked = false;
};
