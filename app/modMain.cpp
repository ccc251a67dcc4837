#include "modMain.h"

#include "clsPictureBox.h"

namespace modMain {

bool bOpenSite = false;

void FillPicture(clsPictureBox& Picture, std::int32_t Colour) {
    // Qt gives the outer size in whole pixels already: no rounding is left to do.
    const int W = Picture.width();
    const int H = Picture.height();
    if (W < 0 || H < 0) {
        return;
    }
    for (int X = 0; X <= W; ++X) {
        for (int Y = 0; Y <= H; ++Y) {
            Picture.PSet(X, Y, Colour);
        }
    }
}

} // namespace modMain
