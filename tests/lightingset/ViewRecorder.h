// A view that records the document's events as readable lines, in order.
#pragma once

#include <string>
#include <vector>

#include "FileResult.h"
#include "clsLightingSetView.h"

class clsLightingSet;

class ViewRecorder : public clsLightingSetView {
public:
    // Binds to Document; with EchoInto set, every SlotChanged and
    // SetNameChanged puts the shown text back, as a text box's Change does.
    explicit ViewRecorder(clsLightingSet& Document, bool Echo = false);
    ~ViewRecorder() override;

    void SlotChanged(int Index) override;
    void SetNameChanged() override;
    void SwatchChanged(int Row, std::int32_t Color) override;
    void CaptionChanged(const std::string& Caption) override;

    std::vector<std::string> Events;

private:
    clsLightingSet& m_Document;
    bool m_Echo;
};

// "Swatch k r,g,b" for a swatch event of row k with that colour.
std::string SwatchEvent(int Row, int Red, int Green, int Blue);

// Everything the document holds (slots, set name, path, flag) as readable
// lines, to show that an operation left it as it was.
std::vector<std::string> DocumentState(const clsLightingSet& Document);

// After a file operation that should have failed with Message: the empty text
// when it did and left Document as Before without raising anything; otherwise
// what differs. Plain text rather than assertions, so that a forked child can
// report it.
std::string FailureProblems(const FileResult& Result, const std::string& Message,
                            const clsLightingSet& Document, const std::vector<std::string>& Before,
                            const ViewRecorder& View);
