// What the windows share: the web-site flag and the painting of the colour
// swatches.
#pragma once

#include <cstdint>

class clsPictureBox;

namespace modMain {

// Set by a click on the splash's web link, so that the main window's start-up
// steps open the web address once the splash has gone; they clear it again.
extern bool bOpenSite;

// Sets every point from (0, 0) to (W, H), both inclusive, of Picture to
// Colour, W and H being the box's outer size in pixels; the points beyond
// the drawing area are dropped by the box, so every visible point is painted.
void FillPicture(clsPictureBox& Picture, std::int32_t Colour);

} // namespace modMain
