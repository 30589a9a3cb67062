// A scene's picture in a browser canvas: pixels per point, where it lies, and where a touch on
// the canvas lands in the scene's points.
#include "backends/web/CanvasFit.h"

#include <gtest/gtest.h>

using eng::CanvasFit;
using eng::Rect;
using eng::Size;
using eng::Vec2;

// At dpr 2 the canvas is 3400 x 1600 pixels, 4.03 by 4.10 times the scene. In whole steps of the
// dpr that makes 4, a picture of 3376 x 1560 and borders of 12 and 20. A shrunk canvas takes the
// exact ratio instead: 422 / 844 is 0.5, and the border of 97.5 is rounded down to 97.
TEST(CanvasFit, ThePictureInTheCanvas) {
    const struct {
        const char* name;
        Size css;
        float dpr;
        // The size in points that the running scene was laid out for, which may differ from the
        // canvas after a resize.
        Size drawn;
        Size pixels;
        float scale;
        // In canvas pixels from the top left, not in CSS pixels.
        Rect picture;
    } cases[] = {
        {"laid out for the canvas", {844, 390}, 1, {844, 390}, {844, 390}, 1, {0, 0, 844, 390}},
        {"a dense phone", {844, 390}, 3, {844, 390}, {2532, 1170}, 3, {0, 0, 2532, 1170}},
        {"an odd pixel ratio",
         {412, 915},
         2.625f,
         {412, 915},
         {1082, 2402},
         2.625f,
         {0, 0, 1081.5f, 2401.875f}},
        {"grown to twice: crisper", {1688, 780}, 1, {844, 390}, {1688, 780}, 2, {0, 0, 1688, 780}},
        {"grown a little: centred at 1",
         {900, 400},
         1,
         {844, 390},
         {900, 400},
         1,
         {28, 5, 844, 390}},
        {"grown at dpr 2: whole steps of it",
         {1700, 800},
         2,
         {844, 390},
         {3400, 1600},
         4,
         {12, 20, 3376, 1560}},
        {"shrunk: fitted whole", {422, 390}, 1, {844, 390}, {422, 390}, 0.5f, {0, 97, 422, 195}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(CanvasFit::canvasPixels(c.css, c.dpr), c.pixels);
        EXPECT_FLOAT_EQ(CanvasFit::scale(c.css, c.dpr, c.drawn), c.scale);
        const Rect picture = CanvasFit::picture(c.css, c.dpr, c.drawn);
        EXPECT_FLOAT_EQ(picture.origin.x, c.picture.origin.x);
        EXPECT_FLOAT_EQ(picture.origin.y, c.picture.origin.y);
        EXPECT_FLOAT_EQ(picture.size.width, c.picture.size.width);
        EXPECT_FLOAT_EQ(picture.size.height, c.picture.size.height);
    }
}

// Fractions are dropped, not rounded: 914.7 gives 914, so the scene is never larger than the
// canvas.
TEST(CanvasFit, TheVisibleSizeIsTheCanvasInWholeCssPixels) {
    EXPECT_EQ(CanvasFit::visibleSize({844, 390}), Size(844, 390));
    EXPECT_EQ(CanvasFit::visibleSize({411.5f, 914.7f}), Size(411, 914));
}

// A touch is scaled by the dpr, moved by the picture's origin, divided by the scale and flipped.
// At 2.625, (100, 40) is pixel (262.5, 105), which is 100 across and 40 down, so y is 390 - 40 =
// 350.
TEST(CanvasFit, TouchesLandInTheScenesPointsFromTheBottomLeft) {
    const struct {
        const char* name;
        Size css;
        float dpr;
        Size drawn;
        Vec2 touch;  // CSS pixels from the canvas's top left
        Vec2 point;
    } cases[] = {
        {"top left", {844, 390}, 3, {844, 390}, {0, 0}, {0, 390}},
        {"bottom right", {844, 390}, 3, {844, 390}, {844, 390}, {844, 0}},
        {"the dpr does not change points", {844, 390}, 2.625f, {844, 390}, {100, 40}, {100, 350}},
        {"through the border of a grown canvas", {900, 400}, 1, {844, 390}, {28, 5}, {0, 390}},
        {"twice the size", {1688, 780}, 1, {844, 390}, {844, 390}, {422, 195}},
        {"shrunk: the picture's top edge", {422, 390}, 1, {844, 390}, {211, 97}, {422, 390}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Vec2 p = CanvasFit::toPoints(c.touch, c.css, c.dpr, c.drawn);
        // Ratios such as 2.625 pass through float arithmetic, so a small difference is allowed.
        EXPECT_NEAR(p.x, c.point.x, 1e-3f);
        EXPECT_NEAR(p.y, c.point.y, 1e-3f);
    }
}
