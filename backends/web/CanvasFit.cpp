/*
 * Relates three measures of a canvas: CSS pixels, device pixels and the points a scene was laid
 * out for. scale sets the factor, picture centres the box with it, and toPoints undoes both for
 * input.
 */
#include "backends/web/CanvasFit.h"

#include <algorithm>
#include <cmath>

#include "backends/sdl/WindowScale.h"

namespace eng {

namespace {
bool usable(Size s) {
    return s.width > 0 && s.height > 0;
}
}  // namespace

Size CanvasFit::canvasPixels(Size css, float dpr) {
    return {std::round(css.width * dpr), std::round(css.height * dpr)};
}

Size CanvasFit::visibleSize(Size css) {
    return {std::floor(css.width), std::floor(css.height)};
}

float CanvasFit::scale(Size css, float dpr, Size drawn) {
    if (!usable(css) || !usable(drawn)) {
        return dpr;
    }
    // At dpr 2, 400x300 points on a 1000x800 canvas fit 2.5 times, so 2 x 2 = 4 pixels a point; on
    // 300x300 they shrink to 1.5.
    if (css.width >= drawn.width && css.height >= drawn.height) {
        return dpr * static_cast<float>(WindowScale::wholeFactor(css, drawn));
    }
    return dpr * std::min(css.width / drawn.width, css.height / drawn.height);
}

Rect CanvasFit::picture(Size css, float dpr, Size drawn) {
    const float k = scale(css, dpr, drawn);
    const Size pixels = canvasPixels(css, dpr);
    const Size size{drawn.width * k, drawn.height * k};
    // Floored so that the box starts on a whole device pixel.
    return {std::floor((pixels.width - size.width) / 2),
            std::floor((pixels.height - size.height) / 2), size.width, size.height};
}

// Must use the same scale and box as drawing does, or touches would miss what is shown.
Vec2 CanvasFit::toPoints(Vec2 fromTopLeft, Size css, float dpr, Size drawn) {
    const float k = scale(css, dpr, drawn);
    const Rect box = picture(css, dpr, drawn);
    const float x = (fromTopLeft.x * dpr - box.minX()) / k;
    const float y = (fromTopLeft.y * dpr - box.minY()) / k;
    return {x, drawn.height - y};
}

}  // namespace eng
