// A picture in a resized window: the whole factor it is drawn at, and the size the next scene
// lays out for.
#include "backends/sdl/WindowScale.h"

#include <gtest/gtest.h>

using eng::Size;
using eng::WindowScale;

TEST(WindowScale, TheFactorInUseAndTheNextScenesSize) {
    const struct {
        Size window;
        Size picture;
        int factor;
        Size next;
    } cases[] = {
        {{1280, 720}, {1280, 720}, 1, {1280, 720}},    // unchanged
        {{1700, 1000}, {1280, 720}, 1, {1700, 1000}},  // larger, not twice: fills at 1
        {{2560, 1440}, {1280, 720}, 2, {1280, 720}},   // exactly twice: the same layout, crisper
        {{2600, 1500}, {1280, 720}, 2, {1300, 750}},   // twice and a little: the rest is used
        {{1920, 1080}, {640, 360}, 3, {640, 360}},     // fullscreen over a small layout
        {{1920, 1080}, {1280, 720}, 1, {1920, 1080}},
        {{2561, 1000}, {1280, 720}, 1, {2561, 1000}},  // the height decides
        {{800, 600}, {1280, 720}, 1, {800, 600}},      // smaller than the picture
        {{1281, 721}, {640, 360}, 2, {640, 360}},      // odd pixels are left as the border
        {{1000, 1000}, {0, 0}, 1, {1000, 1000}},       // no picture yet
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.window.width << "x" << c.window.height << " over "
                                        << c.picture.width << "x" << c.picture.height);
        EXPECT_EQ(WindowScale::wholeFactor(c.window, c.picture), c.factor);
        EXPECT_EQ(WindowScale::visibleSizeFor(c.window, c.picture), c.next);
    }
}
