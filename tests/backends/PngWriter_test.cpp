#include "backends/common/PngWriter.h"

#include <gtest/gtest.h>

#include "tests/backends/BackendTestSupport.h"
#include "tests/engine/platform/PlatformTestSupport.h"

// The decoder the backend tests read screenshots back with: a private copy, so it cannot clash
// with the engine's.
#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#include <stb_image.h>
#pragma GCC diagnostic pop

namespace backend_test {

std::optional<Picture> loadPng(const std::string& path) {
    int w = 0;
    int h = 0;
    int channels = 0;
    // Asking for four channels makes stb expand a file without alpha to RGBA with alpha 255.
    stbi_uc* data = stbi_load(path.c_str(), &w, &h, &channels, 4);
    if (!data) {
        return std::nullopt;
    }
    // The pixels are copied out so that stb's buffer can be freed before returning.
    Picture picture{w, h, std::vector<uint8_t>(data, data + static_cast<size_t>(w) * h * 4)};
    stbi_image_free(data);
    return picture;
}

}  // namespace backend_test

namespace {

TEST(PngWriter, WritesOpaquePixelsRowsTopToBottom) {
    platform_test::TempDir dir;
    // 2x2: a translucent red top-left pixel, then green, blue, white.
    const std::vector<uint8_t> rgba{255, 0, 0,   10,  0,   255, 0,   255,
                                    0,   0, 255, 255, 255, 255, 255, 0};
    ASSERT_TRUE(eng::writePng(dir.path("a.png"), 2, 2, rgba));
    const auto picture = backend_test::loadPng(dir.path("a.png"));
    ASSERT_TRUE(picture.has_value());
    EXPECT_EQ(picture->width, 2);
    EXPECT_EQ(picture->height, 2);
    EXPECT_EQ(picture->at(0, 0), (eng::Color4B{255, 0, 0, 255}));
    EXPECT_EQ(picture->at(1, 0), (eng::Color4B{0, 255, 0, 255}));
    EXPECT_EQ(picture->at(0, 1), (eng::Color4B{0, 0, 255, 255}));
    EXPECT_EQ(picture->at(1, 1), (eng::Color4B{255, 255, 255, 255}));
}

TEST(PngWriter, RefusesSizesThePixelsDoNotCoverAndUnwritablePaths) {
    platform_test::TempDir dir;
    const std::vector<uint8_t> four(16, 200);
    EXPECT_FALSE(eng::writePng(dir.path("a.png"), 3, 2, four));
    EXPECT_FALSE(eng::writePng(dir.path("a.png"), 0, 2, four));
    EXPECT_FALSE(eng::writePng(dir.path("a.png"), -2, -2, four));
    EXPECT_FALSE(platform_test::exists(dir.path("a.png")));
    EXPECT_FALSE(eng::writePng(dir.path("no/such/dir/a.png"), 2, 2, four));
    // A device that is always full: the write fails, which the encoder's own writer ignored.
    EXPECT_FALSE(eng::writePng("/dev/full", 2, 2, four));
}

}  // namespace
