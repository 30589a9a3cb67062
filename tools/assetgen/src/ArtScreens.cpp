#include <stdexcept>
#include <string>

#include "Art.h"
#include "Font.h"

namespace ag {
namespace {

Canvas wordTitle(const std::string& text, int scale, P ink, P shade) {
    // The text starts one scale unit in from the top left, and the three extra units leave two at
    // the right and bottom for the shadow and outline. At scale 4 the canvas is 44 pixels high and
    // the light band covers rows 4 to 11, the top two font rows.
    Canvas c(textWidth(text, scale) + 3 * scale, 8 * scale + 3 * scale);
    TextStyle st;
    st.scale = scale;
    st.ink = ink;
    st.shadow = true;
    st.shade = shade;
    drawText(c, scale, scale, text, st);
    // A light band across the upper rows of the letters reads as polished metal.
    for (int y = scale; y < scale + 2 * scale; ++y)
        for (int x = 0; x < c.w(); ++x)
            if (c.at(x, y) == col(ink))
                c.set(x, y, P::White);
    c.outline(P::Night);
    return c;
}

// Joins the largest ship to its engine flame at frame size and enlarges the result once, so both
// keep the same pixel grid. Only the top third of each sheet is used, since a sheet stacks three
// bands and the first is the normal picture.
Canvas mothership(const AssetSet& set) {
    const Canvas& sheet = set.image("enemies/ship_12.png").img;
    Canvas hull = sheet.crop(0, 0, sheet.w(), sheet.h() / 3);
    const Canvas& flames = set.image("ship_flame.png").img;
    Canvas flame = flames.crop(0, 0, flames.w(), flames.h() / 3);
    // Shape indexes start at 0 but file names at 1, so shape 11 belongs to ship_12.png; the two
    // must change together.
    const ShipShape& sp = shipShape(11);
    Canvas small(hull.w() + flame.w(), hull.h());
    int fx = int(sp.fx * sp.w), fy = int(sp.fy * sp.h);
    // The flame goes down before the hull so that the hull's pixels lie over it. fx is where the
    // flame starts and fy its middle row, hence the shift up by half the flame's height.
    small.blit(flame, fx, fy - flame.h() / 2);
    small.blit(hull, 0, 0);
    return small.scaled(4);
}

Canvas fleet(const AssetSet& set) {
    const int w = 640, h = 150;
    Canvas c(w, h);
    struct Place {
        int type, x, y, scale;
    };
    // Escorts flank the mothership and trail below it; the middle top stays clear for it.
    const Place places[] = {{6, 30, 10, 2},   {9, 110, 50, 2},  {4, 40, 80, 2},   {10, 500, 8, 2},
                            {8, 560, 60, 2},  {5, 470, 96, 2},  {0, 200, 110, 2}, {1, 260, 124, 2},
                            {3, 380, 116, 2}, {2, 320, 100, 2}, {7, 150, 14, 2},  {7, 440, 40, 2}};
    for (auto& p : places) {
        // Types count from 0 and files from 1, so type 6 loads ship_7.png. Places are drawn in
        // list order, so a later ship covers an earlier one where they overlap.
        const Canvas& sheet = set.image("enemies/ship_" + std::to_string(p.type + 1) + ".png").img;
        c.blit(sheet.crop(0, 0, sheet.w(), sheet.h() / 3).scaled(p.scale), p.x, p.y);
    }
    return c;
}

Canvas turretRow(const AssetSet& set) {
    const int w = 480, h = 140, ground = 100;
    Canvas c(w, h);
    const Canvas& strip = set.image("base/base_part_2_1.png").img;
    const Canvas& gap = set.image("base/base_part_2_2.png").img;
    // One step is a 37-pixel mount plus a 17-pixel gap at double size, or 108 pixels. The steps
    // start at 0, 108, 216, 324 and 432, and the last runs to 540, so the canvas edge cuts it at
    // 480.
    for (int x = 0; x < w; x += 2 * (37 + 17)) {
        c.blitRegion(strip, 120, 0, 37, 16, x, ground, 2);
        c.blit(gap, x + 74, ground, 2);
    }
    const int kinds[5][2] = {{2, 3}, {1, 3}, {3, 3}, {1, 2}, {2, 2}};
    for (int i = 0; i < 5; ++i) {
        // Five turrets share 480 pixels, 96 each, so their centres fall at 48, 144, 240, 336 and
        // 432.
        int mx = i * 96 + 48;
        TurretPicture tp = turretPicture(set, kinds[i][0], kinds[i][1]);
        // Beams and shots streak up out of the picture.
        int top = ground - 60;
        // Kind 1 gets a beam two pixels wide, four cyan rows then two white. Kind 2 gets three
        // green discs at heights 6, 18 and 30, shrinking downwards from radius 3.5 to 2.3. Kind 3
        // gets nothing.
        if (kinds[i][0] == 1)
            for (int y = 0; y < top; ++y)
                c.rect(mx - 1, y, 2, 1, y % 6 < 4 ? P::Cyan : P::White);
        else if (kinds[i][0] == 2)
            for (int k = 0; k < 3; ++k)
                c.disc(float(mx), 6.0f + k * 12, 3.5f - k * 0.6f, P::Green);
        // The origin is measured in the unscaled picture, so it is doubled along with the image to
        // keep the turret on its centre. Drawing it after the shots puts its pixels on top of
        // them.
        c.blit(tp.img.scaled(2), mx - tp.originX * 2, ground - tp.originY * 2 + 4);
    }
    return c;
}

// Tutorial page: a framed picture whose own lettering teaches one thing. The bottom strip stays
// plain for the page's buttons.
struct Page {
    Canvas c;
    explicit Page(const std::string& title) : c(380, 220, col(P::Navy)) {
        c.frame(0, 0, 380, 220, P::Night);
        c.frame(1, 1, 378, 218, P::Grey);
        c.frame(2, 2, 376, 216, P::Steel);
        c.frame(3, 3, 374, 214, P::Night);
        TextStyle st;
        st.scale = 2;
        st.ink = P::Yellow;
        st.shadow = true;
        st.shade = P::Rust;
        st.align = Align::Centre;
        drawText(c, 190, 10, title, st);
        c.rect(12, 30, 356, 1, P::Steel);
    }
    void text(int x, int y, const std::string& s, P ink = P::White) {
        TextStyle st;
        st.ink = ink;
        st.shadow = true;
        drawText(c, x, y, s, st);
    }
    void caption(int cx, int y, const std::string& s, P ink = P::Cyan) {
        TextStyle st;
        st.ink = ink;
        st.align = Align::Centre;
        drawText(c, cx, y, s, st);
    }
    // The border lies one pixel outside the given rectangle, so callers need that much room around
    // it. The star seed comes from x alone: screens with the same x and size get the same seed.
    void screen(int x, int y, int w, int h) {
        c.rect(x, y, w, h, P::Night);
        c.blit(starfield(w, h, 5u + uint32_t(x), 1), x, y);
        c.frame(x - 1, y - 1, w + 2, h + 2, P::Steel);
    }
};

void pointer(Canvas& c, int x, int y) {
    // An arrow cursor: a tap goes here.
    Canvas a(9, 13);
    // Rows widen from 1 to 8 pixels and row 8 repeats the full width, leaving the ninth column
    // free for the outline. The tip is the top-left pixel, so x and y are the exact spot pointed
    // at.
    for (int k = 0; k < 9; ++k)
        a.rect(0, k, std::min(k, 7) + 1, 1, P::White);
    a.rect(3, 9, 2, 4, P::White);
    a.set(1, 9, P::White);
    a.outline(P::Night);
    c.blit(a, x, y);
}

// Returns a reference into the set, not a copy, so use it before the set changes. The first region
// with a matching name wins, and an unknown name throws instead of leaving a hole in the page.
const Region& iconRegion(const AssetSet& set, const std::string& name) {
    for (auto& r : set.image("gui/btn_icons.png").regions)
        if (r.name == name)
            return r;
    throw std::runtime_error("no icon " + name);
}

void icon(Page& p, const AssetSet& set, const std::string& name, int x, int y, int scale = 1) {
    const Region& r = iconRegion(set, name);
    p.c.blitRegion(set.image("gui/btn_icons.png").img, r.x, r.y, r.w, r.h, x, y, scale);
}

void button(Page& p, const AssetSet& set, const std::string& label, int x, int y, int w, int h,
            bool hi = false) {
    const Canvas& bgs = set.image("gui/bgs.png").img;
    // The highlighted background sits 33 pixels to the right of the plain one on the same sheet;
    // the label colour switches with it.
    drawNineSlice(p.c, bgs, hi ? 33 : 0, 35, 33, 33, 4, x, y, w, h);
    TextStyle st;
    st.ink = hi ? P::White : P::Navy;
    st.align = Align::Centre;
    // textHeight measures the whole label, so a two-line one such as "Start\nwave" is centred as a
    // block.
    drawText(p.c, x + w / 2, y + (h - textHeight(label)) / 2 + 1, label, st);
}

// Each mount with its gap takes 54 pixels times the scale, and every mount is followed by a gap,
// including the last. Two mounts at scale 1 and one mount at scale 2 both span 108 pixels.
void stripSection(Page& p, const AssetSet& set, int x, int y, int mounts, int scale) {
    const Canvas& strip = set.image("base/base_part_2_1.png").img;
    const Canvas& gap = set.image("base/base_part_2_2.png").img;
    for (int i = 0; i < mounts; ++i) {
        p.c.blitRegion(strip, 120, 0, 37, 16, x + i * 54 * scale, y, scale);
        p.c.blit(gap, x + (i * 54 + 37) * scale, y, scale);
    }
}

void ship(Page& p, const AssetSet& set, int type, int x, int y, int scale = 1) {
    const Canvas& sheet = set.image("enemies/ship_" + std::to_string(type + 1) + ".png").img;
    p.c.blit(sheet.crop(0, 0, sheet.w(), sheet.h() / 3), x, y, scale);
}

Canvas tutorialBuild(const AssetSet& set) {
    Page p("BUILD TURRETS");
    p.screen(14, 40, 120, 120);
    stripSection(p, set, 14, 128, 2, 1);
    const Canvas& cells = set.image("turret_area_2.png").img;
    const Canvas& plat = set.image("turrets/platform_1.png").img;
    p.c.blit(plat, 14 + 4, 128 - plat.h());
    p.c.blitRegion(cells, 40, 0, 40, 40, 14 - 2 + 3, 128 - 53);
    TurretPicture tp = turretPicture(set, 1, 1);
    // The second mount starts 54 pixels after the first, and 18 is half its 37-pixel width, so the
    // turret's origin lands at x 86 on the strip's top edge, 128.
    p.c.blit(tp.img, 14 + 54 + 18 - tp.originX, 128 - tp.originY);
    pointer(p.c, 34, 98);
    p.caption(74, 146, "free slot");
    p.text(146, 42,
           "Tap a glowing free slot\non the ground to open\nthe shop, then pick a\nturret to build "
           "on it.");
    icon(p, set, "laser turret", 150, 100);
    icon(p, set, "plasma turret", 222, 100);
    icon(p, set, "rocket turret", 294, 100);
    // Each caption is centred 20 pixels right of its icon's left edge. The prices are literal
    // text, so changing a turret's cost does not update this picture.
    p.caption(170, 143, "LASER\n40", P::Cyan);
    p.caption(242, 143, "PLASMA\n55", P::Green);
    p.caption(314, 143, "ROCKET\n75", P::Orange);
    p.text(20, 168, "Gold pays for turrets; every ship\nyou destroy brings more.", P::Silver);
    return p.c;
}

Canvas tutorialWave(const AssetSet& set) {
    Page p("START A WAVE");
    p.screen(14, 40, 352, 74);
    ship(p, set, 0, 250, 60, 2);
    ship(p, set, 1, 300, 84, 2);
    ship(p, set, 3, 200, 90, 2);
    for (int x = 40; x < 180; x += 6)
        p.c.rect(x, 76, 3, 1, P::Steel);
    // Five columns of height 1, 3, 5, 7 and 9 centred on row 76 form an arrowhead pointing left,
    // the way the ships fly.
    for (int k = 0; k < 5; ++k)
        p.c.rect(40 + k, 76 - k, 1, 2 * k + 1, P::Steel);
    p.caption(110, 62, "they fly to your base", P::Pink);
    button(p, set, "Start\nwave", 22, 124, 60, 34);
    pointer(p.c, 70, 146);
    p.text(96, 122,
           "Ships come from the right.\nPress START WAVE when your\nturrets are ready. Do not\nlet "
           "any ship reach the base!");
    return p.c;
}

Canvas tutorialTurretMenu(const AssetSet& set) {
    Page p("TURRET MENU");  // short: the close button stands at its right on small screens
    // The turret on its strip at 2x is wider than the little screen: drawn, then cut to it, so
    // nothing runs over the screen's frame.
    const Canvas page = p.c;
    // The strip is 108 pixels wide and the screen only 92, so it runs 16 pixels past the right
    // edge. Only the inside is cropped out; restoring the saved page removes the overrun, and the
    // second screen call brings back the border before the crop is pasted in.
    p.screen(14, 40, 92, 120);
    stripSection(p, set, 14, 128, 1, 2);
    TurretPicture tp = turretPicture(set, 2, 2);
    p.c.blit(tp.img.scaled(2), 14 + 37 - tp.originX * 2, 128 - tp.originY * 2);
    const Canvas scene = p.c.crop(14, 40, 92, 120);
    p.c = page;
    p.screen(14, 40, 92, 120);
    p.c.blit(scene, 14, 40);
    pointer(p.c, 66, 104);
    p.text(116, 40, "Tap a turret to open its\nmenu:");
    icon(p, set, "upgrade", 118, 66);
    icon(p, set, "move", 118, 108);
    icon(p, set, "sell", 126, 152);
    p.text(162, 72, "UPGRADE: more power,\nup to level 5.");
    p.text(162, 114, "MOVE: send it to another\nslot, or swap two turrets.");
    p.text(162, 156, "SELL: get half of what\nit cost back in gold.");
    return p.c;
}

Canvas tutorialSuper(const AssetSet& set) {
    Page p("SUPER WEAPONS");
    const Canvas& rock = set.image("asteroids/asteroid_5.png").img;
    const Canvas& mineIcon = set.image("mines_icon.png").img;
    const Canvas& bgs = set.image("gui/bgs.png").img;
    struct Row {
        const char* label;
        const char* text;
    };
    const Row rows[3] = {
        {"METEORS", "A storm of meteors falls\non the whole lane."},
        {"MINES", "Twenty mines wait in the\nlane for passing ships."},
        {"REPAIR", "Restores your base to\nfull health."},
    };
    for (int i = 0; i < 3; ++i) {
        // Rows start at 38, 78 and 118; the last tile ends at 152, just above the closing text at
        // 156.
        int y = 38 + i * 40;
        drawNineSlice(p.c, bgs, 0, 35, 33, 33, 4, 20, y, 41, 34);
        if (i == 0)
            p.c.blitRegion(rock, 0, 0, 21, 20, 30, y + 7);
        if (i == 1)
            p.c.blit(mineIcon, 30, y + 7);
        if (i == 2)
            icon(p, set, "health", 30, y + 7);
        p.text(74, y + 2, rows[i].label, P::Yellow);
        p.text(160, y + 2, rows[i].text);
    }
    p.text(20, 156, "Tap them at the bottom of the screen.\nEach use takes one from your stock.",
           P::Silver);
    return p.c;
}

Canvas tutorialSpeed(const AssetSet& set) {
    Page p("DOUBLE SPEED");
    const Canvas& bgs = set.image("gui/bgs.png").img;
    for (int hi = 0; hi < 2; ++hi) {
        int x = 40 + hi * 70, y = 56;
        drawNineSlice(p.c, bgs, hi ? 33 : 0, 35, 33, 33, 4, x, y, 48, 36);
        TextStyle st;
        st.ink = hi ? P::White : P::Navy;
        st.scale = 2;
        st.align = Align::Centre;
        drawText(p.c, x + 24, y + 11, "x2", st);
    }
    p.caption(64, 98, "normal", P::Silver);
    p.caption(134, 98, "fast", P::Cyan);
    pointer(p.c, 150, 78);
    p.text(190, 50,
           "During a wave, press\nx2 at the top right to\nrun the battle twice\nas fast. Press it "
           "again\nfor normal speed.");
    p.text(24, 130, "Between waves the button\nbecomes START WAVE again.", P::Silver);
    return p.c;
}

Canvas placeholder(P p) {
    Canvas c(16, 16);
    c.disc(8, 8, 7, p);
    c.disc(8, 8, 4, P::White);
    c.outline(P::Night);
    return c;
}

}  // namespace

// Run this after the steps that add the ships, flame, base, turrets, asteroids, mine icon and gui
// sheets, all of which are read here.
void buildScreens(AssetSet& set) {
    // Images added through this helper are marked as not loaded at start-up; those added directly
    // with set.add keep the default.
    auto screen = [&](const std::string& path, Canvas img, const std::string& note) {
        auto& a = set.add(path, std::move(img));
        a.preload = false;
        a.note = note;
    };
    screen("title/bg.jpg", starfield(1400, 640, 313u, 3, 2), "main-menu background");
    Canvas st(9, 9);
    st.rect(4, 0, 1, 9, P::Sky);
    st.rect(0, 4, 9, 1, P::Sky);
    st.rect(3, 3, 3, 3, P::Cyan);
    st.rect(4, 2, 1, 5, P::White);
    st.rect(2, 4, 5, 1, P::White);
    screen("title/star.png", st, "blinking star");
    screen("title/mothership.png", mothership(set), "enemy mothership");
    screen("title/ships.png", fleet(set), "escort fleet");
    screen("title/turrets.png", turretRow(set), "turret line");
    screen("title/title.png", wordTitle("ORBIT WARDEN", 4, P::Cyan, P::Blue), "game title");
    screen("bg_blue.jpg", starfield(1400, 640, 515u, 3, 2), "bestiary background");

    struct Tut {
        Canvas img;
        const char* note;
    };
    // All five pages are drawn before the first is added. Their order sets the file number: index
    // 0 becomes tutorial_1.png.
    Tut tuts[5] = {{tutorialBuild(set), "tutorial: building on a slot"},
                   {tutorialWave(set), "tutorial: starting a wave"},
                   {tutorialTurretMenu(set), "tutorial: upgrade, move, sell"},
                   {tutorialSuper(set), "tutorial: super weapons"},
                   {tutorialSpeed(set), "tutorial: double speed"}};
    for (int i = 0; i < 5; ++i)
        set.add("tutorial_" + std::to_string(i + 1) + ".png", tuts[i].img).note = tuts[i].note;

    const char* centre[] = {"android_achievements", "android_game_center", "android_leaderboard",
                            "ios_achievements",     "ios_game_center",     "mines"};
    // Runs parallel to the name list above, so both need six entries in matching order.
    const P tints[] = {P::Green, P::Blue, P::Amber, P::Magenta, P::Sky, P::Red};
    for (int i = 0; i < 6; ++i) {
        auto& a = set.add(std::string("game_center/") + centre[i] + ".png", placeholder(tints[i]));
        a.drawn = false;
    }
    // Seven letters of 8 pixels make 56, plus a 2-pixel margin on each side gives the width of 60.
    Canvas loading(60, 12, col(P::Night));
    TextStyle ls;
    ls.ink = P::Silver;
    drawText(loading, 2, 2, "LOADING", ls);
    set.add("loading.png", loading).drawn = false;
}

}  // namespace ag
