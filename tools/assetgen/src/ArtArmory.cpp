/*
 * Draws the turret heads, platform, barrels, shots and smoke pixel by pixel and adds them to the
 * asset set as sheets with their frames side by side. Heads and barrels get three frames of one
 * size, the bolts, balls and rockets two. buildArmory has to fill the set before turretPicture is
 * called, since that function finds the finished sheets by path and crops their first frame. The
 * paths in kHeads and kCannons must therefore stay equal to the ones buildArmory puts together.
 */
#include <cmath>
#include <string>

#include "Art.h"

namespace ag {
namespace {

// Frame 0 rests, frame 1 is the shot (brightest), frame 2 cools down.
constexpr int kRest = 0, kShot = 1;

// Calls the callback once per frame and places frame f at x = f * fw. The callers take fw and fh
// from frame 0 alone, so a picture's size may depend on its level but not on its frame.
Canvas frames3(int fw, int fh, const std::function<Canvas(int)>& frame) {
    Canvas sheet(fw * 3, fh);
    for (int f = 0; f < 3; ++f)
        sheet.blit(frame(f), f * fw, 0);
    return sheet;
}

// Anything that is neither rest nor shot counts as cooling: mostly white still, with cyan coming
// back at one end of the ramp.
Ramp lensRamp(int frame) {
    return frame == kShot   ? flat(P::White)
           : frame == kRest ? ramp::Cyan
                            : Ramp{P::White, P::White, P::Cyan};
}

// Laser heads: slim and tall with one lens on top; plating at level 2, a second colour and
// lights at level 3.
Canvas laserHead(int level, int frame) {
    // 14x12, 16x13 and 18x14 for levels 1 to 3. The width stays even, so cx is a whole number and
    // int(cx) loses nothing.
    const int w = 12 + 2 * level, h = 11 + level;
    Shaper s(w, h);
    float cx = w / 2.0f;
    if (level >= 2) {
        // The outer foot is at cx - 4 - level, which is x = 2 at both levels (8 - 6 and 9 - 7).
        // The plating thus grows with the canvas and keeps its margin at the side.
        s.polygon({{cx - 6 - level + 2, float(h)}, {cx - 5, 5}, {cx - 3, 5}, {cx - 3, float(h)}},
                  level == 3 ? ramp::Blue : ramp::DarkMetal);
        s.polygon({{cx + 3, float(h)}, {cx + 3, 5}, {cx + 5, 5}, {cx + 6 + level - 2, float(h)}},
                  level == 3 ? ramp::Blue : ramp::DarkMetal);
    }
    s.polygon({{cx - 4, float(h)}, {cx - 3, 3}, {cx + 3, 3}, {cx + 4, float(h)}}, ramp::Metal);
    s.rect(int(cx) - 2, h - 5, 4, 1, ramp::Hull);
    s.disc(cx, 4, 2.6f, ramp::Hull);
    s.disc(cx, 4, 1.6f, lensRamp(frame));
    if (level == 3) {
        s.dot(int(cx) - 5, 6, flat(frame == kShot ? P::White : P::Yellow));
        s.dot(int(cx) + 4, 6, flat(frame == kShot ? P::White : P::Yellow));
    }
    Canvas c = s.shade();
    c.outline(P::Night);
    // Set after the outline, so the spark on the top row gets no dark rim of its own.
    if (frame == kShot)
        c.set(int(cx), 0, P::White);
    return c;
}

// Plasma heads: a squat dome with a glowing core; a band of armour at level 2; coils and lights
// at level 3.
Canvas plasmaHead(int level, int frame) {
    const int w = 18 + 2 * level, h = 9 + level + (level == 3 ? 1 : 0);
    Shaper s(w, h);
    float cx = w / 2.0f;
    // The centre lies on the bottom edge, so only the upper half of the ellipse falls inside the
    // canvas and makes the dome. Radii one short of the canvas leave a pixel for the outline.
    s.ellipse(cx, float(h), cx - 1, h - 1.0f, level == 3 ? ramp::Hull : ramp::DarkMetal);
    if (level >= 2)
        s.rect(1, h - 3, w - 2, 2, level == 3 ? ramp::Green : ramp::Metal);
    Ramp core = frame == kShot   ? flat(P::White)
                : frame == kRest ? ramp::Green
                                 : Ramp{P::White, P::Green, P::Forest};
    // The dark disc is one pixel larger in radius than the core at every level (3.6 against 2.6 at
    // level 1), which leaves a ring around the glow.
    s.disc(cx, h - 4.5f, 3.2f + 0.4f * level, ramp::Night);
    s.disc(cx, h - 4.5f, 2.2f + 0.4f * level, core);
    if (frame != kRest)
        s.dot(int(cx), h - 5, flat(P::White));
    if (level == 3) {
        s.dot(3, h - 4, flat(P::Yellow));
        s.dot(w - 4, h - 4, flat(P::Yellow));
    }
    Canvas c = s.shade();
    c.outline(P::Night);
    return c;
}

// Rocket heads: a boxy launcher whose pods show their warheads; more pods with level.
Canvas rocketHead(int level, int frame) {
    // Two, three or four pods, each 3 px wide with a 1 px gap. The canvas widths 14, 18 and 24
    // give a first pod at x0 = 3, 3 and 4.
    const int pods = level + 1;
    const int w = 6 + pods * 4 + (level == 3 ? 2 : 0), h = 11 + level;
    Shaper s(w, h);
    s.rect(1, 5, w - 2, h - 5, level == 1 ? ramp::DarkMetal : ramp::Metal);
    if (level >= 2)
        s.rect(1, h - 3, w - 2, 2, level == 3 ? ramp::Orange : ramp::DarkMetal);
    int x0 = (w - pods * 4) / 2;
    for (int i = 0; i < pods; ++i) {
        int x = x0 + i * 4;
        s.rect(x, 2, 3, 6, ramp::Hull);
        // The shot empties the leftmost pod and the cool-down the rightmost, so in each of these
        // frames one pod lacks its warhead. At rest all are loaded.
        bool fired = frame != kRest && i == (frame == kShot ? 0 : pods - 1);
        if (!fired) {
            s.rect(x, 1, 3, 2, ramp::Red);
            s.dot(x + 1, 0, flat(P::Pink));
        } else {
            s.rect(x, 2, 3, 2, flat(frame == kShot ? P::Amber : P::Steel));
        }
    }
    if (level == 3) {
        s.dot(2, 6, flat(P::Cyan));
        s.dot(w - 3, 6, flat(P::Cyan));
    }
    Canvas c = s.shade();
    c.outline(P::Night);
    return c;
}

// Barrels point up from their bottom centre. Two clear rows on top leave room for the muzzle
// flash; shooting pulls the barrel down two pixels, cooling down one.
Canvas cannon(bool plasma, int level, int frame) {
    const int w = (plasma || level == 3) ? 6 : 4;
    const int h = plasma ? (level == 3 ? 14 : 12) : 14;
    Shaper s(w, h);
    // Top is row 2 at rest, 4 on the shot and 3 while cooling. The height h - top keeps the foot
    // on the last row, so the recoil shortens the barrel instead of lifting it off the head.
    int top = 2 + (frame == kShot ? 2 : frame == 2 ? 1 : 0);
    float cx = w / 2.0f;
    if (plasma) {
        s.rect(1, top, w - 2, h - top, ramp::DarkMetal);
        // At rest this gives two coils at level 1 (rows 3 and 7) and three at levels 2 and 3 (rows
        // 3, 6 and 9).
        for (int y = top + 1; y < h - 2; y += (level == 1 ? 4 : 3))
            s.rect(0, y, w, 1, level == 3 ? ramp::Green : ramp::Metal);
        s.rect(1, top, w - 2, 1, frame == kShot ? flat(P::White) : ramp::Green);
    } else {
        // The comparison counts as 0 or 1: the barrel is 2 px wide at levels 1 and 2, and 4 px at
        // level 3, where it also starts one pixel further left.
        s.rect(int(cx) - 1 - (level == 3), top, 2 + 2 * (level == 3), h - top, ramp::Metal);
        if (level >= 2)
            s.rect(int(cx) - 1, top + 1, 1, h - top - 3, flat(P::Cyan));
        if (level == 3)
            s.rect(0, top, w, 2, ramp::Blue);
        s.rect(int(cx) - 1, top, 2, 1, frame == kShot ? flat(P::White) : flat(P::Cyan));
    }
    Canvas c = s.shade();
    if (frame == kShot) {
        P glow = plasma ? P::Green : P::Cyan;
        // With top at 4 the flash fills rows 2 and 3 and its tip reaches row 1, so it fits the
        // canvas. A smaller recoil or fewer clear rows would cut it off. It is painted after
        // shading to keep its plain colours.
        c.rect(int(cx) - 1, top - 2, 2, 2, P::White);
        c.set(int(cx) - 2, top - 1, glow);
        c.set(int(cx) + 1, top - 1, glow);
        c.set(int(cx) - 1, top - 3, glow);
    } else if (frame == 2) {
        c.set(int(cx) - 1, top - 1, plasma ? P::Green : P::Cyan);
    }
    return c;
}

// turretPicture derives the heights of the head and the barrels from this picture's height, so
// changing it moves them too.
Canvas platform() {
    const int w = 30, h = 8;
    Shaper s(w, h);
    s.polygon({{0, 3}, {3, 0}, {27, 0}, {30, 3}, {30, 8}, {0, 8}}, ramp::DarkMetal);
    s.rect(2, 1, 26, 2, ramp::Metal);
    s.rect(3, 5, 24, 1, ramp::Hull);
    s.dot(2, 5, flat(P::Cyan));
    s.dot(27, 5, flat(P::Cyan));
    return s.shade();
}

// Shots point up. The second frame swaps the bright core so the shot shimmers.
Canvas laserShot(int level, int frame) {
    // Indexed by level - 1, so level must be 1 to 5.
    static const int kW[] = {2, 2, 4, 2, 4}, kH[] = {6, 8, 10, 10, 12};
    int w = kW[level - 1], h = kH[level - 1];
    Canvas c(w, h);
    P core = frame == 0 ? P::White : P::Cyan, edge = frame == 0 ? P::Cyan : P::Sky;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // A 2 px bolt has its core zigzag between the columns, and the frame number flips the
            // side: row 0 has it at x = 0 in frame 0 and at x = 1 in frame 1. A 4 px bolt keeps
            // its core in the two middle columns.
            bool inner = w == 2 ? x == (y + frame) % 2 : (x == 1 || x == 2);
            c.set(x, y, inner ? core : edge);
        }
    // Rounds off the tail. In a 2 px bolt these corners are the whole last row, so level 1 shows
    // five of its six rows.
    c.set(0, h - 1, kClear);
    c.set(w - 1, h - 1, kClear);
    if (level >= 4)
        c.rect(0, 0, w, 1, P::White);
    return c;
}

// Four discs, each painted over the larger one before it. From level 4 the two outer colours, cyan
// and green, trade places between the frames; below that only the rim changes, from dark to bright
// green.
Canvas plasmaShot(int level, int frame) {
    static const int kD[] = {6, 8, 10, 8, 10};
    int d = kD[level - 1];
    Canvas c(d, d);
    float r = d / 2.0f;
    P rim = level >= 4 ? P::Cyan : P::Forest;
    c.disc(r, r, r, frame == 0 ? rim : P::Green);
    c.disc(r, r, r - 1.2f, frame == 0 ? P::Green : (level >= 4 ? P::Cyan : P::Green));
    c.disc(r, r, r - 2.4f, level >= 4 ? P::Yellow : P::Cream);
    // The highlight sits half a pixel up and left. The lower limit is needed for small balls: at
    // level 1, r is 3 and r - 3.5 would be negative.
    c.disc(r - 0.5f, r - 0.5f, std::max(0.8f, r - 3.5f), P::White);
    return c;
}

// Takes levels 1 to 3 only, the length of the tables below.
Canvas rocketShot(int level, int frame) {
    static const int kW[] = {4, 4, 6}, kH[] = {10, 12, 14};
    int w = kW[level - 1], h = kH[level - 1];
    Canvas c(w, h);
    int bodyX = w == 4 ? 1 : 1, bodyW = w - 2;
    c.rect(bodyX, 2, bodyW, h - 6, level == 3 ? P::Silver : P::Grey);
    c.rect(bodyX, 1, bodyW, 2, P::Red);
    // Centres the tip on the body: 1 px at x = 2 on the 2 px body, 2 px from x = 2 on the 4 px
    // one.
    c.rect(bodyX + bodyW / 2 - (bodyW > 2 ? 1 : 0), 0, bodyW > 2 ? 2 : 1, 1, P::Red);
    c.rect(0, h - 6, 1, 3, P::Steel);
    c.rect(w - 1, h - 6, 1, 3, P::Steel);
    // The flame starts at row h - 3 and reaches the last row in frame 0 but stops one row short in
    // frame 1, which makes it flicker.
    int flame = frame == 0 ? 3 : 2;
    c.rect(bodyX, h - 4, bodyW, 1, P::Steel);
    c.rect(bodyX, h - 3, bodyW, std::min(flame, 3), P::Amber);
    c.rect(bodyX + (bodyW > 2 ? 1 : 0), h - 3, bodyW > 2 ? bodyW - 2 : 1, 1, P::White);
    if (frame == 1)
        c.set(bodyX, h - 1, kClear);
    return c;
}

Canvas smoke() {
    Canvas sheet(18, 6);
    // Three discs per frame as x, y and radius. Each stays inside its 6x6 cell, so no puff touches
    // its neighbour in the sheet.
    const float shapes[3][3][3] = {{{3, 3, 2.6f}, {2, 2.5f, 1.5f}, {4, 2.5f, 1.2f}},
                                   {{3, 3.2f, 2.4f}, {3.8f, 2, 1.6f}, {2, 3.5f, 1.3f}},
                                   {{3, 3, 2.2f}, {2.2f, 2.2f, 1.6f}, {3.6f, 3.8f, 1.6f}}};
    for (int f = 0; f < 3; ++f) {
        Canvas c(6, 6);
        c.disc(shapes[f][0][0], shapes[f][0][1], shapes[f][0][2], P::Grey);
        c.disc(shapes[f][1][0], shapes[f][1][1], shapes[f][1][2], P::Silver);
        c.disc(shapes[f][2][0], shapes[f][2][1], shapes[f][2][2], P::Steel);
        sheet.blit(c, f * 6, 0);
    }
    return sheet;
}

// Barrel i is centred x0 + i * step pixels from the turret's middle. The level 5 laser, with 3, -4
// and 4, has barrels at -4, 0 and 4. Without a sprite the other fields are not read.
struct CannonRow {
    const char* sprite;  // nullptr: invisible cannons
    int count, x0, step;
    float plasmaY;  // fraction of the turret height, plasma only
};
// Per type (laser, plasma, rocket) and level, how the battery is laid out.
const char* kHeads[3][5] = {{"turrets/laser_1.png", "turrets/laser_2.png", "turrets/laser_3.png",
                             "turrets/laser_1.png", "turrets/laser_2.png"},
                            {"turrets/plasma_1.png", "turrets/plasma_2.png", "turrets/plasma_3.png",
                             "turrets/plasma_1.png", "turrets/plasma_2.png"},
                            {"turrets/rocket_1.png", "turrets/rocket_2.png", "turrets/rocket_3.png",
                             "turrets/rocket_2.png", "turrets/rocket_3.png"}};
// Rows are type - 1 and columns level - 1, as in kHeads. Levels 4 and 5 reuse sheets of lower
// levels and differ by their number of barrels.
const CannonRow kCannons[3][5] = {{{"cannons/laser_gun_1.png", 1, 0, 0, 0},
                                   {"cannons/laser_gun_2.png", 1, 0, 0, 0},
                                   {"cannons/laser_gun_3.png", 1, 0, 0, 0},
                                   {"cannons/laser_gun_1.png", 2, -3, 6, 0},
                                   {"cannons/laser_gun_2.png", 3, -4, 4, 0}},
                                  {{"cannons/plasma_gun_1.png", 1, 0, 0, 0.2f},
                                   {"cannons/plasma_gun_2.png", 1, 0, 0, 0.25f},
                                   {"cannons/plasma_gun_3.png", 1, 0, 0, 0.15f},
                                   {"cannons/plasma_gun_1.png", 2, -4, 8, 0.25f},
                                   {"cannons/plasma_gun_2.png", 2, -4, 8, 0.25f}},
                                  {{nullptr, 1, 0, 0, 0},
                                   {nullptr, 1, 0, 0, 0},
                                   {nullptr, 1, 0, 0, 0},
                                   {"cannons/plasma_gun_1.png", 3, -3, 3, 0},
                                   {"cannons/plasma_gun_2.png", 2, -3, 6, 0}}};

}  // namespace

// Type runs from 1 to 3 and level from 1 to 5; both index the tables unchecked. The parts are
// painted from back to front, barrels, head, then platform, so each covers the foot of the one
// behind it.
TurretPicture turretPicture(const AssetSet& set, int type, int level) {
    const Canvas& plat = set.image("turrets/platform_1.png").img;
    const Canvas& headSheet = set.image(kHeads[type - 1][level - 1]).img;
    Canvas head = headSheet.crop(0, 0, headSheet.w() / 3, headSheet.h());
    const CannonRow& row = kCannons[type - 1][level - 1];
    const int W = 34, H = 48, ox = W / 2, base = H - 1;
    Canvas c(W, H);
    // Heights above the platform's base, as the turret stacks its parts.
    float topping = plat.h() * 0.7f;
    // With the 8 px platform, topping is 5.6 and battery usually 10. A level 1 laser then has its
    // head end above row 42 and its barrel above row 38, behind the 12 px head. The level 3 plasma
    // battery stands higher, at 16.8.
    float battery = topping + plat.h() * (type == 2 && level == 3 ? 1.4f : 0.55f);
    if (row.sprite) {
        const Canvas& cs = set.image(row.sprite).img;
        Canvas barrel = cs.crop(0, 0, cs.w() / 3, cs.h());
        // Zero for lasers and rockets, whose plasmaY is 0.
        float lift = row.plasmaY * (plat.h() + head.h());
        for (int i = 0; i < row.count; ++i) {
            int x = ox + row.x0 + i * row.step - barrel.w() / 2;
            c.blit(barrel, x, int(std::lround(base + 1 - battery - lift)) - barrel.h());
        }
    }
    c.blit(head, ox - head.w() / 2, int(std::lround(base + 1 - topping)) - head.h());
    c.blit(plat, ox - plat.w() / 2, base + 1 - plat.h());
    // The origin's y is one past the last row (48), the lower edge of the platform rather than its
    // bottom pixel.
    return {c, ox, base + 1};
}

void buildArmory(AssetSet& set) {
    const char* families[] = {"laser", "plasma", "rocket"};
    // The family order matches the type order of kHeads and kCannons, shifted by one: family 0 is
    // type 1.
    for (int fam = 0; fam < 3; ++fam)
        for (int level = 1; level <= 3; ++level) {
            auto make = [&](int f) {
                return fam == 0   ? laserHead(level, f)
                       : fam == 1 ? plasmaHead(level, f)
                                  : rocketHead(level, f);
            };
            // Built only for its size; frames3 draws frame 0 again.
            Canvas probe = make(0);
            auto& a = set.add(
                "turrets/" + std::string(families[fam]) + "_" + std::to_string(level) + ".png",
                frames3(probe.w(), probe.h(), make), Layout::Frames3);
            a.note = std::string(families[fam]) + " head, rest / shot / cool-down";
        }
    set.add("turrets/platform_1.png", platform()).note = "turret and slot platform";
    auto& radius = set.add("turrets/turret_radius.png", Canvas(1, 1, col(P::Cyan)));
    radius.drawn = false;

    for (int plasma = 0; plasma <= 1; ++plasma)
        for (int level = 1; level <= 3; ++level) {
            auto make = [&](int f) { return cannon(plasma, level, f); };
            Canvas probe = make(0);
            auto& a = set.add(std::string("cannons/") + (plasma ? "plasma" : "laser") + "_gun_" +
                                  std::to_string(level) + ".png",
                              frames3(probe.w(), probe.h(), make), Layout::Frames3);
            a.note = "barrel pointing up from its bottom centre";
        }

    // The sheet is sized from the first frame alone, so both must have the same size.
    auto frames2 = [](Canvas a, Canvas b) {
        Canvas s(a.w() * 2, a.h());
        s.blit(a, 0, 0);
        s.blit(b, a.w(), 0);
        return s;
    };
    for (int level = 1; level <= 5; ++level) {
        set.add("projectiles/laser_" + std::to_string(level) + ".png",
                frames2(laserShot(level, 0), laserShot(level, 1)), Layout::Frames2)
            .note = "laser bolt, points up";
        set.add("projectiles/plasma_ball_" + std::to_string(level) + ".png",
                frames2(plasmaShot(level, 0), plasmaShot(level, 1)), Layout::Frames2)
            .note = "plasma ball";
    }
    for (int level = 1; level <= 3; ++level)
        set.add("projectiles/rocket_" + std::to_string(level) + ".png",
                frames2(rocketShot(level, 0), rocketShot(level, 1)), Layout::Frames2)
            .note = "rocket, nose up";
    // Already a sheet of three frames, so it does not pass through frames3.
    set.add("trace_smoke.png", smoke(), Layout::Frames3).note = "rocket smoke puffs";
}

}  // namespace ag
