// What the document tells its one view. Every call is made synchronously,
// while the operation that caused it is under way, in the order of its steps.
#pragma once

#include <cstdint>
#include <string>

class clsLightingSetView {
public:
    virtual ~clsLightingSetView() = default;

    // The text of value slot Index has changed.
    virtual void SlotChanged(int Index) = 0;
    // The set name has changed.
    virtual void SetNameChanged() = 0;
    // Swatch Row (0 to 3) is to show Color (red + 256 * green + 65536 * blue).
    virtual void SwatchChanged(int Row, std::int32_t Color) = 0;
    // The main window's caption is to read Caption.
    virtual void CaptionChanged(const std::string& Caption) = 0;
};
