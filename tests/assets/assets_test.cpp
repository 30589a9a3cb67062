// The committed assets: every file the game names is there, in the layout the game cuts it by,
// sized so the battlefield works on every supported screen; the font parses and covers
// printable ASCII; every sound decodes. The generator's manifest is cross-checked against the
// game's own lists below, so neither can silently drop a file.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/text/BitmapFontData.h"

#define STB_VORBIS_HEADER_ONLY
#include <stb/stb_image.h>
#include <stb/stb_vorbis.h>

namespace {

// The closing slash matters: paths such as "gui/bgs.png" are appended to this as they are.
const std::string kAssets = std::string(OW_SOURCE_DIR) + "/assets/";

// The start-up preload list, in loading order.
const std::vector<std::string> kPreloaded = {"background_down.png",
                                             "background_up.png",
                                             "exp_all_frames.png",
                                             "loading.png",
                                             "mines.png",
                                             "mines_icon.png",
                                             "pixel.png",
                                             "rect.png",
                                             "share_email.png",
                                             "share_facebook.png",
                                             "share_twitter.png",
                                             "ship_flame.png",
                                             "swarm.png",
                                             "trace_smoke.png",
                                             "turret_area_2.png",
                                             "tutorial_1.png",
                                             "tutorial_2.png",
                                             "tutorial_3.png",
                                             "tutorial_4.png",
                                             "tutorial_5.png",
                                             "asteroids/asteroid_1.png",
                                             "asteroids/asteroid_2.png",
                                             "asteroids/asteroid_3.png",
                                             "asteroids/asteroid_4.png",
                                             "asteroids/asteroid_5.png",
                                             "base/base_part_1.png",
                                             "base/base_part_2_1.png",
                                             "base/base_part_2_2.png",
                                             "base/base_part_3_1.png",
                                             "base/base_part_3_2.png",
                                             "cannons/laser_gun_1.png",
                                             "cannons/laser_gun_2.png",
                                             "cannons/laser_gun_3.png",
                                             "cannons/plasma_gun_1.png",
                                             "cannons/plasma_gun_2.png",
                                             "cannons/plasma_gun_3.png",
                                             "enemies/ship_1.png",
                                             "enemies/ship_10.png",
                                             "enemies/ship_11.png",
                                             "enemies/ship_12.png",
                                             "enemies/ship_2.png",
                                             "enemies/ship_3.png",
                                             "enemies/ship_4.png",
                                             "enemies/ship_5.png",
                                             "enemies/ship_6.png",
                                             "enemies/ship_7.png",
                                             "enemies/ship_8.png",
                                             "enemies/ship_9.png",
                                             "explosions/exp_1.png",
                                             "explosions/exp_2.png",
                                             "explosions/exp_2_1.png",
                                             "explosions/exp_2_2.png",
                                             "explosions/exp_2_3.png",
                                             "explosions/exp_2_4.png",
                                             "explosions/exp_2_5.png",
                                             "explosions/exp_2_6.png",
                                             "explosions/exp_2_7.png",
                                             "explosions/exp_2_8.png",
                                             "explosions/exp_2_9.png",
                                             "explosions/exp_3.png",
                                             "explosions/exp_4.png",
                                             "explosions/exp_5.png",
                                             "explosions/exp_6.png",
                                             "explosions/exp_7.png",
                                             "explosions/exp_8.png",
                                             "explosions/exp_9.png",
                                             "fonts/pressStart2P_8.png",
                                             "game_center/android_achievements.png",
                                             "game_center/android_game_center.png",
                                             "game_center/android_leaderboard.png",
                                             "game_center/ios_achievements.png",
                                             "game_center/ios_game_center.png",
                                             "game_center/mines.png",
                                             "gui/bgs.png",
                                             "gui/btn_icons.png",
                                             "gui/coins.png",
                                             "gui/comfort_marks.png",
                                             "gui/progress_bars.png",
                                             "gui/progress_bar_base.png",
                                             "projectiles/laser_1.png",
                                             "projectiles/laser_2.png",
                                             "projectiles/laser_3.png",
                                             "projectiles/laser_4.png",
                                             "projectiles/laser_5.png",
                                             "projectiles/plasma_ball_1.png",
                                             "projectiles/plasma_ball_2.png",
                                             "projectiles/plasma_ball_3.png",
                                             "projectiles/plasma_ball_4.png",
                                             "projectiles/plasma_ball_5.png",
                                             "projectiles/rocket_1.png",
                                             "projectiles/rocket_2.png",
                                             "projectiles/rocket_3.png",
                                             "turrets/laser_1.png",
                                             "turrets/laser_2.png",
                                             "turrets/laser_3.png",
                                             "turrets/plasma_1.png",
                                             "turrets/plasma_2.png",
                                             "turrets/plasma_3.png",
                                             "turrets/platform_1.png",
                                             "turrets/rocket_1.png",
                                             "turrets/rocket_2.png",
                                             "turrets/rocket_3.png",
                                             "turrets/turret_radius.png"};

// Loaded the first time a screen needs them.
const std::vector<std::string> kLoadedLater = {"bg_blue.jpg",
                                               "gui/base_icon.png",
                                               "gui/bestiary.png",
                                               "gui/level_select.png",
                                               "gui/perfect.png",
                                               "gui/perfect_img.png",
                                               "gui/perfect_title.png",
                                               "gui/perfect_stars_left.png",
                                               "gui/perfect_stars_right.png",
                                               "gui/victory_img.png",
                                               "gui/defeat_img.png",
                                               "gui/learn.png",
                                               "gui/watchvideo.png",
                                               "gui/new.png",
                                               "title/bg.jpg",
                                               "title/star.png",
                                               "title/mothership.png",
                                               "title/ships.png",
                                               "title/turrets.png",
                                               "title/title.png"};

// Preloaded, but nothing ever draws them.
const std::set<std::string> kNeverDrawn = {"exp_all_frames.png",
                                           "loading.png",
                                           "swarm.png",
                                           "game_center/android_achievements.png",
                                           "game_center/android_game_center.png",
                                           "game_center/android_leaderboard.png",
                                           "game_center/ios_achievements.png",
                                           "game_center/ios_game_center.png",
                                           "game_center/mines.png",
                                           "gui/coins.png",
                                           "gui/progress_bar_base.png",
                                           "turrets/turret_radius.png"};

// Builds 30 names: six fixed ones, four small explosions, and for each l from 1 to 5 two laser
// sounds, one plasma and one rocket. The sound test picks its length limits by parts of these
// names, so a renamed file can fall under another limit.
std::vector<std::string> soundFiles() {
    std::vector<std::string> s = {"sound/btn_onPress_2.ogg", "sound/bad_action.ogg",
                                  "sound/exp_1_1.ogg",       "sound/exp_1_2.ogg",
                                  "sound/music_menu.ogg",    "sound/music_level.ogg"};
    for (int v = 1; v <= 4; ++v)
        s.push_back("sound/small_exp_1_" + std::to_string(v) + ".ogg");
    for (int l = 1; l <= 5; ++l) {
        for (int v = 1; v <= 2; ++v)
            s.push_back("sound/laser_" + std::to_string(l) + "_" + std::to_string(v) + ".ogg");
        s.push_back("sound/plasma_" + std::to_string(l) + ".ogg");
        s.push_back("sound/rocket_" + std::to_string(l) + ".ogg");
    }
    return s;
}

// A decoded picture, four bytes to a pixel, rows from the top down. An empty `rgba` is the sign
// that the file did not load.
struct Image {
    int w = 0, h = 0;
    std::vector<uint8_t> rgba;
    // Packs red into the highest byte and alpha into the lowest, so `c & 0xff` is the alpha and `c
    // >> 8` the bare colour, and opaque white is 0xffffffff. In an image 10 wide, pixel (2,1)
    // starts at byte (10 + 2) * 4 = 48. The caller must keep x and y inside the image; nothing is
    // checked here.
    uint32_t at(int x, int y) const {
        const uint8_t* p = &rgba[(size_t(y) * w + x) * 4];
        return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | p[3];
    }
    // Anything but full transparency counts, even an alpha of 1. The palette test holds the PNGs
    // to alpha 0 or 255, so for them this is a clean yes or no.
    bool opaque(int x, int y) const { return (at(x, y) & 0xff) != 0; }
};

Image load(const std::string& path) {
    Image img;
    int n = 0;
    // The final 4 makes stb_image deliver RGBA whatever the file holds, so a JPEG comes out with
    // alpha 255 throughout. `n` receives the file's own channel count, which is not needed.
    uint8_t* data = stbi_load((kAssets + path).c_str(), &img.w, &img.h, &n, 4);
    if (data) {
        // The pixels are copied so that the image owns them, and stb's buffer goes back to stb.
        img.rgba.assign(data, data + size_t(img.w) * img.h * 4);
        stbi_image_free(data);
    }
    return img;
}

// Decodes a file on its first use and keeps it for the rest of the run. Tests hold several of
// these references while loading more pictures; that works because a std::map does not move its
// entries when it grows. A failed load is kept as well, as an empty image, and is not tried again.
const Image& image(const std::string& path) {
    static std::map<std::string, Image> cache;
    auto it = cache.find(path);
    if (it == cache.end())
        it = cache.emplace(path, load(path)).first;
    return it->second;
}

// Parsed once, at the first call. A file that cannot be opened gives an empty object, which the
// first test reports through its check for "images"; a file that is not valid JSON makes the
// parser throw.
const nlohmann::json& manifest() {
    static const nlohmann::json m = [] {
        std::ifstream f(kAssets + "manifest.json");
        return f ? nlohmann::json::parse(f) : nlohmann::json::object();
    }();
    return m;
}

// The entry for `path`, or null if the manifest lists none. The pointer leads into the manifest's
// static object, so it stays good after the call.
const nlohmann::json* manifestImage(const std::string& path) {
    for (auto& e : manifest()["images"])
        if (e["path"] == path)
            return &e;
    return nullptr;
}

// Goes row by row and stops at the first pixel that is not transparent. The rectangle has to lie
// inside the image, since the pixel reads are unchecked. One with no width or no height has no
// ink, which is how a space glyph of no size would pass the font test.
bool anyInk(const Image& img, int x, int y, int w, int h) {
    for (int j = y; j < y + h; ++j)
        for (int i = x; i < x + w; ++i)
            if (img.opaque(i, j))
                return true;
    return false;
}

// ---------------------------------------------------------------------------------------------
// The file list.

TEST(AssetList, ManifestNamesExactlyTheGamesImages) {
    // Fatal on failure, because the loops below index "images" and cannot do without it.
    ASSERT_TRUE(manifest().contains("images")) << "assets/manifest.json missing or empty";
    std::set<std::string> expected(kPreloaded.begin(), kPreloaded.end());
    expected.insert(kLoadedLater.begin(), kLoadedLater.end());
    // 103 preloaded images and 20 loaded later. The set swallows a name entered twice, within one
    // list or across both, so such a slip leaves the count short of 123. A new image needs an
    // entry in one list, one in the manifest, and this number raised.
    ASSERT_EQ(expected.size(), 123u);
    std::set<std::string> listed;
    for (auto& e : manifest()["images"])
        listed.insert(e["path"].get<std::string>());
    // Compared as sets, so the manifest may list its images in an order of its own.
    EXPECT_EQ(listed, expected);
    for (auto& e : manifest()["images"]) {
        std::string p = e["path"];
        // The flag must agree both ways: an image marked for preloading but kept in kLoadedLater
        // fails, and so does one from kPreloaded without the mark.
        bool pre = std::find(kPreloaded.begin(), kPreloaded.end(), p) != kPreloaded.end();
        EXPECT_EQ(e["preload"].get<bool>(), pre) << p;
        EXPECT_EQ(e["drawn"].get<bool>(), !kNeverDrawn.count(p)) << p;
    }
}

TEST(AssetList, EveryImageDecodesAtItsListedSize) {
    for (auto& e : manifest()["images"]) {
        std::string p = e["path"];
        const Image& img = image(p);
        // An empty image would only add two misleading size failures, so the test ends at the
        // first file that does not decode.
        ASSERT_FALSE(img.rgba.empty()) << p << " does not decode";
        EXPECT_EQ(img.w, e["width"].get<int>()) << p;
        EXPECT_EQ(img.h, e["height"].get<int>()) << p;
    }
}

// Counts 154 files: the 123 images, the 30 sounds and the font's descriptor. The manifest is left
// out of the sum. The limit is in binary megabytes, 10,485,760 bytes.
TEST(AssetList, TotalSizeStaysUnderTenMegabytes) {
    std::vector<std::string> files(kPreloaded.begin(), kPreloaded.end());
    files.insert(files.end(), kLoadedLater.begin(), kLoadedLater.end());
    for (auto& s : soundFiles())
        files.push_back(s);
    files.push_back("fonts/pressStart2P_8.fnt");
    size_t total = 0;
    for (auto& f : files) {
        // Opening at the end makes tellg the file's size without reading it, and binary mode keeps
        // that a count of bytes.
        std::ifstream in(kAssets + f, std::ios::binary | std::ios::ate);
        ASSERT_TRUE(in) << f << " is missing";
        total += size_t(in.tellg());
    }
    EXPECT_LT(total, 10u * 1024 * 1024);
}

// ---------------------------------------------------------------------------------------------
// Layout rules: how the game cuts each sheet.

enum class Cut { Bands3, Frames3, Frames2 };

// Ties a group of files to the way their sheet is cut. Bands3 stacks three frames from top to
// bottom, so the height must divide by 3; Frames3 and Frames2 set theirs side by side, so the
// width must divide by 3 or by 2.
struct CutRule {
    std::string prefix;  // every listed file starting with this
    Cut cut;
    const char* layout;  // the manifest's name for it
};

// The prefixes must not overlap, or a file would be checked twice and upset the count at the end
// of the test. That is why the turret heads are named one kind at a time: a plain "turrets/" would
// also take in platform_1.png and turret_radius.png, which are not cut into frames here.
const std::vector<CutRule> kCuts = {
    {"enemies/", Cut::Bands3, "bands3"},          {"ship_flame.png", Cut::Bands3, "bands3"},
    {"turrets/laser_", Cut::Frames3, "frames3"},  {"turrets/plasma_", Cut::Frames3, "frames3"},
    {"turrets/rocket_", Cut::Frames3, "frames3"}, {"cannons/", Cut::Frames3, "frames3"},
    {"trace_smoke.png", Cut::Frames3, "frames3"}, {"projectiles/", Cut::Frames2, "frames2"},
    {"asteroids/", Cut::Frames2, "frames2"},      {"mines.png", Cut::Frames2, "frames2"},
};

TEST(Layout, SheetsDivideIntoTheirFrames) {
    int checked = 0;
    for (auto& e : manifest()["images"]) {
        std::string p = e["path"];
        for (auto& rule : kCuts) {
            // A search backwards from position 0 can only match at the very start, so this tests
            // for a prefix. "game_center/mines.png" contains "mines.png" but does not begin with
            // it and is passed over.
            if (p.rfind(rule.prefix, 0) != 0)
                continue;
            ++checked;
            const Image& img = image(p);
            EXPECT_EQ(e["layout"].get<std::string>(), rule.layout) << p;
            switch (rule.cut) {
                case Cut::Bands3:
                    EXPECT_EQ(img.h % 3, 0) << p;
                    break;
                case Cut::Frames3:
                    EXPECT_EQ(img.w % 3, 0) << p;
                    break;
                case Cut::Frames2:
                    EXPECT_EQ(img.w % 2, 0) << p;
                    break;
            }
            // Each frame carries a picture of its own.
            int n = rule.cut == Cut::Frames2 ? 2 : 3;
            // Multiplying before dividing finds each frame's start: in a sheet 60 high, band 2
            // starts at 2 * 60 / 3 = 40. It also keeps the last frame inside a sheet that has just
            // failed the division check: at 61 high, band 2 covers rows 40 to 59.
            for (int f = 0; f < n; ++f) {
                bool ink = rule.cut == Cut::Bands3
                               ? anyInk(img, 0, f * img.h / 3, img.w, img.h / 3)
                               : anyInk(img, f * img.w / n, 0, img.w / n, img.h);
                EXPECT_TRUE(ink) << p << " frame " << f << " is empty";
            }
        }
    }
    // One term for each rule in kCuts, in the same order, 48 in all. Without it a misspelt prefix
    // would match nothing and the test would pass without having looked at those sheets.
    EXPECT_EQ(checked, 12 + 1 + 9 + 6 + 1 + 13 + 5 + 1);
}

// Bounds in pixels, both ends included. Equal minimum and maximum fix a size, as with asteroid_5
// at 42x20; a minimum of 1 leaves only the upper bound to matter.
struct SizeRule {
    std::string path;
    int minW, minH;
    int maxW, maxH;  // 0: no limit
};

// For the gui atlases and turret_area_2 the minimum is the furthest edge of their rectangles in
// kCutouts: in btn_icons 293 + 22 = 315 across and 206 + 38 = 244 down. The backgrounds' 1387
// comes from the widest screen: at 1080 / 640 = 1.6875 it spans 2340.6 pixels, while 1386 would
// span 2338.9 and leave a gap.
const std::vector<SizeRule> kSizes = {
    {"asteroids/asteroid_5.png", 42, 20, 42, 20},  // the HUD cuts (0,0,21,20) and crops by halves
    {"mines_icon.png", 21, 20, 21, 20},            // the HUD crops by the whole texture
    {"turret_area_2.png", 80, 120, 0, 0},
    {"gui/btn_icons.png", 315, 244, 0, 0},
    {"gui/bgs.png", 75, 68, 0, 0},
    {"gui/progress_bars.png", 6, 11, 0, 0},
    {"gui/level_select.png", 105, 28, 0, 0},
    {"base/base_part_2_1.png", 413, 1, 0, 0},
    {"title/bg.jpg", 1387, 640, 0, 0},  // covers 2340x1080 at a scale of height / 640
    {"bg_blue.jpg", 1387, 640, 0, 0},
    {"tutorial_1.png", 1, 1, 400, 240},  // fits 800x480 at interface scale 2
    {"tutorial_2.png", 1, 1, 400, 240},
    {"tutorial_3.png", 1, 1, 400, 240},
    {"tutorial_4.png", 1, 1, 400, 240},
    {"tutorial_5.png", 1, 1, 400, 240},
};

TEST(Layout, SizesTheGameDependsOn) {
    for (auto& r : kSizes) {
        const Image& img = image(r.path);
        EXPECT_GE(img.w, r.minW) << r.path;
        EXPECT_GE(img.h, r.minH) << r.path;
        if (r.maxW) {
            EXPECT_LE(img.w, r.maxW) << r.path;
        }
        if (r.maxH) {
            EXPECT_LE(img.h, r.maxH) << r.path;
        }
    }
}

// Each picture is measured against the first of its group, so a wrong first picture shows up as a
// failure of all the others and not as its own.
TEST(Layout, SequencesAndSetsShareOneSize) {
    const std::vector<std::vector<std::string>> groups = {
        {"share_facebook.png", "share_twitter.png", "share_email.png"},
        {"explosions/exp_1.png", "explosions/exp_2.png", "explosions/exp_3.png",
         "explosions/exp_4.png", "explosions/exp_5.png", "explosions/exp_6.png",
         "explosions/exp_7.png", "explosions/exp_8.png", "explosions/exp_9.png"},
        {"explosions/exp_2_1.png", "explosions/exp_2_2.png", "explosions/exp_2_3.png",
         "explosions/exp_2_4.png", "explosions/exp_2_5.png", "explosions/exp_2_6.png",
         "explosions/exp_2_7.png", "explosions/exp_2_8.png", "explosions/exp_2_9.png"},
        {"gui/perfect_stars_left.png", "gui/perfect_stars_right.png"},
    };
    for (auto& g : groups)
        for (auto& p : g) {
            EXPECT_EQ(image(p).w, image(g[0]).w) << p;
            EXPECT_EQ(image(p).h, image(g[0]).h) << p;
        }
}

// A tint multiplies the texture's colour, so only over full white does it come out as the exact
// colour asked for; a grey texel would darken it.
TEST(Layout, TintedTexturesAreWhite) {
    for (std::string p : {"rect.png", "pixel.png", "fonts/pressStart2P_8.png"}) {
        const Image& img = image(p);
        bool isPage = p.rfind("fonts/", 0) == 0;
        for (int y = 0; y < img.h; ++y)
            for (int x = 0; x < img.w; ++x) {
                uint32_t c = img.at(x, y);
                // Glyphs stand on a clear page, so its transparent pixels may hold any colour. The
                // other two textures get no such allowance and must be solid to the last pixel.
                if (isPage && (c & 0xff) == 0)
                    continue;
                // Fatal, so that a wrongly coloured picture gives one message and not one for
                // every pixel.
                ASSERT_EQ(c, 0xffffffffu) << p << " at " << x << "," << y;
            }
    }
}

TEST(Layout, BestiaryGridHoldsTwelveKnownAndHiddenCells) {
    const Image& img = image("gui/bestiary.png");
    // The division has to come out even before the cell size is taken from it, or each cell
    // further right would drift off its picture. With cells of at most 100x60, the sheet can be at
    // most 2400x120.
    ASSERT_EQ(img.w % 24, 0);
    ASSERT_EQ(img.h % 2, 0);
    int cw = img.w / 24, ch = img.h / 2;
    EXPECT_LE(cw, 100);  // the picture stays inside its 100x60 button
    EXPECT_LE(ch, 60);
    for (int t = 0; t < 12; ++t)
        for (int row = 0; row < 2; ++row)
            EXPECT_TRUE(anyInk(img, t * cw, row * ch, cw, ch)) << "type " << t << " row " << row;
}

// ---------------------------------------------------------------------------------------------
// Atlas regions: every rectangle the game cuts lies inside its image and shows something.

struct Cutout {
    // A rectangle in image pixels, counted from the top left corner with y going down, the way the
    // rows are decoded.
    std::string image;
    int x, y, w, h;
};

// A rectangle added here also has to go into the "regions" of its image in the manifest, or the
// test below fails. One that reaches further right or down than the rest also raises the minimum
// that kSizes keeps for that image.
const std::vector<Cutout> kCutouts = {
    {"gui/btn_icons.png", 0, 0, 25, 25},     {"gui/btn_icons.png", 25, 0, 25, 25},
    {"gui/btn_icons.png", 201, 0, 9, 9},     {"gui/btn_icons.png", 210, 0, 16, 16},
    {"gui/btn_icons.png", 226, 0, 16, 16},   {"gui/btn_icons.png", 242, 0, 10, 10},
    {"gui/btn_icons.png", 252, 0, 8, 10},    {"gui/btn_icons.png", 273, 0, 23, 24},
    {"gui/btn_icons.png", 221, 21, 14, 20},  {"gui/btn_icons.png", 105, 5, 40, 40},
    {"gui/btn_icons.png", 155, 5, 40, 40},   {"gui/btn_icons.png", 105, 55, 40, 40},
    {"gui/btn_icons.png", 155, 55, 40, 40},  {"gui/btn_icons.png", 105, 105, 40, 40},
    {"gui/btn_icons.png", 155, 105, 40, 40}, {"gui/btn_icons.png", 6, 56, 38, 38},
    {"gui/btn_icons.png", 56, 56, 38, 38},   {"gui/btn_icons.png", 6, 156, 38, 38},
    {"gui/btn_icons.png", 56, 156, 38, 38},  {"gui/btn_icons.png", 293, 130, 22, 23},
    {"gui/btn_icons.png", 266, 130, 22, 23}, {"gui/btn_icons.png", 111, 162, 26, 23},
    {"gui/btn_icons.png", 159, 162, 26, 23}, {"gui/btn_icons.png", 106, 206, 38, 38},
    {"gui/btn_icons.png", 156, 206, 38, 38}, {"gui/btn_icons.png", 213, 163, 20, 20},
    {"gui/btn_icons.png", 233, 163, 20, 20}, {"gui/btn_icons.png", 214, 200, 21, 20},
    {"gui/btn_icons.png", 236, 200, 21, 20}, {"gui/btn_icons.png", 212, 127, 25, 25},
    {"gui/btn_icons.png", 235, 127, 25, 25}, {"gui/bgs.png", 0, 0, 33, 33},
    {"gui/bgs.png", 0, 35, 33, 33},          {"gui/bgs.png", 33, 35, 33, 33},
    {"gui/bgs.png", 66, 35, 9, 9},           {"gui/progress_bars.png", 0, 0, 6, 6},
    {"gui/progress_bars.png", 1, 7, 4, 4},   {"gui/level_select.png", 0, 0, 51, 28},
    {"gui/level_select.png", 54, 0, 51, 28}, {"turret_area_2.png", 0, 0, 40, 40},
    {"turret_area_2.png", 40, 0, 40, 40},    {"turret_area_2.png", 0, 40, 40, 40},
    {"turret_area_2.png", 40, 40, 40, 40},   {"turret_area_2.png", 0, 80, 40, 40},
    {"turret_area_2.png", 40, 80, 40, 40},
};

TEST(Regions, EveryCutRectangleIsInsideAndDrawn) {
    for (auto& c : kCutouts) {
        const Image& img = image(c.image);
        std::string where = c.image + " (" + std::to_string(c.x) + "," + std::to_string(c.y) + "," +
                            std::to_string(c.w) + "," + std::to_string(c.h) + ")";
        // These two are fatal because the ink check after them reads pixels without a bounds
        // check. A rectangle may end flush with the edge: 293 + 22 = 315 fits an image 315 wide.
        ASSERT_LE(c.x + c.w, img.w) << where;
        ASSERT_LE(c.y + c.h, img.h) << where;
        EXPECT_TRUE(anyInk(img, c.x, c.y, c.w, c.h)) << where << " is blank";
        // The generator lists the same rectangle, so the asset page documents it.
        const nlohmann::json* e = manifestImage(c.image);
        ASSERT_NE(e, nullptr) << c.image;
        bool listed = false;
        // Four numbers in braces make a JSON array, so the manifest has to give the rectangle in
        // the order x, y, width, height. One match anywhere in the image's regions is enough.
        for (auto& r : (*e)["regions"])
            listed |= r["rect"] == nlohmann::json{c.x, c.y, c.w, c.h};
        EXPECT_TRUE(listed) << where << " not in the manifest";
    }
}

// One icon is cut from column 212 and is 25 wide, so its last column is 236, while the other
// starts at 235. Both are 25 high from row 127, so the strip tested is the whole of what they
// share.
TEST(Regions, PackArrowsKeepOffTheirSharedColumns) {
    // The previous- and next-pack icons overlap at columns 235 and 236; art there would show
    // in both.
    EXPECT_FALSE(anyInk(image("gui/btn_icons.png"), 235, 127, 2, 25));
}

// QBWaveControls cuts this pixel as kSpeedIcon and sizes it to 40x30, so any ink here would become
// a solid block behind the "x2".
TEST(Regions, PanelCornerBehindTheSpeedToggleIsClear) {
    // The x2 toggle stretches pixel (0,0) of the panel over the whole button.
    EXPECT_FALSE(image("gui/bgs.png").opaque(0, 0));
}

// Nine-slice frames must keep their border when shrunk to the smallest sizes used, so the
// edges between the corner caps must be uniform along their length.
TEST(Regions, NineSliceEdgesAreUniformBetweenCorners) {
    // `corner` is the side of the square caps in pixels; what lies between them is the part that
    // stretches or shrinks.
    struct Slice {
        std::string image;
        int x, y, w, h, corner;
    };
    const std::vector<Slice> slices = {{"gui/bgs.png", 0, 0, 33, 33, 5},
                                       {"gui/bgs.png", 0, 35, 33, 33, 5},
                                       {"gui/bgs.png", 33, 35, 33, 33, 5},
                                       {"gui/bgs.png", 66, 35, 9, 9, 3}};
    for (auto& s : slices) {
        const Image& img = image(s.image);
        // Every row must repeat one colour from cap to cap: in a frame 33 wide with corners of 5,
        // columns 5 to 27 have to match column 5. The second pair of loops asks the same of every
        // column going down. Together they also force the centre to a single colour.
        for (int y = s.y; y < s.y + s.h; ++y)
            for (int x = s.x + s.corner; x < s.x + s.w - s.corner; ++x)
                ASSERT_EQ(img.at(x, y), img.at(s.x + s.corner, y))
                    << s.image << " row " << y << " varies at x " << x;
        for (int x = s.x; x < s.x + s.w; ++x)
            for (int y = s.y + s.corner; y < s.y + s.h - s.corner; ++y)
                ASSERT_EQ(img.at(x, y), img.at(x, s.y + s.corner))
                    << s.image << " column " << x << " varies at y " << y;
    }
}

// ---------------------------------------------------------------------------------------------
// One palette over everything drawn.

TEST(Palette, PngArtUsesAtMostThirtyTwoColoursAndHardEdges) {
    // One set for all the PNGs together, those never drawn included, so a new picture has to make
    // do with colours already in use once the 32 are taken.
    std::set<uint32_t> colours;
    for (auto& e : manifest()["images"]) {
        std::string p = e["path"];
        // The length is tested first because `size() - 4` is unsigned and would wrap round to a
        // huge offset for a shorter name.
        if (p.size() > 4 && p.substr(p.size() - 4) == ".jpg")
            continue;  // lossy by nature
        const Image& img = image(p);
        for (int y = 0; y < img.h; ++y)
            for (int x = 0; x < img.w; ++x) {
                uint32_t c = img.at(x, y);
                uint32_t a = c & 0xff;
                ASSERT_TRUE(a == 0 || a == 255) << p << " has soft alpha at " << x << "," << y;
                // A transparent pixel still stores a colour, but it does not show and must not use
                // up a place in the palette. Shifting the alpha out leaves the bare colour to
                // count.
                if (a)
                    colours.insert(c >> 8);
            }
    }
    EXPECT_LE(colours.size(), 32u);
}

// ---------------------------------------------------------------------------------------------
// The battlefield, laid out from the base art as the game does, on every supported screen.

struct Screen {
    int w, h;
    int levelScale;  // what the strip's width is chosen to give
};
// Scale 2 at 800 wide keeps the battlefield readable on the smallest screen; one step less than
// the width alone would allow on the wide screens keeps the fifth mount clear of the
// bottom-right buttons and tall ships clear of the base bar.
const std::vector<Screen> kScreens = {{800, 480, 2},   {960, 540, 2},   {1280, 720, 3},
                                      {1920, 1080, 4}, {2340, 1080, 5}, {1024, 768, 2}};

// The scale is a whole-number division, so the six screens together leave A little room: 800 / A
// must be 2, which allows at most 400, and 2340 / A must be 5, which needs more than 390. Any A
// from 391 to 400 satisfies all six, so a change to the width of either ground piece has to keep
// within that.
TEST(Battlefield, StripWidthGivesTheChosenScales) {
    const Image &S = image("base/base_part_2_1.png"), &G = image("base/base_part_2_2.png");
    const int A = S.w - 5 * (G.w - 3);
    for (auto& sc : kScreens)
        EXPECT_EQ(sc.w / A, sc.levelScale) << sc.w << "x" << sc.h;
}

// Spawn bands (fraction of the lane) per ship type.
const float kSpawnMin[12] = {0.0f, 0.2f, 0.2f, 0.2f, 0.2f, 0.2f,
                             0.4f, 0.2f, 0.3f, 0.4f, 0.4f, 0.4f};
// Both tables go by ship type counted from 0, while the files count from 1: type 6, with 0.4 to
// 0.9, is enemies/ship_7.png. A further ship needs a value in each table and a higher bound in the
// loops over 12 types.
const float kSpawnMax[12] = {0.5f, 0.7f, 0.7f, 0.9f, 0.6f, 0.7f,
                             0.9f, 0.9f, 0.8f, 0.9f, 0.9f, 0.9f};

// Rebuilds the lane for each screen from the sizes of the base art and checks the highest place
// each ship is tried at. Heights here are screen pixels from the bottom up, unlike the rows of an
// image. Taller ground pieces push the lane's floor up and leave less room, so a change to the
// base art can fail this test for a ship that was not touched.
TEST(Battlefield, ShipsFitTheLaneOnEveryScreen) {
    const Image &B1 = image("base/base_part_1.png"), &S = image("base/base_part_2_1.png"),
                &G = image("base/base_part_2_2.png"), &R1 = image("base/base_part_3_1.png");
    const int A = S.w - 5 * (G.w - 3);
    ASSERT_LE(A, 800) << "the battlefield scale would be 0 on an 800-wide screen";
    for (auto& sc : kScreens) {
        SCOPED_TRACE(std::to_string(sc.w) + "x" + std::to_string(sc.h));
        const int ls = sc.w / A;
        // The lowest row of the base counts only if building, strip and that row stacked together
        // fit the screen's height. When it does, it lifts the strip, and with it the lane's floor,
        // by its own scaled height.
        const bool bottomRow = (B1.h + S.h + R1.h) * ls <= sc.h;
        const float stripTop = float((S.h + (bottomRow ? R1.h : 0)) * ls);
        // The floor is 80 art pixels above the strip, so it grows with the scale, while the
        // ceiling is a fixed nine tenths of the screen. The tightest lanes are therefore those
        // with a large scale for their height.
        const float laneBottom = stripTop + 80.f * ls, laneTop = 0.9f * sc.h;
        const float lane = laneTop - laneBottom;
        // On 1920x1080 at scale 4 this is 1080 - 12 - 40 = 1028, against a lane top of 972. Ships
        // are placed by their centre, so half a ship may rise above the lane and has to stay under
        // this line.
        const float barBottom = sc.h - 3.f * ls - sc.h / 27.f;
        for (int t = 0; t < 12; ++t) {
            const Image& ship = image("enemies/ship_" + std::to_string(t + 1) + ".png");
            // A ship's sheet holds three bands, so one frame is a third of its height: a sheet 60
            // high at scale 4 gives a ship 80 pixels tall.
            float hs = ship.h / 3.f * ls;
            // Nine tenths of the way up the type's band: for type 0, 0.9 * 0.5 = 0.45 of the lane,
            // and for type 6, 0.4 + 0.9 * 0.5 = 0.85.
            float highest =
                laneBottom + lane * (kSpawnMin[t] + 0.9f * (kSpawnMax[t] - kSpawnMin[t]));
            EXPECT_GE(lane, hs) << "type " << t;
            // The bar's lower edge is always below the top of the screen, so a ship failing here
            // fails the next check too. The two messages tell a ship that leaves the screen from
            // one that only runs under the bar.
            EXPECT_LE(highest + hs / 2, float(sc.h)) << "type " << t << " leaves the screen";
            EXPECT_LE(highest + hs / 2, barBottom) << "type " << t << " runs under the base bar";
        }
    }
}

// Bounds one frame, not the sheet: with heights that divide by 3, as the layout test asks, the
// sheets may be 30 to 105 pixels high.
TEST(Battlefield, ShipFramesStayWithinTheBestiaryCard) {
    for (int t = 0; t < 12; ++t) {
        const Image& ship = image("enemies/ship_" + std::to_string(t + 1) + ".png");
        EXPECT_GE(ship.h / 3, 10) << "type " << t << ": fast shots could pass through";
        EXPECT_LE(ship.h / 3, 35) << "type " << t;
    }
}

TEST(Battlefield, BuildingLeavesTheFirstTurretVisible) {
    // The building is drawn over the turrets; the first mount's turret is centred 139 texture
    // pixels from the left (80 with the short left piece, which only narrow layouts use).
    const Image& b = image("base/base_part_1.png");
    // Grows to a box that holds any of the three heads below. Width is the widest of the platform
    // and a single head frame, a third of its sheet; height is the platform with the tallest head
    // standing on it.
    int turretW = image("turrets/platform_1.png").w, turretH = image("turrets/platform_1.png").h;
    for (std::string head :
         {"turrets/laser_3.png", "turrets/plasma_3.png", "turrets/rocket_3.png"}) {
        turretW = std::max(turretW, image(head).w / 3);
        turretH = std::max(turretH, image("turrets/platform_1.png").h + image(head).h);
    }
    // The left edge of that box around the turret's centre; a turret 40 wide would give 139 - 20 =
    // 119. From there to the building's right edge, the lowest `turretH` rows must be clear. A
    // building that ends before the limit leaves no columns to look at and passes.
    int limit = 139 - turretW / 2;
    EXPECT_FALSE(anyInk(b, limit, b.h - turretH, b.w - limit, turretH));
}

// Pieces laid side by side must be equally high and carry the same colours where they meet. Of the
// mounts, 37 columns each are tested, 54 apart: 120 to 156 for the first and 336 to 372 for the
// fifth. Moving a mount in the art means changing these numbers along with it.
TEST(Battlefield, GroundPiecesJoinWithoutSeams) {
    const Image &S = image("base/base_part_2_1.png"), &G = image("base/base_part_2_2.png");
    const Image &R1 = image("base/base_part_3_1.png"), &R2 = image("base/base_part_3_2.png");
    EXPECT_EQ(G.h, S.h);
    EXPECT_EQ(R2.h, R1.h);
    for (int y = 0; y < S.h; ++y) {
        // The short left piece ends at column 62 and meets the first mount like column 119.
        EXPECT_EQ(S.at(62, y), S.at(119, y)) << "row " << y;
        // Each row may have its own colour but must keep it across the whole width. The filler
        // then looks the same whichever of its columns meets a neighbour.
        for (int x = 1; x < G.w; ++x)
            ASSERT_EQ(G.at(x, y), G.at(0, y)) << "gap filler varies";
    }
    // The mounts are opaque: lowered platforms and sinking turrets hide behind them.
    for (int i = 0; i < 5; ++i)
        for (int y = 0; y < S.h; ++y)
            for (int x = 120 + 54 * i; x < 157 + 54 * i; ++x)
                ASSERT_TRUE(S.opaque(x, y)) << "mount " << i << " at " << x << "," << y;
    // Past the end piece (388 + 25) the strip is padding that is never drawn.
    EXPECT_FALSE(anyInk(S, 413, 0, S.w - 413, S.h));
}

// ---------------------------------------------------------------------------------------------
// The font.

std::string readFile(const std::string& path) {
    // Binary mode hands the bytes on unchanged. A file that cannot be opened gives an empty string
    // and no error of its own.
    std::ifstream f(path, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

TEST(Font, DescriptorParsesAndCoversPrintableAscii) {
    auto font = eng::BitmapFontData::parse(readFile(kAssets + "fonts/pressStart2P_8.fnt"));
    // Fatal, since everything after it reads through the optional.
    ASSERT_TRUE(font.has_value());
    EXPECT_GE(font->lineHeight(), 8.f);
    EXPECT_LE(font->lineHeight(), 12.f);
    EXPECT_GT(font->base(), 0.f);
    EXPECT_LE(font->base(), font->lineHeight());
    ASSERT_EQ(font->pageFiles().size(), 1u);
    // The descriptor names its page without the "fonts/" folder, while the image list and the line
    // below include it.
    EXPECT_EQ(font->pageFiles()[0], "pressStart2P_8.png");
    const Image& page = image("fonts/pressStart2P_8.png");
    // 95 characters, from the space to the tilde.
    for (uint32_t c = 32; c <= 126; ++c) {
        const eng::Glyph* g = font->glyph(c);
        ASSERT_NE(g, nullptr) << "no glyph for " << char(c);
        // One advance for all makes the font fixed in pitch, so a text's width follows from its
        // length: the eight characters of "Wave 2/3" advance 64 units at scale 1.
        EXPECT_EQ(g->xAdvance, 8.f) << char(c);
        EXPECT_LE(g->rect.origin.x + g->rect.size.width, float(page.w)) << char(c);
        EXPECT_LE(g->rect.origin.y + g->rect.size.height, float(page.h)) << char(c);
        // The offset counts from the top of the line, so this keeps each glyph from hanging into
        // the line below.
        EXPECT_LE(g->yOffset + g->rect.size.height, font->lineHeight()) << char(c);
        bool ink = anyInk(page, int(g->rect.origin.x), int(g->rect.origin.y),
                          int(g->rect.size.width), int(g->rect.size.height));
        // Works in both directions: the space has to be blank, and any other character has to show
        // something.
        EXPECT_EQ(ink, c != ' ') << "glyph " << char(c);
    }
}

// Turns each glyph into a string of '#' and '.', row by row, and looks for one seen before. Only
// the shape within the glyph's rectangle counts, not how high it sits on the line, so characters
// told apart by height alone would be reported as alike. The space is left out, having no shape to
// compare.
TEST(Font, GlyphsAreDistinct) {
    auto font = eng::BitmapFontData::parse(readFile(kAssets + "fonts/pressStart2P_8.fnt"));
    ASSERT_TRUE(font.has_value());
    const Image& page = image("fonts/pressStart2P_8.png");
    std::map<std::string, char> seen;
    for (uint32_t c = 33; c <= 126; ++c) {
        const eng::Glyph* g = font->glyph(c);
        ASSERT_NE(g, nullptr);
        std::string bits;
        for (int y = 0; y < int(g->rect.size.height); ++y)
            for (int x = 0; x < int(g->rect.size.width); ++x)
                bits +=
                    page.opaque(int(g->rect.origin.x) + x, int(g->rect.origin.y) + y) ? '#' : '.';
        // emplace leaves an existing entry as it is, so on a repeat `it->second` is the earlier
        // character, which the message then names.
        auto [it, fresh] = seen.emplace(bits, char(c));
        EXPECT_TRUE(fresh) << char(c) << " looks like " << it->second;
    }
}

// ---------------------------------------------------------------------------------------------
// Sounds.

struct Decoded {
    int channels = 0, rate = 0;
    std::vector<short> samples;
    // The sample count covers all channels: 88200 samples in stereo at 44100 Hz last 88200 / 2 /
    // 44100 = 1 second. A rate of 0 gives 0 and avoids dividing by it.
    double seconds() const { return rate ? double(samples.size()) / channels / rate : 0; }
};

Decoded decode(const std::string& path) {
    Decoded d;
    short* out = nullptr;
    // The result counts samples per channel and is negative on failure, so the total has to be
    // multiplied by the channels.
    int n = stb_vorbis_decode_filename((kAssets + path).c_str(), &d.channels, &d.rate, &out);
    if (n > 0 && out)
        d.samples.assign(out, out + size_t(n) * d.channels);
    // The decoder allocates the buffer and leaves it to the caller. On a failure `out` can still
    // be null, which free accepts.
    free(out);
    return d;
}

TEST(Sound, EveryFileDecodesWithAPlausibleLength) {
    for (auto& f : soundFiles()) {
        Decoded d = decode(f);
        ASSERT_GT(d.samples.size(), 0u) << f << " does not decode";
        bool music = f.find("music_") != std::string::npos;
        // The slash is needed: "small_exp_1_2.ogg" also contains "exp_1_", and without it the
        // small explosions would be allowed three seconds instead of less than one.
        bool big = f.find("/exp_1_") != std::string::npos;
        if (music) {
            EXPECT_GE(d.seconds(), 60.0) << f;
            EXPECT_LE(d.seconds(), 180.0) << f;
        } else if (big) {
            EXPECT_LE(d.seconds(), 3.0) << f;
        } else {
            EXPECT_LT(d.seconds(), 1.0) << f;
        }
        // The floor holds for every kind of sound; at 44100 Hz it comes to 1323 samples per
        // channel.
        EXPECT_GE(d.seconds(), 0.03) << f;
        // The loudest sample of any channel, by size without sign. The lowest 16-bit value,
        // -32768, becomes 32768 as an int, so a sound that hits either end of the range fails the
        // clipping check.
        int peak = 0;
        for (short s : d.samples)
            peak = std::max(peak, std::abs(int(s)));
        EXPECT_GT(peak, 3000) << f << " is nearly silent";
        EXPECT_LT(peak, 32767) << f << " clips";
    }
}

}  // namespace
