#pragma once
// How a picture laid out for one size in points fills a window of another: drawn at the largest
// whole factor that fits (at least 1), centred, so that pixel art stays crisp; and the size in
// points that the next scene lays out for, so that it fills the window at that same factor.

#include "engine/base/Geometry.h"

namespace eng {

struct WindowScale {
    // The largest whole k with k * picture inside window; 1 when not even the picture fits.
    static int wholeFactor(Size window, Size picture);
    // The window divided by the factor the picture is drawn at, in whole points: a scene laid
    // out for it fills the window (but for less than a factor's pixels) at the same crispness.
    static Size visibleSizeFor(Size window, Size picture);
};

}  // namespace eng
