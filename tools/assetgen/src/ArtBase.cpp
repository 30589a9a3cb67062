#include <cmath>
#include <string>

#include "Art.h"

namespace ag {
namespace {

uint32_t hash(int x, int y, uint32_t seed) {
    uint32_t h = uint32_t(x) * 374761393u + uint32_t(y) * 668265263u + seed * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    return h ^ (h >> 16);
}

float lattice(int x, int y, uint32_t seed) {
    return float(hash(x, y, seed) % 65536) / 65535.0f;
}

float valueNoise(float x, float y, uint32_t seed) {
    int xi = int(std::floor(x)), yi = int(std::floor(y));
    float fx = x - xi, fy = y - yi;
    fx = fx * fx * (3 - 2 * fx);
    fy = fy * fy * (3 - 2 * fy);
    float a = lattice(xi, yi, seed), b = lattice(xi + 1, yi, seed);
    float c = lattice(xi, yi + 1, seed), d = lattice(xi + 1, yi + 1, seed);
    return (a + (b - a) * fx) * (1 - fy) + (c + (d - c) * fx) * fy;
}

float fractal(float x, float y, uint32_t seed) {
    float sum = 0, amp = 0.5f, f = 1;
    for (int o = 0; o < 4; ++o, amp *= 0.5f, f *= 2)
        sum += amp * valueNoise(x * f, y * f, seed + o);
    return sum;
}

// 4x4 ordered dither thresholds, so nebula edges band cleanly instead of shimmering.
float bayer(int x, int y) {
    static const int m[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};
    return (m[y & 3][x & 3] + 0.5f) / 16.0f;
}

}  // namespace

Canvas starfield(int w, int h, uint32_t seed, int nebulae, int pixel) {
    const int lw = w / pixel, lh = h / pixel;
    Canvas c(lw, lh, col(P::Night));
    const P tones[][3] = {{P::Navy, P::Slate, P::Steel},
                          {P::Navy, P::Plum, P::Magenta},
                          {P::Navy, P::DeepTeal, P::Pine}};
    for (int n = 0; n < nebulae; ++n) {
        float ncx = lattice(n, 1, seed) * lw, ncy = lattice(n, 2, seed) * lh;
        float rad = (0.25f + 0.2f * lattice(n, 3, seed)) * std::max(lw, lh);
        const P* tone = tones[(seed + n) % 3];
        for (int y = 0; y < lh; ++y)
            for (int x = 0; x < lw; ++x) {
                float dx = (x - ncx) / rad, dy = (y - ncy) / (rad * 0.6f);
                float fall = 1.0f - std::sqrt(dx * dx + dy * dy);
                if (fall <= 0)
                    continue;
                float v = fall * (0.4f + fractal(x / 40.0f, y / 40.0f, seed + 17u * n));
                float level = v * 2.2f;
                int step = int(level);
                float frac = level - step;
                if (frac > bayer(x, y))
                    ++step;
                if (step >= 1)
                    c.set(x, y, tone[std::min(step, 3) - 1]);
            }
    }
    for (int y = 0; y < lh; ++y)
        for (int x = 0; x < lw; ++x) {
            uint32_t r = hash(x, y, seed + 99u) % 1000;
            if (r < 6)
                c.set(x, y, r < 1 ? P::White : r < 3 ? P::Silver : P::Grey);
            else if (r < 8)
                c.set(x, y, P::Steel);
        }
    // A few bright stars with a cross of light.
    for (int i = 0; i < (lw * lh) / 24000 + 2; ++i) {
        int x = int(lattice(i, 7, seed) * (lw - 4)) + 2,
            y = int(lattice(i, 8, seed) * (lh - 4)) + 2;
        c.set(x, y, P::White);
        c.set(x - 1, y, P::Sky);
        c.set(x + 1, y, P::Sky);
        c.set(x, y - 1, P::Sky);
        c.set(x, y + 1, P::Sky);
    }
    return pixel == 1 ? c : c.scaled(pixel);
}

namespace {

// Building: a command tower on the left and a shield dome on the right, standing on the strip.
// Its lower right corner stays clear so it never hides the turret on the first mount.
Canvas building() {
    const int w = 128, h = 120;
    Shaper s(w, h);
    s.rect(0, 100, 118, 20, ramp::DarkMetal);
    s.polygon({{58, 100}, {60, 70}, {110, 70}, {116, 100}}, ramp::Hull);
    s.ellipse(84, 72, 26, 18, ramp::Metal);
    s.erase(56, 72, 60, 20);
    s.rect(58, 70, 54, 30, ramp::Hull);
    s.polygon({{10, 100}, {14, 26}, {54, 26}, {58, 100}}, ramp::Metal);
    s.rect(6, 16, 56, 11, ramp::DarkMetal);
    s.rect(20, 8, 28, 9, ramp::Metal);
    s.line(34, 0, 34, 8, ramp::Metal);
    s.line(26, 3, 26, 8, ramp::DarkMetal);
    s.rect(62, 48, 4, 6, ramp::DarkMetal);
    s.rect(100, 48, 4, 6, ramp::DarkMetal);
    Canvas c = s.shade();
    // Lights and windows.
    c.set(34, 0, P::Hot);
    c.set(26, 2, P::Amber);
    for (int x = 9; x < 60; x += 4)
        c.rect(x, 20, 2, 3, x % 8 == 1 ? P::Cyan : P::Sky);
    for (int y = 32; y < 94; y += 9)
        for (int x = 20; x < 50; x += 7)
            c.rect(x, y, 3, 4, (x + y) % 3 ? P::Sky : P::Cyan);
    c.rect(22, 10, 24, 2, P::Cyan);
    c.rect(70, 78, 38, 2, P::Cyan);
    for (int x = 66; x < 110; x += 6)
        c.rect(x, 86, 3, 6, P::Blue);
    c.disc(84, 60, 5, P::Sky);
    c.disc(84, 60, 3, P::Cyan);
    c.set(83, 59, P::White);
    // Hazard stripes along the foundation.
    for (int x = 0; x < 118; ++x)
        for (int y = 101; y < 104; ++y)
            c.set(x, y, ((x + y) / 3) % 2 ? P::Amber : P::Night);
    for (int x = 4; x < 116; x += 8)
        c.rect(x, 108, 2, 2, P::Steel);
    c.outline(P::Night);
    return c;
}

// Rows of the ground strip shared by every piece, so pieces meet without seams.
const P kStripRows[16] = {P::Silver, P::Grey,  P::Steel, P::Night, P::Steel, P::Steel,
                          P::Slate,  P::Slate, P::Slate, P::Slate, P::Slate, P::Slate,
                          P::Steel,  P::Navy,  P::Night, P::Night};

void plainColumns(Canvas& c, int x0, int x1) {
    for (int x = x0; x < x1; ++x)
        for (int y = 0; y < c.h(); ++y)
            c.set(x, y, kStripRows[y]);
}

// The strip's drawn columns end with the end piece (388 + 25). The texture runs on past them
// as clear padding that is never drawn: the battlefield's pixel scale follows from the
// texture's width, and the extra width keeps the fifth mount clear of the bottom-right buttons
// and the lane tall enough at the widest screens.
constexpr int kStripDrawnWidth = 413;
constexpr int kStripWidth = 470;

Canvas strip() {
    const int w = kStripDrawnWidth, h = 16;
    Canvas c(kStripWidth, h);
    plainColumns(c, 0, w);
    // Left piece: rivets and warning marks under the building; the last columns are plain so
    // the short 63-px left piece and the full one both meet the first mount cleanly.
    for (int x = 5; x < 56; x += 10) {
        c.set(x, 6, P::Grey);
        c.set(x, 10, P::Grey);
    }
    for (int x = 0; x < 56; ++x)
        if ((x / 4) % 2 == 0)
            c.set(x, 12, P::Amber);
    for (int i = 0; i < 5; ++i) {
        int x = 120 + 54 * i;
        // A mount: a sunken hatch the platform rises from, lit at both ends.
        c.rect(x, 0, 1, h - 2, P::Night);
        c.rect(x + 36, 0, 1, h - 2, P::Night);
        c.rect(x + 3, 0, 31, 4, P::Night);
        c.rect(x + 4, 1, 29, 1, P::Navy);
        c.rect(x + 3, 4, 31, 1, P::Grey);
        c.rect(x + 2, 6, 2, 2, P::Cyan);
        c.rect(x + 33, 6, 2, 2, P::Cyan);
        c.rect(x + 8, 8, 21, 2, P::Steel);
        for (int k = 0; k < 4; ++k)
            c.set(x + 10 + k * 5, 8, P::Sky);
    }
    // End piece: a pylon with a beacon, then a bevel down to the right that reads as an end.
    c.rect(392, 0, 6, h - 3, P::Steel);
    c.rect(393, 1, 4, 2, P::Orange);
    c.set(394, 1, P::Yellow);
    for (int x = 402; x < w; ++x) {
        int cut = (x - 401) * 1;
        for (int y = 0; y < std::min(cut, h - 4); ++y)
            c.set(x, y, kClear);
        c.set(x, std::min(cut, h - 4), P::Silver);
    }
    return c;
}

Canvas gapFiller() {
    Canvas c(17, 16);
    plainColumns(c, 0, 17);
    return c;
}

Canvas groundRow(int w, bool start) {
    Canvas c(w, 4);
    for (int x = 0; x < w; ++x) {
        c.set(x, 0, P::Slate);
        c.set(x, 1, P::Navy);
        c.set(x, 2, P::Night);
        c.set(x, 3, P::Night);
        if (x % 8 == 3)
            c.set(x, 2, P::Navy);
        if (x % 16 == 11)
            c.set(x, 1, P::Steel);
    }
    if (start)
        for (int x = 0; x < w; x += 4)
            c.set(x, 0, P::Steel);
    return c;
}

// Slot touch areas: bracket corners mark the cell, the centre shows what a tap does.
Canvas slotCells() {
    Canvas c(80, 120);
    struct Look {
        P edge, bright, fill;
    };
    const Look looks[3] = {{P::Sky, P::Cyan, P::Blue},
                           {P::Orange, P::Yellow, P::Rust},
                           {P::Forest, P::Green, P::Pine}};
    for (int row = 0; row < 3; ++row)
        for (int hi = 0; hi < 2; ++hi) {
            int ox = hi * 40, oy = row * 40;
            const Look& L = looks[row];
            P edge = hi ? L.bright : L.edge;
            if (hi)
                for (int y = 2; y < 38; ++y)
                    for (int x = 2; x < 38; ++x)
                        if ((x + y) % 4 == 0 && (x % 2 == 0))
                            c.set(ox + x, oy + y, L.fill);
            for (int x = 0; x < 40; x += 3) {
                c.set(ox + x, oy, L.fill);
                c.set(ox + x, oy + 39, L.fill);
                c.set(ox, oy + x, L.fill);
                c.set(ox + 39, oy + x, L.fill);
            }
            // Corner brackets, 7 px arms.
            for (int k = 0; k < 7; ++k) {
                c.set(ox + k, oy, edge);
                c.set(ox, oy + k, edge);
                c.set(ox + 39 - k, oy, edge);
                c.set(ox + 39, oy + k, edge);
                c.set(ox + k, oy + 39, edge);
                c.set(ox, oy + 39 - k, edge);
                c.set(ox + 39 - k, oy + 39, edge);
                c.set(ox + 39, oy + 39 - k, edge);
            }
            int cx = ox + 20, cy = oy + 20;
            if (row == 0) {  // build here: a plus
                c.rect(cx - 1, cy - 6, 2, 12, edge);
                c.rect(cx - 6, cy - 1, 12, 2, edge);
            } else if (row == 2) {  // move here: an arrow pointing down onto the mount
                c.rect(cx - 1, cy - 8, 2, 9, edge);
                for (int k = 0; k < 6; ++k)
                    c.rect(cx - 6 + k, cy + 1 + k, 12 - 2 * k, 1, edge);
            } else {  // for sale: two small locks at the top corners, price goes in the middle
                for (int side = 0; side < 2; ++side) {
                    int lx = ox + (side ? 30 : 5);
                    c.frame(lx + 1, oy + 4, 3, 3, edge);
                    c.rect(lx, oy + 6, 5, 4, edge);
                    c.set(lx + 2, oy + 7, P::Night);
                }
            }
        }
    return c;
}

}  // namespace

Canvas baseIcon() {
    // The base in small, as the HUD's health figure shows it: the tower with its deck and the
    // dome beside it on a piece of the strip, lit like the building.
    Shaper s(14, 12);
    s.rect(2, 3, 3, 6, ramp::Metal);
    s.rect(1, 1, 5, 2, ramp::Metal);
    s.ellipse(9.5f, 8.5f, 3.5f, 4.5f, ramp::Metal);
    s.rect(1, 8, 12, 3, ramp::DarkMetal);
    Canvas c = s.shade();
    c.outline(P::Night);
    for (int y : {4, 6})
        c.set(3, y, P::Cyan);
    c.set(3, 2, P::Cyan);
    c.set(9, 6, P::Cyan);
    c.set(10, 6, P::Cyan);
    c.rect(2, 9, 10, 1, P::Sky);
    return c;
}

void buildBase(AssetSet& set) {
    set.add("base/base_part_1.png", building()).note = "the base building, stands on the strip";
    auto& s = set.add("base/base_part_2_1.png", strip(), Layout::Atlas);
    s.regions.push_back({"left piece", 0, 0, 120, 16});
    s.regions.push_back({"short left piece", 0, 0, 63, 16});
    for (int i = 0; i < 5; ++i)
        s.regions.push_back({"mount " + std::to_string(i), 120 + 54 * i, 0, 37, 16});
    s.regions.push_back({"end piece", 388, 0, 25, 16});
    s.note =
        "ground strip with five turret mounts; the gaps between mounts and the clear columns "
        "past the end piece are never drawn";
    set.add("base/base_part_2_2.png", gapFiller()).note = "gap filler, identical columns";
    set.add("base/base_part_3_1.png", groundRow(64, true)).note = "bottom row start";
    set.add("base/base_part_3_2.png", groundRow(32, false)).note = "bottom row tile";
    auto& icon = set.add("gui/base_icon.png", baseIcon());
    icon.preload = false;
    icon.note = "the base beside its health figure in the HUD";
    auto& cells = set.add("turret_area_2.png", slotCells(), Layout::Atlas);
    const char* names[3] = {"free", "for sale", "move target"};
    for (int row = 0; row < 3; ++row) {
        cells.regions.push_back({std::string(names[row]) + " normal", 0, row * 40, 40, 40});
        cells.regions.push_back({std::string(names[row]) + " highlighted", 40, row * 40, 40, 40});
    }
    cells.note = "slot touch areas, 1-px border";
    set.add("background_up.png", starfield(640, 400, 11u, 2)).note = "battle background";
    Canvas down = starfield(640, 400, 29u, 3);
    // A planet rim low on the level-select screen gives the menus a horizon.
    Shaper planet(640, 400);
    planet.ellipse(320, 820, 620, 480, ramp::Blue);
    Canvas rim = planet.shade();
    down.blit(rim, 0, 0);
    for (int y = 340; y < 400; ++y)
        for (int x = 0; x < 640; ++x)
            if (rim.at(x, y).opaque() && (x * 7 + y * 3) % 11 == 0)
                down.set(x, y, P::Sky);
    set.add("background_down.png", down).note = "level-select background";
}

}  // namespace ag
