/*
 * Draws the interface artwork in code and registers it, with named cut-out rectangles, in an
 * AssetSet. The helpers paint straight onto a Canvas, or fill a Shaper, turn it into a Canvas with
 * shade(), outline it and blit it into place. Sheet builders such as bgs() and btnIcons() combine
 * those helpers, and buildGui() at the end stores their results. Ship, base and explosion pictures
 * are read back from the same set, so they have to be in it before buildGui() runs. Several atlas
 * positions are written both where the art is drawn and where its region is declared, and the two
 * must stay equal.
 */
#include <cmath>
#include <iterator>
#include <stdexcept>
#include <string>

#include "Art.h"
#include "Font.h"

namespace ag {
namespace {

constexpr float kPi = 3.14159265f;

// Returns ten corners that alternate between the outer and inner radius, tips at even indices and
// notches at odd ones, ready to be filled as one closed polygon.
std::vector<Pt> starPoints(float cx, float cy, float outer, float inner) {
    std::vector<Pt> pts;
    for (int i = 0; i < 10; ++i) {
        // Y grows downwards, so starting at minus a quarter turn puts the first tip straight up.
        // The step is 36 degrees: i = 0 gives (cx, cy - outer) and i = 5 gives the notch straight
        // below at (cx, cy + inner).
        float a = -kPi / 2 + i * kPi / 5;
        float r = i % 2 ? inner : outer;
        pts.push_back({cx + std::cos(a) * r, cy + std::sin(a) * r});
    }
    return pts;
}

void star(Canvas& c, int x, int y, int w, int h, Ramp r) {
    Shaper s(w, h);
    s.polygon(
        starPoints(w / 2.0f, h / 2.0f + 0.6f, std::min(w, h) / 2.0f - 0.6f, std::min(w, h) / 4.6f),
        r);
    Canvas st = s.shade();
    st.outline(P::Night);
    c.blit(st, x, y);
}

void coin(Canvas& c, int x, int y, int d) {
    Shaper s(d, d);
    s.disc(d / 2.0f, d / 2.0f, d / 2.0f - 0.5f, ramp::Gold);
    Canvas k = s.shade();
    // The slot on the face needs some room, so coins under 12 px get a single dot instead. For d =
    // 16 the slot is 2x8 at (7, 4); for d = 9 the dot is at (4, 4).
    if (d >= 12) {
        k.rect(d / 2 - 1, d / 4, 2, d / 2, P::Orange);
        k.set(d / 2 - 1, d / 4, P::Yellow);
    } else {
        k.set(d / 2, d / 2, P::Orange);
    }
    k.set(d / 4 + 1, d / 4, P::White);
    // The face goes down before the rim, or it would cover the rim again. The loop below tests
    // opacity in k but paints on c, so whatever already lies behind the coin cannot affect which
    // pixels count as edge. Its neighbour tests reach -1 and d, so Canvas::at has to accept
    // coordinates just outside the picture.
    c.blit(k, x, y);
    // The coin's own rim: darken its outermost ring without growing it.
    for (int j = 0; j < d; ++j)
        for (int i = 0; i < d; ++i)
            if (k.at(i, j).opaque() && (!k.at(i - 1, j).opaque() || !k.at(i + 1, j).opaque() ||
                                        !k.at(i, j - 1).opaque() || !k.at(i, j + 1).opaque()))
                c.set(x + i, y + j, P::Rust);
}

// A round icon badge: a disc with a bevel; `hi` gives the highlighted look.
void badge(Canvas& c, int x, int y, int d, Ramp r, bool hi) {
    Shaper s(d, d);
    // The radius stops one pixel short of the box to leave space for the outline. Highlighting
    // puts white in front of the ramp's light and base tones and drops its dark one, so a caller
    // can pass the same ramp for both looks.
    s.disc(d / 2.0f, d / 2.0f, d / 2.0f - 1, hi ? Ramp{P::White, r.light, r.base} : r);
    Canvas b = s.shade();
    b.outline(P::Night);
    c.blit(b, x, y);
}

// Lays out the panel at the top and the two buttons and the price frame in a row from y = 35. The
// offsets and sizes are repeated in the region list in buildGui(), so moving a piece means
// changing both.
Canvas bgs() {
    Canvas c(76, 68);
    // Window panel: dark glass in a two-tone metal frame, rounded corners. Every decoration is
    // within 4 px of the edge so any nine-slice inset from 4 to 16 keeps the frame intact.
    auto panel = [&](int ox, int oy, int n, P fill, P light, P mid, P dark) {
        // Each rectangle is painted over the one before, so the order builds the frame from the
        // outside in: rim, metal, lit edges, shaded edges, inner line, fill. The dark strokes
        // follow the light ones and therefore win at the top right and bottom left. With n = 33
        // the fill starts at 4 and is 25 px wide.
        c.rect(ox, oy, n, n, P::Night);
        c.rect(ox + 1, oy + 1, n - 2, n - 2, mid);
        c.rect(ox + 1, oy + 1, n - 2, 1, light);
        c.rect(ox + 1, oy + 1, 1, n - 2, light);
        c.rect(ox + 1, oy + n - 2, n - 2, 1, dark);
        c.rect(ox + n - 2, oy + 1, 1, n - 2, dark);
        c.rect(ox + 3, oy + 3, n - 6, n - 6, P::Night);
        c.rect(ox + 4, oy + 4, n - 8, n - 8, fill);
        // The corners are cleared last, because the full-size rectangle painted first covers them.
        for (auto [dx, dy] : {std::pair{0, 0}, {n - 1, 0}, {0, n - 1}, {n - 1, n - 1}})
            c.set(ox + dx, oy + dy, kClear);
    };
    panel(0, 0, 33, P::Navy, P::Silver, P::Grey, P::Steel);
    // Buttons: light metal for the normal look (dark caption), blue when pressed (white).
    auto button = [&](int ox, int oy, P body, P light, P shadow) {
        // The shadow is two rows deep at the bottom (30 and 31) but one column wide at the right,
        // which gives the button a thicker lower lip. All of it stays inside the one-pixel dark
        // rim.
        c.rect(ox, oy, 33, 33, P::Night);
        c.rect(ox + 1, oy + 1, 31, 31, body);
        c.rect(ox + 1, oy + 1, 31, 1, light);
        c.rect(ox + 1, oy + 1, 1, 31, light);
        c.rect(ox + 1, oy + 30, 31, 2, shadow);
        c.rect(ox + 31, oy + 1, 1, 31, shadow);
        for (auto [dx, dy] : {std::pair{0, 0}, {32, 0}, {0, 32}, {32, 32}})
            c.set(ox + dx, oy + dy, kClear);
    };
    // The two buttons touch at x = 33 with no gap, so nothing in either may be drawn outside its
    // own 33 px square.
    button(0, 35, P::Silver, P::White, P::Grey);
    button(33, 35, P::Sky, P::Cyan, P::Blue);
    // Price frame: a small dark plate with a one-pixel bright rim.
    c.rect(66, 35, 9, 9, P::Night);
    c.rect(67, 36, 7, 7, P::Steel);
    c.rect(68, 37, 5, 5, P::Navy);
    c.set(66, 35, kClear);
    c.set(74, 35, kClear);
    c.set(66, 43, kClear);
    c.set(74, 43, kClear);
    return c;
}

// Both frames close around a 2x2 centre: the thick one is 2 + 2 + 2 = 6 px wide, the thin one 1 +
// 2 + 1 = 4 px. The thin frame's odd origin of (1, 7) is repeated in its region in buildGui().
Canvas progressBars() {
    Canvas c(8, 12);
    c.rect(0, 0, 6, 6, P::Night);
    c.rect(1, 1, 4, 4, P::Grey);
    c.rect(2, 2, 2, 2, P::Navy);
    c.rect(1, 7, 4, 4, P::Night);
    c.rect(2, 8, 2, 2, P::Navy);
    return c;
}

// A named rectangle in atlas pixels. The table of these serves twice: region() looks up where to
// draw, and buildGui() publishes the same rectangles, so icons placed through region() move when
// their row changes.
struct Icon {
    const char* name;
    int x, y, w, h;
};

// Every rectangle the game cuts from the icon atlas.
const Icon kIcons[] = {
    {"close", 0, 0, 25, 25},
    {"close highlighted", 25, 0, 25, 25},
    {"price coin", 201, 0, 9, 9},
    {"hud coin", 210, 0, 16, 16},
    {"level star", 226, 0, 16, 16},
    {"health marker", 242, 0, 10, 10},
    {"upgrade available", 252, 0, 8, 10},
    {"victory star", 273, 0, 23, 24},
    {"padlock", 221, 21, 14, 20},
    {"laser turret", 105, 5, 40, 40},
    {"laser turret highlighted", 155, 5, 40, 40},
    {"plasma turret", 105, 55, 40, 40},
    {"plasma turret highlighted", 155, 55, 40, 40},
    {"rocket turret", 105, 105, 40, 40},
    {"rocket turret highlighted", 155, 105, 40, 40},
    {"move", 6, 56, 38, 38},
    {"move highlighted", 56, 56, 38, 38},
    {"upgrade", 6, 156, 38, 38},
    {"upgrade highlighted", 56, 156, 38, 38},
    {"sell", 293, 130, 22, 23},
    {"sell highlighted", 266, 130, 22, 23},
    {"sound on", 111, 162, 26, 23},
    {"sound off", 159, 162, 26, 23},
    {"music on", 106, 206, 38, 38},
    {"music off", 156, 206, 38, 38},
    {"pause", 213, 163, 20, 20},
    {"pause highlighted", 233, 163, 20, 20},
    {"health", 214, 200, 21, 20},
    {"health highlighted", 236, 200, 21, 20},
    {"previous pack", 212, 127, 25, 25},
    {"next pack", 235, 127, 25, 25},
};

// Fits a 14x20 box. The shackle is drawn first and runs down to row 9, so the body, which starts
// at row 8, hides its lower end.
void padlock(Canvas& c, int x, int y) {
    c.frame(x + 3, y + 1, 8, 9, P::Night);
    c.frame(x + 4, y + 2, 6, 8, P::Grey);
    // Writes transparency into the opening of the shackle so that the background shows through it.
    c.rect(x + 5, y + 3, 4, 6, kClear);
    c.rect(x + 1, y + 8, 12, 11, P::Night);
    c.rect(x + 2, y + 9, 10, 9, P::Amber);
    c.rect(x + 2, y + 9, 10, 1, P::Yellow);
    c.rect(x + 2, y + 16, 10, 2, P::Orange);
    c.rect(x + 6, y + 11, 2, 4, P::Night);
}

void speaker(Canvas& c, int x, int y, bool on) {
    // Dark ink like the captions, so it reads on the light button.
    c.rect(x + 2, y + 8, 5, 7, P::Night);
    c.rect(x + 3, y + 9, 3, 5, P::Slate);
    // The horn is painted directly on the shared atlas, not on a canvas of its own, so the offset
    // has to be added to every corner.
    c.polygon({{6.f + x, 8.f + y}, {12.f + x, 3.f + y}, {12.f + x, 20.f + y}, {6.f + x, 15.f + y}},
              P::Slate);
    c.line(x + 6, y + 8, x + 12, y + 3, P::Night);
    c.line(x + 6, y + 15, x + 12, y + 20, P::Night);
    c.rect(x + 12, y + 3, 1, 18, P::Night);
    if (on) {
        // Two sound waves with radii 4 and 8. For each row the circle equation gives the column,
        // and rows near the top and bottom of the circle are skipped so that an open arc remains.
        // For r = 4 the rows run from -2 to 2, with dx = 3 at the ends and 4 in the middle.
        for (int k = 0; k < 2; ++k) {
            int r = 4 + k * 4;
            for (int dy = -r; dy <= r; ++dy) {
                int dx = int(std::sqrt(float(r * r - dy * dy)));
                if (std::abs(dy) < r - 1)
                    c.set(x + 13 + dx, y + 11 + dy, P::Cyan);
            }
        }
    } else {
        // Each stroke of the cross is drawn twice, one pixel apart, to make it two pixels thick.
        // The far end at x + 25 is the last column of the 26 px wide region.
        c.line(x + 16, y + 7, x + 24, y + 15, P::Hot);
        c.line(x + 17, y + 7, x + 25, y + 15, P::Hot);
        c.line(x + 24, y + 7, x + 16, y + 15, P::Hot);
        c.line(x + 25, y + 7, x + 17, y + 15, P::Hot);
    }
}

// Linear search by name, first match wins. The reference points into the static table, so it stays
// valid after the call. An unknown name throws, so a misspelt name stops the build instead of
// putting art in the wrong place.
const Icon& region(const std::string& name) {
    for (auto& i : kIcons)
        if (name == i.name)
            return i;
    throw std::runtime_error("no icon region " + name);
}

void drawClose(Canvas& c, const Icon& r, bool hi) {
    badge(c, r.x, r.y, r.w, hi ? ramp::Red : ramp::Crimson, hi);
    // Both diagonals are made of 2x2 blocks. The second uses 11 - k rather than 12 - k so that the
    // two strokes fill the same square, 7 to 17 in both directions, centred on pixel 12 of the 25
    // px badge.
    for (int k = -5; k <= 4; ++k) {
        c.rect(r.x + 12 + k, r.y + 12 + k, 2, 2, P::White);
        c.rect(r.x + 12 + k, r.y + 11 - k, 2, 2, P::White);
    }
}

void drawUpgradeMark(Canvas& c, const Icon& r) {
    // Small green arrow with a dark rim, readable over any turret.
    Canvas a(r.w, r.h);
    // The arrow head widens by one pixel on each side per row: 2, 4, 6, then 8, the full width of
    // the region. The 4 px stem is centred below it.
    for (int k = 0; k < 4; ++k)
        a.rect(3 - k, 1 + k, 2 + 2 * k, 1, P::Green);
    a.rect(2, 5, 4, 4, P::Forest);
    a.set(3, 1, P::White);
    // The arrow has its own canvas so that the outline follows the arrow alone and not the icons
    // already in the atlas.
    a.outline(P::Night);
    c.blit(a, r.x, r.y);
}

void drawTurretIcon(Canvas& c, const AssetSet& set, const Icon& r, int type, bool hi) {
    badge(c, r.x, r.y, r.w, hi ? ramp::Blue : ramp::Night, hi);
    TurretPicture tp = turretPicture(set, type, type == 3 ? 1 : 1);
    // Places the turret by its origin rather than its corner, so pictures of different sizes stand
    // on the same spot: the middle of the badge, 6 px above the bottom of the region, which is
    // (20, 34) in a 40x40 icon.
    c.blit(tp.img, r.x + r.w / 2 - tp.originX, r.y + r.h - 6 - tp.originY);
}

void drawMove(Canvas& c, const Icon& r, bool hi) {
    badge(c, r.x, r.y, r.w, hi ? ramp::Green : ramp::Green, hi);
    int cx = r.x + r.w / 2, cy = r.y + r.h / 2;
    c.rect(cx - 11, cy - 1, 22, 3, P::White);
    // Builds both arrow heads column by column, from a one-pixel tip to a base 11 px tall at k =
    // 5. They overlap the ends of the bar, so no gap shows between bar and head.
    for (int k = 0; k < 6; ++k) {
        c.rect(cx - 13 + k, cy - k, 1, 2 * k + 1, P::White);
        c.rect(cx + 12 - k, cy - k, 1, 2 * k + 1, P::White);
    }
    c.rect(cx - 11, cy + 2, 22, 1, P::Forest);
}

void drawUpgrade(Canvas& c, const Icon& r, bool hi) {
    badge(c, r.x, r.y, r.w, hi ? ramp::Gold : ramp::Orange, hi);
    int cx = r.x + r.w / 2, top = r.y + 7;
    // Ten rows growing from 1 to 19 px form the head. The stem then fills rows 10 to 21 below the
    // top, and its last row is repainted as a shadow.
    for (int k = 0; k < 10; ++k)
        c.rect(cx - k, top + k, 2 * k + 1, 1, P::White);
    c.rect(cx - 4, top + 10, 9, 12, P::White);
    c.rect(cx - 4, top + 21, 9, 1, P::Rust);
}

void drawSell(Canvas& c, const Icon& r, bool hi) {
    // Two coins and a plus: money back. The highlighted look brightens the plus and rims it.
    coin(c, r.x + 1, r.y + 9, 13);
    // Drawn after the first coin so that it lies in front; the plus comes last and covers both.
    coin(c, r.x + 5, r.y + 3, 13);
    Canvas plus(9, 9);
    plus.rect(0, 3, 9, 3, hi ? P::White : P::Green);
    plus.rect(3, 0, 3, 9, hi ? P::White : P::Green);
    plus.outline(hi ? P::Forest : P::Night);
    c.blit(plus, r.x + 12, r.y + 12);
}

void drawMusic(Canvas& c, const Icon& r, bool on) {
    // The on and off states differ in ramp and strike-through, not in highlight, so badge() gets
    // false for both.
    badge(c, r.x, r.y, r.w, on ? ramp::Blue : ramp::DarkMetal, false);
    int x = r.x + 10, y = r.y + 8;
    // A beam with two stems of different length, 17 and 14 rows. The note heads follow that
    // difference of three, at y + 18 and y + 15.
    c.rect(x + 4, y, 12, 3, P::White);
    c.rect(x + 4, y, 2, 17, P::White);
    c.rect(x + 14, y, 2, 14, P::White);
    c.ellipse(x + 3, y + 18, 3.5f, 2.5f, P::White);
    c.ellipse(x + 13, y + 15, 3.5f, 2.5f, P::White);
    if (!on)
        for (int k = 0; k < 26; ++k)
            c.rect(r.x + 6 + k, r.y + 6 + k, 2, 2, P::Hot);
}

void drawPause(Canvas& c, const Icon& r, bool hi) {
    // This icon has no badge behind it, so the ink itself carries the highlight. Two 4 px bars
    // with 4 px between and on either side fill the 20 px width evenly.
    P p = hi ? P::White : P::Navy;
    c.rect(r.x + 4, r.y + 3, 4, 14, p);
    c.rect(r.x + 12, r.y + 3, 4, 14, p);
}

void drawHealth(Canvas& c, const Icon& r, bool hi) {
    // A repair cross on a small shield.
    Shaper s(r.w, r.h);
    s.polygon({{2, 1}, {19, 1}, {19, 10}, {10.5f, 19}, {2, 10}}, hi ? ramp::Cyan : ramp::Blue);
    Canvas sh = s.shade();
    sh.outline(P::Night);
    // The cross is added after shading and outlining, so it stays plain white with no bevel or
    // dark edge. Its two bars cross around column 10, the middle of the 21 px icon.
    sh.rect(9, 4, 3, 10, P::White);
    sh.rect(6, 7, 9, 3, P::White);
    c.blit(sh, r.x, r.y);
}

// A dir of 3 draws the arrow pointing left; any other value draws it pointing right.
void drawPack(Canvas& c, const Icon& r, int dir) {
    // Art keeps off the two columns the previous and next icons share.
    int x0 = dir == 3 ? r.x + 1 : r.x + 2;
    // The canvas is 22 px wide because the regions overlap: previous covers columns 212 to 236 and
    // next 235 to 259. With x0 the art fills 213 to 234 and 237 to 258, so columns 235 and 236
    // stay empty and neither cut-out shows part of the other arrow.
    Shaper s(22, 25);
    if (dir == 3)
        s.polygon({{1, 12.5f}, {12, 2}, {12, 8}, {21, 8}, {21, 17}, {12, 17}, {12, 23}},
                  ramp::Gold);
    else
        s.polygon({{21, 12.5f}, {10, 2}, {10, 8}, {1, 8}, {1, 17}, {10, 17}, {10, 23}}, ramp::Gold);
    Canvas a = s.shade();
    a.outline(P::Night);
    c.blit(a, x0, r.y);
}

Canvas btnIcons(const AssetSet& set) {
    // Has to hold every rectangle in the icon table. The furthest edges are 315 across (sell) and
    // 244 down (the music icons).
    Canvas c(320, 248);
    drawClose(c, region("close"), false);
    drawClose(c, region("close highlighted"), true);
    // The coins, stars and padlock are placed with literal numbers that repeat their table rows.
    // Changing a row without changing the call would cut the wrong pixels.
    coin(c, 201, 0, 9);
    coin(c, 210, 0, 16);
    star(c, 226, 0, 16, 16, ramp::Gold);
    star(c, 242, 0, 10, 10, ramp::Yellow);
    drawUpgradeMark(c, region("upgrade available"));
    star(c, 273, 0, 23, 24, ramp::Gold);
    padlock(c, 221, 21);
    const char* turrets[3] = {"laser turret", "plasma turret", "rocket turret"};
    for (int t = 0; t < 3; ++t) {
        drawTurretIcon(c, set, region(turrets[t]), t + 1, false);
        // The second lookup adds " highlighted" to the plain name, so each turret needs both rows
        // in the table or region() throws. Turret types count from 1, hence t + 1.
        drawTurretIcon(c, set, region(std::string(turrets[t]) + " highlighted"), t + 1, true);
    }
    drawMove(c, region("move"), false);
    drawMove(c, region("move highlighted"), true);
    drawUpgrade(c, region("upgrade"), false);
    drawUpgrade(c, region("upgrade highlighted"), true);
    drawSell(c, region("sell"), false);
    drawSell(c, region("sell highlighted"), true);
    const Icon& so = region("sound on");
    speaker(c, so.x, so.y, true);
    const Icon& sf = region("sound off");
    speaker(c, sf.x, sf.y, false);
    drawMusic(c, region("music on"), true);
    drawMusic(c, region("music off"), false);
    drawPause(c, region("pause"), false);
    drawPause(c, region("pause highlighted"), true);
    drawHealth(c, region("health"), false);
    drawHealth(c, region("health highlighted"), true);
    drawPack(c, region("previous pack"), 3);
    drawPack(c, region("next pack"), 1);
    return c;
}

Canvas levelCells() {
    Canvas c(108, 28);
    auto cell = [&](int ox, bool open) {
        Shaper s(51, 28);
        s.rect(1, 1, 49, 26, open ? ramp::Blue : ramp::DarkMetal);
        // A ramp of three equal tones leaves the inner face flat, so the bevel shows on the border
        // alone.
        s.rect(3, 3, 45, 22, open ? Ramp{P::Blue, P::Blue, P::Blue} : flat(P::Slate));
        Canvas k = s.shade();
        k.outline(P::Night);
        for (int x = 5; x < 47; x += 4)
            k.set(x, 23, open ? P::Sky : P::Steel);
        for (auto [x, y] : {std::pair{3, 3}, {47, 3}, {3, 24}, {47, 24}})
            k.set(x, y, open ? P::Cyan : P::Grey);
        c.blit(k, ox, 0);
    };
    // The cells are 51 px wide and start at 0 and 54, leaving three empty columns between them.
    // The region list in buildGui() uses the same offsets.
    cell(0, true);
    cell(54, false);
    return c;
}

Canvas wordArt(const std::string& text, int scale, P ink, P shade) {
    // Room for glyphs 8 rows high at the given scale, a margin of one scaled pixel on each side
    // for the offset and shadow, and 2 px for the outline. At scale 3 the height is 24 + 6 + 2 =
    // 32.
    int w = textWidth(text, scale) + 2 * scale + 2, h = 8 * scale + 2 * scale + 2;
    Canvas c(w, h);
    TextStyle st;
    st.ink = ink;
    st.scale = scale;
    st.shadow = true;
    st.shade = shade;
    drawText(c, scale, scale, text, st);
    c.outline(P::Night);
    return c;
}

Canvas bestiaryCells(const AssetSet& set) {
    const int cw = 96, ch = 60;
    // A grid of 24 by 2 cells, each 96x60. The column and row counts are repeated in buildGui()
    // and must match, whatever the number of ship types drawn.
    Canvas c(cw * 24, ch * 2);
    Canvas screen = starfield(cw - 4, ch - 4, 404u, 1);
    for (int t = 0; t < kShipTypes; ++t) {
        const Canvas& sheet = set.image("enemies/ship_" + std::to_string(t + 1) + ".png").img;
        // A ship sheet holds three pictures stacked vertically; the top one is used.
        Canvas ship = sheet.crop(0, 0, sheet.w(), sheet.h() / 3);
        for (int row = 0; row < 2; ++row) {
            int ox = t * cw, oy = row * ch;
            c.rect(ox + 2, oy + 2, cw - 4, ch - 4, P::Night);
            c.blit(screen, ox + 2, oy + 2);
            c.frame(ox + 2, oy + 2, cw - 4, ch - 4, P::Slate);
            // A fresh scaled copy for each row, so flattening the unmet ship to one colour leaves
            // the original picture as it was.
            Canvas pic = ship.scaled(2);
            if (row == 1)
                pic.recolour([](Rgba) { return col(P::Steel); });
            c.blit(pic, ox + (cw - pic.w()) / 2, oy + (ch - pic.h()) / 2);
            if (row == 1) {
                TextStyle st;
                st.ink = P::Silver;
                st.scale = 2;
                st.outline = true;
                st.align = Align::Centre;
                // Moves the text up by 8, half of the 16 px that a glyph takes at scale 2, to
                // centre it vertically.
                drawText(c, ox + cw / 2, oy + ch / 2 - 8, "?", st);
            }
        }
    }
    return c;
}

// A small framed scene of the defended strip with three top-level turrets.
Canvas resultScene(const AssetSet& set, int w, int h, bool perfect) {
    Canvas c(w, h, col(P::Night));
    c.blit(starfield(w, h, perfect ? 61u : 47u, 1), 0, 0);
    const Canvas& strip = set.image("base/base_part_2_1.png").img;
    // Repeats a 37x16 piece of the base along the bottom. At w = 140 the last copy starts at 111
    // and would end at 148, so the blit has to clip at the right edge.
    for (int x = 0; x < w; x += 37)
        c.blitRegion(strip, 120, 0, 37, 16, x, h - 16);
    for (int t = 1; t <= 3; ++t) {
        // The turrets stand at the quarter points, x = 35, 70 and 105 for a width of 140, and are
        // sunk 2 px into the strip so that they do not appear to float.
        TurretPicture tp = turretPicture(set, t, 3);
        c.blit(tp.img, w * t / 4 - tp.originX, h - 16 - tp.originY + 2);
    }
    const Canvas& boom = set.image("explosions/exp_2_3.png").img;
    const Canvas& boom2 = set.image("explosions/exp_2_6.png").img;
    c.blit(boom, w - 44, 2);
    c.blit(boom2, 10, 0);
    // Stars 20 px wide at x = 36, 60 and 84 span 36 to 103, centred in a 140 px picture, with the
    // middle one 6 px higher.
    if (perfect)
        for (int i = 0; i < 3; ++i)
            star(c, w / 2 - 34 + i * 24, 4 + (i == 1 ? 0 : 6), 20, 20, ramp::Gold);
    // The frame is drawn last so that it covers whatever the explosions and base pieces put on the
    // edge.
    c.frame(0, 0, w, h, perfect ? P::Amber : P::Steel);
    c.frame(1, 1, w - 2, h - 2, P::Night);
    return c;
}

Canvas defeatScene(const AssetSet& set) {
    const int w = 140, h = 80;
    Canvas c = starfield(w, h, 83u, 1);
    // The tower, broken off, burning.
    Shaper s(w, h);
    s.polygon({{40, 68}, {44, 26}, {54, 20}, {60, 30}, {66, 22}, {76, 28}, {80, 68}},
              ramp::DarkMetal);
    s.rect(20, 62, 100, 8, ramp::Hull);
    Canvas ruin = s.shade();
    ruin.outline(P::Night);
    c.blit(ruin, 0, 0);
    // Windows in a 3x4 grid, coloured by position so that the result is the same on each run: (50,
    // 34) sums to 84, divisible by 3, and is orange, while (58, 34) sums to 92 and is crimson.
    for (int y = 34; y < 62; y += 8)
        for (int x = 50; x < 74; x += 8)
            c.rect(x, y, 3, 3, (x + y) % 3 ? P::Crimson : P::Orange);
    c.blit(set.image("explosions/exp_2_4.png").img, 36, 6);
    c.blit(set.image("explosions/exp_2_7.png").img, 60, 0);
    c.blit(set.image("explosions/exp_2_3.png").img, 80, 36);
    const Canvas& strip = set.image("base/base_part_2_1.png").img;
    // The strip is 16 rows high but starts 12 above the bottom, so its last four rows fall outside
    // the picture. Drawn after the ruin, it hides the foot of the tower.
    for (int x = 0; x < w; x += 37)
        c.blitRegion(strip, 120, 0, 37, 16, x, h - 12);
    c.frame(0, 0, w, h, P::Crimson);
    c.frame(1, 1, w - 2, h - 2, P::Night);
    return c;
}

Canvas starCluster(bool right) {
    Canvas c(48, 40);
    star(c, 2, 14, 24, 24, ramp::Gold);
    star(c, 24, 4, 16, 16, ramp::Yellow);
    star(c, 30, 24, 12, 12, ramp::Gold);
    c.set(20, 4, P::White);
    c.set(42, 20, P::White);
    c.set(8, 6, P::Yellow);
    if (!right)
        return c;
    // The right cluster is the finished left one, flipped by the last blit argument, so a change
    // to the coordinates above reaches both sides.
    Canvas m(48, 40);
    m.blit(c, 0, 0, 1, true);
    return m;
}

Canvas learnButton(const AssetSet& set) {
    Canvas c(71, 50);
    Shaper s(71, 50);
    s.rect(0, 0, 71, 50, ramp::Metal);
    s.rect(3, 3, 65, 34, flat(P::Night));
    Canvas k = s.shade();
    k.outline(P::Night);
    c.blit(k, 0, 0);
    // The starfield is one pixel smaller on each side than the 65x34 recess, which leaves a thin
    // dark rim around the screen.
    c.blit(starfield(63, 32, 7u, 1), 4, 4);
    const Canvas& sheet = set.image("enemies/ship_7.png").img;
    c.blit(sheet.crop(0, 0, sheet.w(), sheet.h() / 3), 20, 9);
    TextStyle st;
    st.ink = P::Navy;
    st.align = Align::Centre;
    drawText(c, 36, 40, "ENEMIES", st);
    // Rounds the corners, after everything else so that no later layer fills them again.
    c.set(0, 0, kClear);
    c.set(70, 0, kClear);
    c.set(0, 49, kClear);
    c.set(70, 49, kClear);
    return c;
}

Canvas labelBadge(const std::string& text, Ramp r, int w, int h) {
    Shaper s(w, h);
    s.rect(1, 1, w - 2, h - 2, r);
    Canvas c = s.shade();
    c.outline(P::Night);
    c.set(0, 0, kClear);
    c.set(w - 1, 0, kClear);
    c.set(0, h - 1, kClear);
    c.set(w - 1, h - 1, kClear);
    TextStyle st;
    st.align = Align::Centre;
    st.shadow = true;
    st.shade = r.dark;
    // Centres an 8 px line of text in the height and moves it down one: h = 16 gives y = 5, h = 18
    // gives y = 6. The shadow uses the ramp's own dark tone, so it suits any badge colour.
    drawText(c, w / 2, (h - 8) / 2 + 1, text, st);
    return c;
}

Canvas videoBadge() {
    // The two leading spaces push the visible part of the centred text to the right, clear of the
    // play triangle in columns 4 to 11.
    Canvas c = labelBadge("  +1", ramp::Red, 34, 18);
    c.polygon({{4, 4}, {4, 14}, {11, 9}}, P::White);
    return c;
}

Canvas shareIcon(int kind) {
    Canvas c(32, 32);
    // The kind indexes this array before any branch is taken, so it must be 0, 1 or 2.
    const Ramp looks[3] = {ramp::Blue, ramp::Cyan, ramp::Orange};
    badge(c, 0, 0, 32, looks[kind], false);
    if (kind == 0) {  // a speech bubble: post
        c.rect(8, 9, 16, 10, P::White);
        // Overlaps the wider, lower rectangle above to give the bubble rounded corners without
        // clearing pixels.
        c.rect(9, 8, 14, 12, P::White);
        c.polygon({{11, 19}, {11, 25}, {17, 19}}, P::White);
        c.rect(11, 12, 10, 1, P::Blue);
        c.rect(11, 15, 7, 1, P::Blue);
    } else if (kind == 1) {  // a paper plane: send
        c.polygon({{6, 16}, {26, 7}, {14, 19}}, P::White);
        c.polygon({{14, 19}, {26, 7}, {19, 25}}, P::Silver);
        c.polygon({{14, 19}, {16, 25}, {17, 21}}, P::Grey);
    } else {  // an envelope with a coin: rewards
        c.rect(7, 10, 18, 13, P::White);
        c.line(7, 10, 16, 17, P::Grey);
        c.line(24, 10, 16, 17, P::Grey);
        coin(c, 19, 17, 9);
    }
    return c;
}

// The colour-blind aid's marks, each a shape that means the same in any colour vision: a
// glyph per turret type (laser bolt, plasma ring, rocket arrow), the diamond with "!" of a
// ship whose one hit takes a whole base, and the small steady mark a hit leaves with calm
// motion. Each sits in an 11x11 cell with a dark outline, so it reads on any background.
struct Mark {
    const char* name;
    P ink;
    // Nine rows of nine characters: 'X' is inked, anything else stays clear. comfortMarks() reads
    // nine characters from each row without checking the length, so none may be shorter.
    const char* rows[9];
};
// Nine pixels of glyph plus one on each side for the outline.
constexpr int kMarkCell = 11;
constexpr Mark kMarks[] = {
    {"laser",
     P::White,
     {"....XXX..", "...XXX...", "..XXX....", ".XXXXXX..", "....XXX..", "...XXX...", "..XXX....",
      ".XX......", "X........"}},
    {"plasma",
     P::White,
     {"..XXXXX..", ".XXXXXXX.", "XXX...XXX", "XX.....XX", "XX..X..XX", "XX.....XX", "XXX...XXX",
      ".XXXXXXX.", "..XXXXX.."}},
    {"rocket",
     P::White,
     {"....X....", "...XXX...", "..XXXXX..", ".XXXXXXX.", "...XXX...", "...XXX...", "...XXX...",
      "..XXXXX..", ".XX...XX."}},
    {"danger",
     P::Yellow,
     {"....X....", "...XXX...", "..XX.XX..", ".XXX.XXX.", "XXXX.XXXX", ".XXXXXXX.", "..XX.XX..",
      "...XXX...", "....X...."}},
    {"hit",
     P::Amber,
     {".........", ".........", "....X....", "...XXX...", "..XXXXX..", "...XXX...", "....X....",
      ".........", "........."}},
};

Canvas comfortMarks() {
    // The sheet width follows from the table, 5 marks x 11 = 55 px now. A new entry widens the
    // sheet and gains its region in buildGui() without further edits, and the table order fixes
    // the position.
    Canvas sheet(kMarkCell * static_cast<int>(std::size(kMarks)), kMarkCell);
    for (size_t i = 0; i < std::size(kMarks); ++i) {
        Canvas cell(kMarkCell, kMarkCell);
        for (int y = 0; y < 9; ++y)
            for (int x = 0; x < 9; ++x)
                if (kMarks[i].rows[y][x] == 'X')
                    cell.set(x + 1, y + 1, kMarks[i].ink);
        // Outlined in its own cell before being copied, so a dark edge cannot spill into the
        // neighbouring mark.
        cell.outline(P::Night);
        sheet.blit(cell, static_cast<int>(i) * kMarkCell, 0);
    }
    return sheet;
}

}  // namespace

void buildGui(AssetSet& set) {
    // Here and below, the reference returned by add() is finished with before the next add(), so
    // nothing depends on it surviving later additions. Keep that order when adding entries.
    auto& b = set.add("gui/bgs.png", bgs(), Layout::Atlas);
    b.regions = {{"window panel", 0, 0, 33, 33},
                 {"x2 fill", 0, 0, 1, 1},
                 {"button", 0, 35, 33, 33},
                 {"button highlighted", 33, 35, 33, 33},
                 {"price frame", 66, 35, 9, 9}};
    b.note = "nine-slice panel, buttons and price frame; borders within 4 px of each edge";
    auto& ic = set.add("gui/btn_icons.png", btnIcons(set), Layout::Atlas);
    for (auto& i : kIcons)
        ic.regions.push_back({i.name, i.x, i.y, i.w, i.h});
    ic.note = "interface icons";
    auto& pb = set.add("gui/progress_bars.png", progressBars(), Layout::Atlas);
    pb.regions = {{"thick frame", 0, 0, 6, 6}, {"thin frame", 1, 7, 4, 4}};
    pb.note = "bar frames: thick has a 2-px border, thin a 1-px border";
    auto& marks = set.add("gui/comfort_marks.png", comfortMarks(), Layout::Atlas);
    for (size_t i = 0; i < std::size(kMarks); ++i)
        marks.regions.push_back(
            {kMarks[i].name, static_cast<int>(i) * kMarkCell, 0, kMarkCell, kMarkCell});
    marks.note = "colour-blind aid and calm motion: turret glyphs, the danger mark, the hit mark";
    // Two 9 px coins, the second up and to the right in front of the first, together fill the
    // 12x12 picture exactly.
    auto& coins = set.add("gui/coins.png", [] {
        Canvas c(12, 12);
        coin(c, 0, 3, 9);
        coin(c, 3, 0, 9);
        return c;
    }());
    coins.drawn = false;
    auto& pbb = set.add("gui/progress_bar_base.png", Canvas(8, 4, col(P::Navy)));
    pbb.drawn = false;

    auto& ls = set.add("gui/level_select.png", levelCells(), Layout::Atlas);
    ls.preload = false;
    ls.regions = {{"open level", 0, 0, 51, 28}, {"locked level", 54, 0, 51, 28}};
    ls.note = "level buttons; the number is drawn on top by the game";
    auto& pf = set.add("gui/perfect.png", wordArt("PERFECT", 2, P::Yellow, P::Orange));
    pf.preload = false;
    pf.note = "badge, drawn at half scale";
    auto& be = set.add("gui/bestiary.png", bestiaryCells(set), Layout::Grid);
    be.gridCols = 24;
    be.gridRows = 2;
    be.preload = false;
    be.note = "top row: met ships, bottom row: unmet; columns 12-23 unused";
    struct Pic {
        const char* path;
        Canvas img;
        const char* note;
    };
    // All of these pictures are built while the array is initialised, before the loop adds the
    // first of them, so none can use another as a source.
    Pic pics[] = {
        {"gui/victory_img.png", resultScene(set, 140, 64, false), "level won"},
        {"gui/perfect_img.png", resultScene(set, 140, 64, true), "level won without damage"},
        {"gui/perfect_title.png", wordArt("PERFECT!", 3, P::Yellow, P::Orange), "perfect title"},
        {"gui/perfect_stars_left.png", starCluster(false), "decoration"},
        {"gui/perfect_stars_right.png", starCluster(true), "decoration"},
        {"gui/defeat_img.png", defeatScene(set), "level lost"},
        {"gui/learn.png", learnButton(set), "picture button opening the bestiary"},
        {"gui/watchvideo.png", videoBadge(), "free-health badge"},
        {"gui/new.png", labelBadge("NEW", ramp::Red, 30, 16), "survival badge"},
    };
    for (auto& p : pics) {
        auto& a = set.add(p.path, p.img);
        a.preload = false;
        a.note = p.note;
    }
    set.add("share_facebook.png", shareIcon(0)).note = "share: post";
    set.add("share_twitter.png", shareIcon(1)).note = "share: send";
    set.add("share_email.png", shareIcon(2)).note = "rewards";
}

}  // namespace ag
