// Draws the page's home-screen icons (icon-192.png, icon-512.png) from the game's own art: the
// first frame of the first enemy ship, doubled, over a starfield, on a 32-pixel grid scaled
// by whole factors so the pixels stay square. icon-maskable-512.png is the same ship on a grid
// twice as wide, so that it sits well inside the circle a launcher may cut the icon to (the
// middle 80 %), the space reaching every edge.
//   webicon ASSETS_DIR OUT_DIR

#include <cstdio>
#include <string>

#include "Canvas.h"

namespace {

constexpr int kGrid = 32;
constexpr int kShipFrameHeight = 10;  // the sheet stacks three frames
constexpr int kShipScale = 2;
constexpr ag::Rgba kSpace{8, 10, 28, 255};
constexpr ag::Rgba kStar{200, 214, 255, 255};
constexpr ag::Rgba kDimStar{90, 100, 150, 255};
constexpr struct {
    int x, y;
    bool bright;
} kStars[] = {{3, 4, true},   {27, 3, false},  {22, 8, true},  {6, 26, false},
              {29, 24, true}, {14, 29, false}, {1, 15, false}, {25, 29, true}};
constexpr int kSizes[] = {192, 512};
// The maskable icon's grid: the stars spread over it, the ship at the same size in its middle.
constexpr int kMaskableGrid = 2 * kGrid;
constexpr int kMaskableSize = 512;

ag::Canvas drawIcon(const ag::Canvas& ship, int grid) {
    const int spread = grid / kGrid;
    ag::Canvas icon(grid, grid, kSpace);
    for (const auto& star : kStars) {
        icon.set(star.x * spread, star.y * spread, star.bright ? kStar : kDimStar);
    }
    const int w = ship.w() * kShipScale;
    const int h = ship.h() * kShipScale;
    icon.blit(ship, (grid - w) / 2, (grid - h) / 2, kShipScale);
    return icon;
}

bool write(const ag::Canvas& icon, int size, const std::string& path) {
    if (!icon.scaled(size / icon.w()).writePng(path)) {
        std::fprintf(stderr, "webicon: cannot write %s\n", path.c_str());
        return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: webicon ASSETS_DIR OUT_DIR\n");
        return 2;
    }
    const std::string assets = argv[1];
    const std::string out = argv[2];
    ag::Canvas sheet;
    if (!ag::Canvas::readImage(assets + "/enemies/ship_1.png", sheet)) {
        std::fprintf(stderr, "webicon: cannot read %s/enemies/ship_1.png\n", assets.c_str());
        return 1;
    }
    const ag::Canvas ship = sheet.crop(0, 0, sheet.w(), kShipFrameHeight);
    const ag::Canvas icon = drawIcon(ship, kGrid);
    for (const int size : kSizes) {
        if (!write(icon, size, out + "/icon-" + std::to_string(size) + ".png")) {
            return 1;
        }
    }
    return write(drawIcon(ship, kMaskableGrid), kMaskableSize, out + "/icon-maskable-512.png") ? 0
                                                                                               : 1;
}
