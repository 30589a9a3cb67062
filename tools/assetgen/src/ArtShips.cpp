/*
 * Draws the twelve enemy hulls and the engine flame and adds them as sheets of three equal bands.
 * For each type, buildShips calls shipFrame, which passes a Shaper of the size in kShips to the
 * matching entry of kDesigns, then shades and outlines the result; flash recolours copies of that
 * frame for the other two bands. The type number ties both tables and the file name together, with
 * files numbered from 1. buildShips has to run before buildScreens in ArtScreens.cpp, which cuts
 * hulls and flame out of these sheets.
 */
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
const Ramp kLight = flat(P::Hot);
const Ramp kNozzle = ramp::DarkMetal;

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

using Design = std::function<void(Shaper&, const ShipShape&)>;

// One design per type. Hulls point left; coordinates are in frame pixels with a one-pixel
// margin left for the outline.
const Design kDesigns[kShipTypes] = {
    // 0: dart
    [](Shaper& s, const ShipShape& sp) {
        // Fins go first so that the hull covers their roots; the other designs keep this order
        // too. The hull reaches past the flame point at column 12, so nozzle cuts a notch into its
        // rear at rows 3 to 5.
        s.polygon({{7, 3}, {10, 1}, {13, 1}, {12, 3.5f}}, ramp::Crimson);
        s.polygon({{6, 6}, {10, 9}, {13, 9}, {12, 6}}, ramp::Crimson);
        s.polygon({{1, 4.5f}, {5, 2.5f}, {11, 2}, {13, 3}, {13, 6}, {11, 7}, {5, 6.5f}}, ramp::Red);
        s.rect(5, 3, 3, 1, kGlass);
        nozzle(s, sp, 1);
    },
    // 1: scout with a tall tail fin
    [](Shaper& s, const ShipShape& sp) {
        s.polygon({{8, 4}, {12, 1}, {16, 1}, {14, 4.5f}}, ramp::Rust);
        s.polygon({{1, 6}, {4, 4}, {13, 3.5f}, {15, 4.5f}, {15, 8}, {13, 9}, {4, 8}}, ramp::Orange);
        s.rect(4, 5, 3, 1, kGlass);
        s.dot(2, 6, kLight);
        nozzle(s, sp, 1);
    },
    // 2: raider with a forward prong and a low wing
    [](Shaper& s, const ShipShape& sp) {
        s.polygon({{2, 3.5f}, {8, 1.5f}, {15, 1.5f}, {15, 4}, {7, 5}}, ramp::Crimson);
        s.polygon({{6, 9}, {12, 11}, {19, 11}, {16, 8.5f}}, ramp::Crimson);
        s.polygon({{1, 7}, {4, 5}, {16, 4.5f}, {18, 5.5f}, {18, 9}, {16, 10}, {4, 9}}, ramp::Red);
        s.rect(8, 6, 4, 1, kGlass);
        s.dot(3, 2, kLight);
        nozzle(s, sp, 1);
    },
    // 3: needle, small and fast
    [](Shaper& s, const ShipShape& sp) {
        s.polygon({{6, 5}, {10, 1.5f}, {13, 1.5f}, {11, 5}}, ramp::Plum);
        s.polygon({{6, 7}, {10, 9}, {13, 9}, {11, 7}}, ramp::Plum);
        s.polygon({{0.5f, 6}, {5, 4.5f}, {10, 4.5f}, {12, 5}, {12, 7.5f}, {10, 8}, {5, 7.5f}},
                  ramp::Magenta);
        s.rect(4, 5, 2, 1, kGlass);
        nozzle(s, sp, 1);
    },
    // 4: armoured gunship: a wedge of plates, twin nose guns, engine pods above and below
    [](Shaper& s, const ShipShape& sp) {
        // The pods take rows 2 to 4 and 11 to 13, clear of rows 6 to 10 that nozzle cuts, so they
        // can stretch past the flame point at column 18. Wings and hull then cover their fronts.
        s.rect(17, 2, 6, 3, kNozzle);
        s.rect(17, 11, 6, 3, kNozzle);
        s.polygon({{6, 4.5f}, {12, 1.5f}, {19, 1.5f}, {18, 5}}, ramp::Brown);
        s.polygon({{6, 11.5f}, {12, 14.5f}, {19, 14.5f}, {18, 11}}, ramp::Brown);
        s.polygon({{1, 8}, {8, 4}, {17, 3.5f}, {20, 5.5f}, {20, 10.5f}, {17, 12.5f}, {8, 12}},
                  ramp::Rust);
        s.line(0, 6, 6, 6, ramp::Metal);
        s.line(0, 10, 6, 10, ramp::Metal);
        s.rect(8, 7, 4, 2, kGlass);
        s.dot(22, 3, flat(P::Amber));
        s.dot(22, 12, flat(P::Amber));
        nozzle(s, sp, 2);
    },
    // 5: interceptor with forward-swept wings
    [](Shaper& s, const ShipShape& sp) {
        // The wing tip at columns 4 to 8 lies nearer the nose than the root at 9 to 16, which
        // gives the forward sweep.
        s.polygon({{9, 5.5f}, {4, 1}, {8, 1}, {16, 5.5f}}, ramp::Plum);
        s.polygon({{9, 8.5f}, {5, 11}, {9, 11}, {16, 8.5f}}, ramp::Plum);
        s.polygon({{1, 7}, {5, 5.5f}, {15, 5}, {17, 6}, {17, 9}, {15, 9.5f}, {5, 8.5f}},
                  ramp::Magenta);
        s.rect(5, 6, 3, 1, kGlass);
        s.dot(5, 2, kLight);
        nozzle(s, sp, 1);
    },
    // 6: cruiser with a deck tower and twin tail fins
    [](Shaper& s, const ShipShape& sp) {
        // The fins end above row 10 and begin again at row 16, so the cut at rows 11 to 15 leaves
        // them whole.
        s.polygon({{22, 8}, {27, 2}, {31, 2}, {27, 10}}, ramp::Crimson);
        s.polygon({{22, 17}, {27, 21}, {31, 21}, {27, 16}}, ramp::Crimson);
        s.polygon({{1, 12}, {6, 8.5f}, {22, 7.5f}, {26, 9}, {26, 17}, {22, 18.5f}, {6, 17}},
                  ramp::Plum);
        s.polygon({{8, 8.5f}, {12, 4}, {21, 4}, {23, 8}}, ramp::Crimson);
        s.polygon({{9, 17}, {22, 18}, {19, 20.5f}, {11, 20.5f}}, ramp::Crimson);
        s.rect(14, 1, 4, 4, ramp::DarkMetal);
        s.dot(15, 2, kGlass);
        windows(s, 7, 21, 12, 3, kGlass);
        s.dot(2, 12, kLight);
        nozzle(s, sp, 2);
    },
    // 7: striped wasp with a stinger
    [](Shaper& s, const ShipShape& sp) {
        s.polygon({{6, 4.5f}, {9, 1}, {13, 1}, {11, 4.5f}}, ramp::Metal);
        s.ellipse(8.5f, 6, 6, 2.8f, ramp::Orange);
        s.ellipse(3.5f, 6, 2.5f, 2, ramp::Gold);
        // The stripes must follow the ellipses or the body would cover them.
        s.line(7, 4, 7, 8, flat(P::Rust));
        s.line(10, 4, 10, 8, flat(P::Rust));
        s.polygon({{0, 6}, {2, 5.5f}, {2, 6.5f}}, flat(P::Yellow));
        s.dot(3, 5, kLight);
        nozzle(s, sp, 1);
    },
    // 8: striker with a missile slung above and below
    [](Shaper& s, const ShipShape& sp) {
        s.polygon({{11, 5}, {14, 1.5f}, {17, 1.5f}, {16, 5.5f}}, ramp::Magenta);
        s.polygon({{1, 7}, {5, 5}, {14, 4.5f}, {17, 5.5f}, {17, 9}, {14, 9.5f}, {5, 9}},
                  ramp::Plum);
        s.rect(6, 2, 7, 2, ramp::Metal);
        s.rect(6, 10, 7, 2, ramp::Metal);
        s.dot(5, 2, kLight);
        s.dot(5, 3, kLight);
        s.dot(5, 10, kLight);
        s.dot(5, 11, kLight);
        // These dots fill rows 4 and 9, the gaps between hull and missiles, so the missiles do not
        // float free.
        s.dot(9, 4, flat(P::Steel));
        s.dot(9, 9, flat(P::Steel));
        s.rect(5, 6, 3, 1, kGlass);
        nozzle(s, sp, 1);
    },
    // 9: bomber with broad wings and a bomb bay
    [](Shaper& s, const ShipShape& sp) {
        s.polygon({{8, 6}, {14, 1}, {21, 1}, {19, 6}}, ramp::Crimson);
        s.polygon({{8, 12}, {14, 15}, {21, 15}, {19, 11.5f}}, ramp::Crimson);
        s.polygon({{1, 9}, {5, 6}, {18, 5}, {21, 7}, {21, 11}, {18, 12.5f}, {5, 12}}, ramp::Red);
        // The bay lies on rows 11 and 12, just below the ring on rows 8 to 10.
        s.rect(9, 11, 7, 2, ramp::DarkMetal);
        s.rect(4, 8, 4, 1, kGlass);
        s.dot(16, 2, kLight);
        nozzle(s, sp, 1);
    },
    // 10: destroyer with a deck gun
    [](Shaper& s, const ShipShape& sp) {
        s.polygon({{20, 7.5f}, {25, 1.5f}, {29, 1.5f}, {25, 9}}, ramp::Plum);
        s.polygon({{20, 16.5f}, {25, 19}, {29, 19}, {25, 15}}, ramp::Plum);
        s.polygon({{1, 11}, {4, 8}, {20, 7}, {24, 9}, {24, 15.5f}, {20, 17}, {4, 15}},
                  ramp::Crimson);
        s.polygon({{6, 8}, {10, 4}, {20, 4}, {22, 7.5f}}, ramp::Plum);
        // The barrel comes before the disc, which covers its inner end.
        s.line(7, 3, 12, 3, ramp::Metal);
        s.disc(14, 3.5f, 2.2f, ramp::DarkMetal);
        windows(s, 6, 19, 11, 3, kGlass);
        s.dot(2, 11, kLight);
        nozzle(s, sp, 2);
    },
    // 11: capital ship: long armoured hull, bridge tower, broadside lights, three engines
    [](Shaper& s, const ShipShape& sp) {
        s.polygon({{27, 10}, {33, 2}, {38, 2}, {33, 12}}, ramp::Crimson);
        s.polygon({{27, 22}, {33, 26}, {38, 26}, {33, 20}}, ramp::Crimson);
        // The outer engines lie on rows 10 to 12 and 19 to 21. nozzle adds the third between them
        // on rows 14 to 18, where the flame leaves.
        s.rect(28, 10, 5, 3, kNozzle);
        s.rect(28, 19, 5, 3, kNozzle);
        s.polygon({{1, 16}, {5, 12}, {28, 10}, {32, 12}, {32, 21}, {28, 23}, {5, 21}}, ramp::Plum);
        s.polygon({{0.5f, 16}, {8, 13}, {8, 19.5f}}, ramp::Crimson);
        s.polygon({{10, 10.5f}, {14, 5}, {26, 5}, {28, 10}}, ramp::Crimson);
        s.polygon({{8, 21}, {28, 22.5f}, {24, 26}, {12, 26}}, ramp::Crimson);
        s.rect(18, 1, 6, 5, ramp::DarkMetal);
        s.rect(19, 2, 4, 1, kGlass);
        s.line(9, 8, 13, 8, ramp::Metal);
        s.disc(14, 8.5f, 1.6f, ramp::DarkMetal);
        // Two rows of seven windows, shifted by one column; both end before the ring at column 28.
        windows(s, 8, 26, 15, 3, kGlass);
        windows(s, 9, 27, 18, 3, kGlass);
        s.dot(2, 16, kLight);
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
    kDesigns[type](s, sp);
    // The outline needs the finished silhouette, including the notch cut by nozzle, so it follows
    // shading.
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
