#pragma once
// How a picture laid out for `drawn` points fills a browser canvas of `css` CSS pixels at `dpr`
// device pixels each. The visible size in points is the canvas's CSS size, so normally the two
// agree and the picture is drawn at dpr pixels a point. When the canvas changed size under a
// running scene, that scene's picture is drawn at the largest whole multiple of dpr that fits,
// centred (pixel art stays even), or shrunk to fit when it no longer fits at all, until a scene
// laid out for the new size runs: as a resized desktop window does.

#include "engine/base/Geometry.h"

namespace eng {

struct CanvasFit {
    // The canvas's size in device pixels, as its backing store is made.
    static Size canvasPixels(Size css, float dpr);
    // What a scene built now lays out for: whole CSS pixels.
    static Size visibleSize(Size css);
    // Device pixels per drawn point.
    static float scale(Size css, float dpr, Size drawn);
    // The picture's box in device pixels, origin at the canvas's top left.
    static Rect picture(Size css, float dpr, Size drawn);
    // A place on the canvas (CSS pixels from its top left) in drawn points, origin bottom left.
    static Vec2 toPoints(Vec2 fromTopLeft, Size css, float dpr, Size drawn);
};

}  // namespace eng
