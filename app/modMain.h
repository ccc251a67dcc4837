// Painting of the colour swatches.
#pragma once

#include <cstdint>

class clsPictureBox;

namespace modMain {

// Sets every point from (0, 0) to (W, H), both inclusive, of Picture to
// Colour, W and H being the box's outer size in pixels; the points beyond
// the drawing area are dropped by the box, so every visible point is painted.
void FillPicture(clsPictureBox& Picture, std::int32_t Colour);

} // namespace modMain
