#include <cmath>
#include <functional>

#include "Art.h"

namespace ag {
namespace {

// Same order as kDesigns. Each row begins with the frame size, then the flame point as fractions
// of it: the first hull is 16x10 with its flame at 0.75 * 16 = 12, 0.4 * 10 = 4. The designs use
// fixed pixel coordinates, so a new size or flame point here means redrawing that hull.
constexpr ShipShape kShips[kShipTypes] = {
    {16, 10, 0.75f, 0.4f, 0.0f, 0.5f}, {18, 10, 0.76f, 0.6f, 0.2f, 0.7f},
    {22, 12, 0.76f, 0.6f, 0.2f, 0.7f}, {14, 10, 0.76f, 0.6f, 0.2f, 0.9f},
    {26, 16, 0.7f, 0.5f, 0.2f, 0.6f},  {20, 12, 0.76f, 0.6f, 0.2f, 0.7f},
    {32, 22, 0.76f, 0.6f, 0.4f, 0.9f}, {18, 10, 0.76f, 0.6f, 0.2f, 0.9f},
    {20, 12, 0.76f, 0.6f, 0.3f, 0.8f}, {26, 16, 0.76f, 0.6f, 0.4f, 0.9f},
    {30, 20, 0.76f, 0.6f, 0.4f, 0.9f}, {40, 28, 0.76f, 0.6f, 0.4f, 0.9f},
};

const Ramp kGlass = flat(P::Yellow);
const Ramp kNozzle = ramp::DarkMetal;

// Each type's own colours, from the palette's warm side for the light ships to dark armour
// with hot red for the heavy ones, so that strength reads before the bestiary is opened.
struct ShipColours {
    Ramp hull;   // the body
    Ramp trim;   // wings, fins and plates
    Ramp light;  // running lights
};
namespace tone {
inline constexpr Ramp Coral{P::Peach, P::Clay, P::Rust};
inline constexpr Ramp Rose{P::Peach, P::Pink, P::Magenta};
inline constexpr Ramp Ember{P::Brown, P::DarkBrown, P::Umber};
inline constexpr Ramp Hot{P::Pink, P::Hot, P::Crimson};
inline constexpr Ramp Wasp{P::Yellow, P::Amber, P::Orange};
}  // namespace tone
const ShipColours kColours[kShipTypes] = {
    {ramp::Sand, tone::Coral, flat(P::Amber)},       // 0: dart
    {ramp::Orange, ramp::Sand, flat(P::Cream)},      // 1: scout
    {ramp::Red, ramp::DarkMetal, flat(P::Amber)},    // 2: raider
    {tone::Rose, ramp::Magenta, flat(P::White)},     // 3: needle
    {ramp::Brown, ramp::Rust, flat(P::Amber)},       // 4: gunship
    {ramp::Magenta, ramp::Plum, flat(P::Hot)},       // 5: interceptor
    {tone::Ember, ramp::Crimson, flat(P::Hot)},      // 6: cruiser
    {tone::Wasp, ramp::Metal, flat(P::Hot)},         // 7: wasp
    {ramp::Green, ramp::Metal, flat(P::Hot)},        // 8: striker
    {ramp::Crimson, ramp::Orange, flat(P::Yellow)},  // 9: bomber
    {ramp::DarkMetal, ramp::Red, flat(P::Hot)},      // 10: destroyer
    {ramp::Night, ramp::Crimson, flat(P::Hot)},      // 11: capital ship
};

// The engine's exhaust ring ends on the flame point so the flame leaves the hull there.
void nozzle(Shaper& s, const ShipShape& sp, int halfHeight) {
    // For type 11, a 40x28 frame, this gives column 30, row 16. With halfHeight 2 the ring takes
    // columns 28 and 29, rows 14 to 18.
    int fx = int(sp.fx * sp.w), fy = int(sp.fy * sp.h);
    s.rect(fx - 2, fy - halfHeight, 2, 2 * halfHeight + 1, kNozzle);
    // Clears what is already drawn to the right of the ring in those rows, so the designs call
    // nozzle last. Parts above and below stay, which lets tail fins reach further back than the
    // engine.
    s.erase(fx, fy - halfHeight, sp.w - fx, 2 * halfHeight + 1);
}

// x1 is included when a step lands on it: 7 to 21 by 3 gives 7, 10, 13, 16 and 19. step must be
// above zero or the loop never ends.
void windows(Shaper& s, int x0, int x1, int y, int step, Ramp r) {
    for (int x = x0; x <= x1; x += step)
        s.dot(x, y, r);
}

// The mark of a ship whose one hit takes a whole base: a yellow and black hazard band across
// the hull and a hot red eye on the nose, readable at 1x.
void baseKillerMark(Shaper& s, int x0, int x1, int y, int eyeX, int eyeY) {
    for (int x = x0; x <= x1; ++x) {
        const Ramp r = flat(((x - x0) / 2) % 2 == 0 ? P::Yellow : P::Night);
        s.dot(x, y, r);
        s.dot(x, y + 1, flat(((x - x0 + 1) / 2) % 2 == 0 ? P::Yellow : P::Night));
    }
    s.rect(eyeX, eyeY, 2, 2, flat(P::Hot));
    s.dot(eyeX, eyeY, flat(P::White));
}

using Design = std::function<void(Shaper&, const ShipShape&, const ShipColours&)>;

// One design per type, growing from a light dart to the armoured capital ship. Hulls point
// left; coordinates are in frame pixels with a one-pixel margin left for the outline.
const Design kDesigns[kShipTypes] = {
    // 0: dart: a bare arrowhead with two small fins
    [](Shaper& s, const ShipShape& sp, const ShipColours& c) {
        s.polygon({{8, 3.5f}, {11, 1}, {13, 1}, {12, 3.5f}}, c.trim);
        s.polygon({{8, 6}, {11, 9}, {13, 9}, {12, 6}}, c.trim);
        s.polygon({{1, 4.5f}, {11, 2.5f}, {13, 3}, {13, 6}, {11, 6.5f}}, c.hull);
        s.rect(5, 4, 2, 1, kGlass);
        nozzle(s, sp, 1);
    },
    // 1: scout with a tall swept tail fin
    [](Shaper& s, const ShipShape& sp, const ShipColours& c) {
        s.polygon({{8, 4}, {13, 0.5f}, {16, 0.5f}, {14, 4.5f}}, c.trim);
        s.polygon({{1, 6}, {4, 4}, {13, 3.5f}, {15, 4.5f}, {15, 8}, {13, 9}, {4, 8}}, c.hull);
        s.rect(4, 5, 3, 1, kGlass);
        s.dot(2, 6, c.light);
        nozzle(s, sp, 1);
    },
    // 2: raider with a forward gun prong and a low wing
    [](Shaper& s, const ShipShape& sp, const ShipColours& c) {
        s.polygon({{6, 9}, {12, 11}, {19, 11}, {16, 8.5f}}, c.hull);
        s.polygon({{1, 7}, {4, 5}, {16, 4.5f}, {18, 5.5f}, {18, 9}, {16, 10}, {4, 9}}, c.hull);
        s.polygon({{3, 3}, {8, 1.5f}, {15, 1.5f}, {15, 4}, {7, 4.5f}}, c.trim);
        s.line(0, 3, 4, 3, ramp::Metal);
        s.rect(8, 6, 4, 1, kGlass);
        s.dot(14, 2, c.light);
        nozzle(s, sp, 1);
    },
    // 3: needle: a thin lance with forward-raked fins, small and fast
    [](Shaper& s, const ShipShape& sp, const ShipColours& c) {
        s.polygon({{5, 5}, {7, 1}, {9, 1}, {10, 5}}, c.trim);
        s.polygon({{5, 7}, {7, 9.5f}, {9, 9.5f}, {10, 7}}, c.trim);
        s.polygon({{0.5f, 6}, {5, 5}, {11, 4.5f}, {12, 5}, {12, 7.5f}, {11, 8}, {5, 7}}, c.hull);
        s.dot(4, 6, c.light);
        nozzle(s, sp, 1);
    },
    // 4: armoured gunship: a wedge of plates, twin nose guns, engine pods above and below
    [](Shaper& s, const ShipShape& sp, const ShipColours& c) {
        s.rect(17, 2, 6, 3, kNozzle);
        s.rect(17, 11, 6, 3, kNozzle);
        s.polygon({{6, 4.5f}, {12, 1.5f}, {19, 1.5f}, {18, 5}}, c.trim);
        s.polygon({{6, 11.5f}, {12, 14.5f}, {19, 14.5f}, {18, 11}}, c.trim);
        s.polygon({{1, 8}, {8, 4}, {17, 3.5f}, {20, 5.5f}, {20, 10.5f}, {17, 12.5f}, {8, 12}},
                  c.hull);
        s.line(0, 6, 6, 6, ramp::Metal);
        s.line(0, 10, 6, 10, ramp::Metal);
        s.line(10, 5, 10, 11, flat(P::DarkBrown));
        s.line(14, 4, 14, 12, flat(P::DarkBrown));
        s.rect(6, 7, 3, 2, kGlass);
        s.dot(22, 3, c.light);
        s.dot(22, 12, c.light);
        nozzle(s, sp, 2);
    },
    // 5: interceptor with forward-swept blade wings
    [](Shaper& s, const ShipShape& sp, const ShipColours& c) {
        s.polygon({{9, 5.5f}, {3, 0.5f}, {7, 0.5f}, {16, 5.5f}}, c.trim);
        s.polygon({{9, 8.5f}, {3, 11.5f}, {7, 11.5f}, {16, 8.5f}}, c.trim);
        s.polygon({{1, 7}, {5, 5.5f}, {15, 5}, {17, 6}, {17, 9}, {15, 9.5f}, {5, 8.5f}}, c.hull);
        s.rect(5, 6, 3, 1, kGlass);
        s.dot(3, 1, c.light);
        s.dot(3, 11, c.light);
        nozzle(s, sp, 1);
    },
    // 6: cruiser with a ram, a deck tower and twin tail fins; one hit takes a base
    [](Shaper& s, const ShipShape& sp, const ShipColours& c) {
        s.polygon({{22, 8}, {27, 1}, {31, 1}, {27, 10}}, c.trim);
        s.polygon({{22, 17}, {27, 21}, {31, 21}, {27, 16}}, c.trim);
        s.polygon({{3, 12}, {7, 8.5f}, {22, 7.5f}, {26, 9}, {26, 17}, {22, 18.5f}, {7, 17}},
                  c.hull);
        s.polygon({{0, 12.5f}, {5, 10}, {5, 15}}, ramp::Metal);
        s.polygon({{8, 8.5f}, {12, 4}, {21, 4}, {23, 8}}, c.trim);
        s.polygon({{9, 17}, {22, 18}, {19, 20.5f}, {11, 20.5f}}, c.trim);
        s.rect(14, 1, 4, 4, ramp::DarkMetal);
        s.dot(15, 2, kGlass);
        windows(s, 8, 21, 15, 3, c.light);
        baseKillerMark(s, 7, 22, 11, 5, 11);
        nozzle(s, sp, 2);
    },
    // 7: striped wasp with a stinger and buzzing wings
    [](Shaper& s, const ShipShape& sp, const ShipColours& c) {
        s.polygon({{6, 4.5f}, {9, 0.5f}, {13, 0.5f}, {11, 4.5f}}, c.trim);
        s.ellipse(8.5f, 6, 6, 2.8f, c.hull);
        s.ellipse(3.5f, 6, 2.5f, 2, c.hull);
        // Brown stripes: yellow and black is the mark of the base killers.
        s.line(7, 4, 7, 8, flat(P::DarkBrown));
        s.line(10, 4, 10, 8, flat(P::DarkBrown));
        s.line(13, 4, 13, 8, flat(P::DarkBrown));
        s.polygon({{0, 6}, {2, 5.5f}, {2, 6.5f}}, flat(P::White));
        s.dot(3, 5, c.light);
        nozzle(s, sp, 1);
    },
    // 8: striker with a hot-tipped missile slung above and below
    [](Shaper& s, const ShipShape& sp, const ShipColours& c) {
        s.polygon({{11, 5}, {14, 1.5f}, {17, 1.5f}, {16, 5.5f}}, c.hull);
        s.polygon({{1, 7}, {5, 5}, {14, 4.5f}, {17, 5.5f}, {17, 9}, {14, 9.5f}, {5, 9}}, c.hull);
        s.rect(6, 2, 7, 2, c.trim);
        s.rect(6, 10, 7, 2, c.trim);
        s.rect(4, 2, 2, 2, c.light);
        s.rect(4, 10, 2, 2, c.light);
        s.dot(9, 4, flat(P::Steel));
        s.dot(9, 9, flat(P::Steel));
        s.rect(5, 6, 3, 1, kGlass);
        nozzle(s, sp, 1);
    },
    // 9: bomber with broad hooked wings and an open bomb bay
    [](Shaper& s, const ShipShape& sp, const ShipColours& c) {
        s.polygon({{6, 6}, {12, 0.5f}, {21, 0.5f}, {19, 6}}, c.trim);
        s.polygon({{6, 12}, {12, 15.5f}, {21, 15.5f}, {19, 11.5f}}, c.trim);
        s.polygon({{1, 9}, {5, 6}, {18, 5}, {21, 7}, {21, 11}, {18, 12.5f}, {5, 12}}, c.hull);
        s.line(9, 1, 11, 1, flat(P::Yellow));
        s.line(9, 15, 11, 15, flat(P::Yellow));
        s.rect(9, 11, 7, 2, ramp::DarkMetal);
        windows(s, 10, 15, 12, 2, c.light);
        s.rect(4, 8, 4, 1, kGlass);
        nozzle(s, sp, 1);
    },
    // 10: destroyer: spiked armour, a deck gun and a twin ram
    [](Shaper& s, const ShipShape& sp, const ShipColours& c) {
        s.polygon({{20, 7.5f}, {25, 0.5f}, {29, 0.5f}, {25, 9}}, c.trim);
        s.polygon({{20, 16.5f}, {25, 19.5f}, {29, 19.5f}, {25, 15}}, c.trim);
        s.polygon({{3, 11}, {6, 8}, {20, 7}, {24, 9}, {24, 15.5f}, {20, 17}, {6, 15}}, c.hull);
        s.polygon({{0, 9}, {6, 8.5f}, {6, 10}}, c.trim);
        s.polygon({{0, 14}, {6, 13}, {6, 14.5f}}, c.trim);
        s.polygon({{6, 8}, {10, 4}, {20, 4}, {22, 7.5f}}, c.trim);
        for (int x = 9; x <= 19; x += 5)
            s.polygon({{float(x), 17}, {float(x) + 2, 19.5f}, {float(x) + 3, 17}}, c.trim);
        s.line(5, 3, 12, 3, ramp::Metal);
        s.disc(14, 3.5f, 2.2f, ramp::DarkMetal);
        windows(s, 8, 19, 11, 3, c.light);
        nozzle(s, sp, 2);
    },
    // 11: capital ship: long armoured hull with a ram, bridge tower, spines, broadside lights,
    // three engines; one hit takes a base
    [](Shaper& s, const ShipShape& sp, const ShipColours& c) {
        s.polygon({{27, 10}, {33, 1}, {38, 1}, {33, 12}}, c.trim);
        s.polygon({{27, 22}, {33, 27}, {38, 27}, {33, 20}}, c.trim);
        s.rect(28, 10, 5, 3, kNozzle);
        s.rect(28, 19, 5, 3, kNozzle);
        s.polygon({{3, 16}, {7, 12}, {28, 10}, {32, 12}, {32, 21}, {28, 23}, {7, 21}}, c.hull);
        s.polygon({{0, 16}, {6, 13}, {6, 19.5f}}, ramp::Metal);
        s.polygon({{10, 10.5f}, {14, 5}, {26, 5}, {28, 10}}, c.trim);
        s.polygon({{8, 21}, {28, 22.5f}, {24, 26}, {12, 26}}, c.trim);
        for (int x = 15; x <= 23; x += 4)
            s.polygon({{float(x), 5.5f}, {float(x) + 1, 2}, {float(x) + 2, 5.5f}}, c.trim);
        s.rect(18, 0, 4, 4, ramp::DarkMetal);
        s.rect(19, 1, 2, 1, kGlass);
        s.line(9, 8, 13, 8, ramp::Metal);
        s.disc(14, 8.5f, 1.6f, ramp::DarkMetal);
        windows(s, 9, 27, 18, 3, c.light);
        baseKillerMark(s, 8, 27, 14, 6, 15);
        s.dot(33, 11, flat(P::Amber));
        s.dot(33, 20, flat(P::Amber));
        nozzle(s, sp, 2);
    },
};

// Weights of 3, 6 and 1 over 10 keep the brightness within 0 to 255, and the hull's shading
// survives as two tones. A colour of 200, 50, 50 gives 95: above 90, so White in the light flash,
// but not above 110, so Pink in the red one.
Rgba flash(Rgba c, bool red) {
    int lum = (c.r * 3 + c.g * 6 + c.b) / 10;
    // This must stay the colour that shipFrame outlines with.
    if (c == col(P::Umber))
        return c;  // the outline keeps the silhouette
    if (red)
        return col(lum > 110 ? P::Peach : P::Pink);
    return col(lum > 90 ? P::White : P::Silver);
}

// Flame bands: long, short, medium; white-hot at the nozzle, cooling to red at the tip.
Canvas flameSheet() {
    const int w = 12, h = 6;
    Canvas c(w, h * 3);
    // Flame length per row for each band; the longest, 11, stays inside the 12-pixel frame.
    const int lengths[3][6] = {{3, 7, 11, 11, 7, 3}, {2, 5, 8, 8, 5, 2}, {3, 6, 10, 9, 6, 2}};
    const P ramp[] = {P::White, P::Yellow, P::Amber, P::Orange, P::Rust};
    for (int b = 0; b < 3; ++b)
        for (int y = 0; y < h; ++y) {
            int len = lengths[b][y];
            for (int x = 0; x < len; ++x) {
                // Spreads five colours over the row: at length 11, columns 0 to 2 give step 0 and
                // column 10 gives 50 / 11 = 4. As x is below len, the step stays within ramp.
                int step = std::min(4, x * 5 / std::max(1, len));
                // The outer rows begin no hotter than Amber: at length 3, steps 0, 1, 3 become 2,
                // 2, 3.
                if (y == 0 || y == h - 1)
                    step = std::max(step, 2);
                c.set(x, b * h + y, ramp[step]);
            }
        }
    return c;
}

}  // namespace

// The caller must keep type between 0 and kShipTypes - 1. The reference points into a constant
// table and stays valid for the whole run.
const ShipShape& shipShape(int type) {
    return kShips[type];
}

Canvas shipFrame(int type) {
    const ShipShape& sp = kShips[type];
    Shaper s(sp.w, sp.h);
    kDesigns[type](s, sp, kColours[type]);
    Canvas c = s.shade();
    c.outline(P::Umber);
    return c;
}

void buildShips(AssetSet& set) {
    for (int t = 0; t < kShipTypes; ++t) {
        const ShipShape& sp = kShips[t];
        Canvas frame = shipFrame(t);
        // Readers take a third of the height as one frame, so the bands must be equal: type 11 is
        // 40x84 with bands at rows 0, 28 and 56.
        Canvas sheet(sp.w, sp.h * 3);
        sheet.blit(frame, 0, 0);
        for (int band = 1; band <= 2; ++band) {
            // Each flash starts from a fresh copy of the plain frame; recolouring the previous
            // band would lose the hull's own brightness.
            Canvas f = frame;
            f.recolour([band](Rgba c) { return flash(c, band == 2); });
            sheet.blit(f, 0, sp.h * band);
        }
        auto& a = set.add("enemies/ship_" + std::to_string(t + 1) + ".png", sheet, Layout::Bands3);
        a.note = "enemy type " + std::to_string(t) + ", facing left";
    }
    set.add("ship_flame.png", flameSheet(), Layout::Bands3).note =
        "engine flame, trails to the right of the flame point";
}

}  // namespace ag
