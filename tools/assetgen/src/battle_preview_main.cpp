// battle-preview: composes a battle screen from the committed assets with the game's layout
// rules (battlefield scale, strip, mounts, lane, HUD corners), for judging the art at real
// screen sizes before the game itself can draw.
//   battle-preview W H OUT.png [--assets DIR]

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "Art.h"
#include "Font.h"

using namespace ag;

namespace {

// W and H must equal the size of c, because put uses H to turn upward y into downward canvas rows.
struct Screen {
    int W, H;
    Canvas c;
    // Game coordinates have their origin at the bottom left; anchors are fractions of the
    // scaled sprite, (0, 0) its bottom-left corner.
    void put(const Canvas& img, float x, float y, float ax, float ay, int scale) {
        // With H 320, y 0, ay 0 and a 20-pixel-high image at scale 2, top is 320 - 40 = 280, so
        // the image stands on the bottom edge.
        int left = int(std::lround(x - ax * img.w() * scale));
        int top = int(std::lround(H - (y + (1 - ay) * img.h() * scale)));
        c.blit(img, left, top, scale);
    }
};

// Frames are stacked top to bottom here, but lie side by side in half and third; i counts from 0.
Canvas band(const Canvas& sheet, int i) {
    return sheet.crop(0, i * sheet.h() / 3, sheet.w(), sheet.h() / 3);
}
Canvas half(const Canvas& sheet, int i) {
    return sheet.crop(i * sheet.w() / 2, 0, sheet.w() / 2, sheet.h());
}
Canvas third(const Canvas& sheet, int i) {
    return sheet.crop(i * sheet.w() / 3, 0, sheet.w() / 3, sheet.h());
}

// The size is in sprite pixels, before put enlarges the result, so borders scale along with the
// rest of the art.
Canvas nine(const Canvas& atlas, int sx, int sy, int sw, int sh, int inset, int w, int h) {
    Canvas out(w, h);
    drawNineSlice(out, atlas, sx, sy, sw, sh, inset, 0, 0, w, h);
    return out;
}

Canvas label(const std::string& text, P ink) {
    // An empty text still gets a canvas one pixel wide.
    Canvas c(std::max(1, textWidth(text)), FontMetrics::kLineHeight);
    TextStyle st;
    st.ink = ink;
    drawText(c, 0, FontMetrics::kYOffset, text, st);
    return c;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 4) {
        std::fprintf(stderr, "usage: battle-preview W H OUT.png [--assets DIR]\n");
        return 2;
    }
    const int W = std::atoi(argv[1]), H = std::atoi(argv[2]);
    std::string out = argv[3], dir = std::string(OW_SOURCE_DIR) + "/assets";
    // The option is recognised only straight after the output name.
    if (argc >= 6 && std::string(argv[4]) == "--assets")
        dir = argv[5];

    AssetSet set;
    std::ifstream mf(dir + "/manifest.json");
    if (!mf) {
        std::fprintf(stderr, "battle-preview: no manifest.json in %s\n", dir.c_str());
        return 1;
    }
    const nlohmann::json manifest = nlohmann::json::parse(mf);
    for (auto& e : manifest["images"]) {
        Canvas img;
        std::string path = e["path"];
        if (!Canvas::readImage(dir + "/" + path, img)) {
            std::fprintf(stderr, "battle-preview: cannot read %s\n", path.c_str());
            return 1;
        }
        set.add(path, img);
    }
    auto img = [&](const std::string& p) -> const Canvas& { return set.image(p).img; };

    Screen s{W, H, Canvas(W, H, col(P::Night))};
    const Canvas &B1 = img("base/base_part_1.png"), &S = img("base/base_part_2_1.png"),
                 &G = img("base/base_part_2_2.png"), &R1 = img("base/base_part_3_1.png"),
                 &R2 = img("base/base_part_3_2.png");

    // Battlefield measures.
    const int A = S.w() - 5 * (G.w() - 3);
    // Whole scales keep the pixels square. If A were 330, a width of 1280 would give 3; a window
    // narrower than A stays at 1.
    const int ls = std::max(1, W / A);
    // When the three rows are too tall together, the bottom row is dropped and the strip moves
    // down to the screen's bottom edge.
    const bool fits = (B1.h() + S.h() + R1.h()) * ls <= H;
    const float stripTop = float((S.h() + (fits ? R1.h() : 0)) * ls);
    const int leftW = fits ? 120 : (A * ls > 0.8f * W ? 63 : 120);
    float buildingTop = float((B1.h() + S.h() + R1.h()) * ls);
    // Without the bottom row the building hangs from the top of the screen, unless that would
    // leave it floating above the strip; then it is lowered to rest on it.
    if (!fits) {
        buildingTop = float(H);
        if (H - B1.h() * ls > S.h() * ls)
            buildingTop = float((B1.h() + S.h()) * ls);
    }
    // Spare width is shared among five gaps, each at most one scaled gap sprite wide. With A 330
    // and W 1280 it is (1280 - 990) / 5 = 58. It can be negative in a narrow window.
    const int gap = int(std::min((W - A * ls) / 5.0f, float(G.w() * ls)));
    // The first slot lies 19 sprite pixels into a mount piece 37 wide, about its middle.
    const float first = float(int((leftW + 19) * ls)), between = float(int(38 * ls + gap - 1));
    const float laneBottom = stripTop + 80.f * ls, laneTop = 0.9f * H;
    // Labels use this scale instead of ls. H 720 gives 2, as 720 / 640 is under 1.3; H 600 starts
    // at 1 but 600 / 320 exceeds 1.3, so it becomes 2. The v > 0 test avoids dividing by zero.
    const int g = [&] {
        int v = H / 320;
        if (v > 0 && H / float(v * 320) > 1.3f)
            ++v;
        return std::max(1, v);
    }();

    // Background: the smallest whole scale that covers the window.
    {
        const Canvas& bg = img("background_up.png");
        // A 480x320 background in a 1280x720 window starts at 0 and rises to 3, where 1440x960
        // covers both sides.
        int e = std::min(bg.w() / W, bg.h() / H);
        while (e * bg.w() < W || e * bg.h() < H)
            ++e;
        s.put(bg, W / 2.f, H / 2.f, 0.5f, 0.5f, e);
    }

    // Ships in the lane, some hit, one dying, with shots on their way.
    const float lane = laneTop - laneBottom;
    const Canvas& flames = img("ship_flame.png");
    struct Ship {
        int type, k;
        float x;  // fraction of the width
        int bandIndex;
    };
    const Ship ships[] = {{0, 2, 0.62f, 0}, {3, 9, 0.74f, 0}, {6, 9, 0.86f, 0}, {11, 5, 0.52f, 0},
                          {4, 3, 0.95f, 1}, {9, 0, 0.40f, 0}, {1, 6, 0.30f, 2}};
    for (auto& sh : ships) {
        const ShipShape& sp = shipShape(sh.type);
        // k is in tenths of the ship's spawn range: 0 is spawnMin, 5 the middle, 10 spawnMax.
        float y = laneBottom + lane * (sp.spawnMin + sh.k / 10.f * (sp.spawnMax - sp.spawnMin));
        float x = sh.x * W;
        // fx and fy are fractions of the ship sprite, with fy counted from its top, so its sign is
        // flipped. The flame goes down before the hull, which then covers any overlap.
        float fx = x + (sp.fx - 0.5f) * sp.w * ls, fy = y + (0.5f - sp.fy) * sp.h * ls;
        s.put(band(flames, sh.type % 3), fx, fy, 0, 0.5f, ls);
        s.put(band(img("enemies/ship_" + std::to_string(sh.type + 1) + ".png"), sh.bandIndex), x, y,
              0.5f, 0.5f, ls);
    }
    s.put(img("explosions/exp_2_3.png"), 0.22f * W, laneBottom + lane * 0.6f, 0.5f, 0.5f, ls);

    // Turrets on slots 0..3; slot 4 is free. Shots leave the batteries.
    const int kinds[4][2] = {{1, 3}, {2, 2}, {3, 3}, {1, 5}};
    for (int i = 0; i < 4; ++i) {
        TurretPicture tp = turretPicture(set, kinds[i][0], kinds[i][1]);
        float x = first + i * between;
        // Anchoring at originX puts that column of the picture on the slot's centre, however wide
        // the turret is.
        s.put(tp.img, x, stripTop, float(tp.originX) / tp.img.w(), 0, ls);
    }
    s.put(half(img("projectiles/laser_3.png"), 0), first, stripTop + 60.f * ls, 0.5f, 0.5f, ls);
    s.put(half(img("projectiles/plasma_ball_2.png"), 0), first + between + 10.f * ls,
          stripTop + 90.f * ls, 0.5f, 0.5f, ls);
    {
        float rx = first + 2 * between + 16.f * ls, ry = stripTop + 70.f * ls;
        // Puffs farther behind the rocket are drawn larger, at scales 1, 2, 2 and 3, and the
        // rocket goes on top of them.
        const Canvas& smoke = img("trace_smoke.png");
        for (int k = 1; k <= 4; ++k)
            s.put(third(smoke, k % 3), rx - k * 2.f * ls, ry - k * 5.f * ls, 0.5f, 0.5f, 1 + k / 2);
        s.put(half(img("projectiles/rocket_3.png"), 0), rx, ry, 0.5f, 0.5f, ls);
    }
    // The free slot: its touch area above the mount, the raised platform over it.
    {
        float x = first + 4 * between;
        s.put(img("turret_area_2.png").crop(0, 0, 40, 40), x, stripTop + (40 / 3.f) * ls, 0.5f, 0,
              ls);
        s.put(img("turrets/platform_1.png"), x, stripTop, 0.5f, 0, ls);
    }

    // The base: building, strip pieces, bottom row.
    s.put(B1, 0, buildingTop, 0, 1, ls);
    float x = 0;
    // Each call moves x right by the width drawn, so pieces must be placed in left-to-right order.
    auto piece = [&](int sx, int w) {
        s.put(S.crop(sx, 0, w, S.h()), x, stripTop, 0, 1, ls);
        x += w * ls;
    };
    piece(0, leftW);
    for (int i = 0; i < 5; ++i) {
        // Mounts repeat every 54 columns in the sheet but are 37 wide; the 17 columns between are
        // skipped and G fills the gap instead.
        piece(120 + 54 * i, 37);
        if (gap > 0) {
            // gap is already in screen pixels, so this canvas is built at full size and placed at
            // scale 1. Columns are resampled, rows repeated ls times.
            Canvas stretched(gap, S.h() * ls);
            for (int yy = 0; yy < stretched.h(); ++yy)
                for (int xx = 0; xx < gap; ++xx)
                    stretched.set(xx, yy, G.at(xx * G.w() / gap, yy / ls));
            s.put(stretched, x, stripTop, 0, 1, 1);
            x += gap;
        }
    }
    piece(388, 25);
    const float speedUnit = x;
    if (fits) {
        s.put(R1, 0, 0, 0, 0, ls);
        // The added 1 covers a partly visible last tile: 100 pixels left and 40-pixel tiles at
        // scale 1 give 3.
        int tiles = int((W - R1.w() * ls) / float(R2.w()) + 1);
        for (int i = 0; i < tiles; ++i)
            s.put(R2, float(R1.w() * ls + i * R2.w() * ls), 0, 0, 0, ls);
    }
    // Base health bar with its star markers.
    {
        const Canvas& bars = img("gui/progress_bars.png");
        // Sizes are divided by ls because put multiplies them back. W 1280 and H 720 at ls 3 give
        // 192 by 8, centred on a quarter of the width.
        int bw = int(0.45f * W / ls), bh = std::max(5, int(H / 27.f / ls));
        float left = 0.25f * W - bw * ls / 2.f - (W == 800 ? 15 : 0), top = H - 3.f * ls;
        Canvas bar = nine(bars, 0, 0, 6, 6, 2, bw, bh);
        // A 70 % fill inside the 2-pixel border.
        bar.rect(2, 2, int((bw - 4) * 0.7f), bh - 4, col(P::Red));
        s.put(bar, left, top, 0, 1, ls);
        Canvas mark = img("gui/btn_icons.png").crop(242, 0, 10, 10);
        // Two stars start at 55 % of the bar and three at 85 %, spaced 10 sprite pixels apart.
        for (auto [f, n] : {std::pair{0.55f, 2}, {0.85f, 3}})
            for (int k = 0; k < n; ++k)
                s.put(mark, left + (f * bw + k * 10) * ls, top - bh * ls / 2.f, 0, 0.5f, ls);
    }

    // HUD.
    const Canvas& icons = img("gui/btn_icons.png");
    const Canvas& bgs = img("gui/bgs.png");
    auto button = [&](int w, int h, const Canvas& icon) {
        Canvas b = nine(bgs, 0, 35, 33, 33, 4, w, h);
        b.blit(icon, (w - icon.w()) / 2, (h - icon.h()) / 2);
        return b;
    };
    Canvas pause = button(40, 34, icons.crop(213, 163, 20, 20));
    s.put(pause, W - 3.f * ls, H - 3.f * ls, 1, 1, ls);
    // The 40 and 34 must match the pause button's size; the x2 button and the coin are placed from
    // these edges.
    float pauseLeft = W - 3.f * ls - 40.f * ls, pauseBottom = H - 3.f * ls - 34.f * ls;
    Canvas x2 = nine(bgs, 0, 35, 33, 33, 4, 40, 30);
    {
        Canvas l = label("x2", P::Navy);
        x2.blit(l, (40 - l.w()) / 2, (30 - l.h()) / 2 + 1);
    }
    s.put(x2, W - 3.f * ls, pauseBottom - 5.f * ls, 1, 1, ls);
    float coinX = pauseLeft - 16.f * ls + (W == 800 ? 10 : 0), coinY = H - 11.f * ls;
    s.put(icons.crop(210, 0, 16, 16), coinX, coinY, 0.5f, 0.5f, ls);
    // Right-aligned to end 2 pixels before the 16-pixel coin's left edge, so longer numbers grow
    // leftwards.
    s.put(label("245", P::White), coinX - 8.f * ls - 2, coinY, 1, 0.5f, g);
    Canvas meteors = button(41, 34, half(img("asteroids/asteroid_5.png"), 0).crop(0, 0, 21, 20));
    s.put(meteors, W - 3.f * ls, 3.f * ls, 1, 0, ls);
    Canvas mines = button(41, 34, img("mines_icon.png"));
    s.put(mines, W - 3.f * ls - 41.f * ls - 5.f * ls, 3.f * ls, 1, 0, ls);
    Canvas health = button(41, 34, icons.crop(214, 200, 21, 20));
    s.put(health, 44.f * ls, 3.f * ls, 1, 0, ls);
    // 37 is the 3-pixel margin plus the button height of 34, so the counts sit on top of their
    // buttons. Likewise 49 is 3 + 41 + 5, the right edge of the mines button.
    s.put(label("3", P::White), W - 3.f * ls, 37.f * ls, 1, 0, g);
    s.put(label("2", P::White), W - 49.f * ls, 37.f * ls, 1, 0, g);
    s.put(label("1", P::White), 3.f * ls, 37.f * ls, 0, 0, g);

    if (!s.c.writePng(out)) {
        std::fprintf(stderr, "battle-preview: cannot write %s\n", out.c_str());
        return 1;
    }
    std::printf(
        "battle-preview %dx%d: levelScale %d, stripTop %.0f, lane %.0f..%.0f, "
        "speedUnit %.0f, guiScale %d -> %s\n",
        W, H, ls, stripTop, laneBottom, laneTop, speedUnit, g, out.c_str());
    return 0;
}
