#pragma once
// Where the turret windows put their parts, from sizes alone (no texture is read), so the
// rules can be checked without building a window. Every panel is centred on its window's
// origin; positions are in the window's unscaled units, relative to that origin, and the
// rules are written from the panel's bottom-left corner (px, py) and size (pw, ph).

#include <array>
#include <optional>
#include <vector>

#include "engine/base/Geometry.h"

class QBTurretWindowLayout {
public:
    // Wide enough for the third type's name to keep clear of the close button in the corner.
    static constexpr eng::Size kShopPanel{360, 210};
    // Tall enough for the question and, under it, its two answers inside the panel.
    static constexpr eng::Size kSlotBuyPanel{175, 76};
    static constexpr eng::Size kSlotBuyAnswer{50, 30};  // "Yes" and "No" alike
    // Wider and taller than the bare bars need: each bar's figure stands right of it and each
    // button's title over it, inside the panel.
    static constexpr eng::Size kInfoPanel{290, 140};
    // Wide enough for the title to stay centred clear of the close button in the corner.
    static constexpr eng::Size kNewTurretPanel{280, 100};
    // Between the shop's buttons: wider than the bare row needs, so that each type's figures
    // and ships fit in a column of its own under its button.
    static constexpr float kShopGap = 50;
    // The shop's row of buttons stands this far above the panel's middle, the figures under it.
    static constexpr float kShopRowRise = 55;
    // Space around the move window's label, added to each of its sides' lengths.
    static constexpr float kMoveMargin = 40;
    // Between the move window's label and the close button beside it.
    static constexpr float kMoveCloseGap = 8;

    // The panel of `size` centred on the origin.
    static eng::Rect panel(eng::Size size);

    // The left edges of a row of buttons of `widths`, `gap` apart, centred on x 0.
    static std::vector<float> rowLefts(const std::vector<float>& widths, float gap);

    // The info window's buttons, centred on the panel's bottom edge: the upgrade button (when
    // the turret can still grow), sell and move, which close up when there is no upgrade.
    struct InfoButtons {
        std::optional<eng::Vec2> upgrade;
        eng::Vec2 sell;
        eng::Vec2 move;
    };
    static InfoButtons infoButtons(const eng::Rect& panel, bool hasUpgrade);
    // The info window's content corner: the title hangs from it, the parameter rows below.
    static eng::Vec2 infoContent(const eng::Rect& panel);
    // The three parameter rows (damage, fire speed, range), relative to the content corner.
    static constexpr std::array<eng::Vec2, 3> kInfoRows{{{25, -20}, {25, -44}, {25, -66}}};

    // The strip a turret watches, drawn from its top (so the turret stays undimmed under the
    // spotlight) up to `top`: `width` wide, centred on the turret's x. Empty above `top`.
    static eng::Rect rangeStrip(float turretX, float turretTop, float width, float top);
    // The four bars of a frame `thickness` wide just outside `box`: below, above, left and
    // right (the side bars take the corners).
    static std::array<eng::Rect, 4> frameBars(const eng::Rect& box, float thickness);

    // The slot purchase question in the panel's upper part, and its two answers under it,
    // inside the panel.
    struct SlotBuy {
        eng::Vec2 caption;  // "Open slot for "
        eng::Vec2 price;
        eng::Vec2 question;  // "?"
        eng::Vec2 yes;
        eng::Vec2 no;
    };
    static SlotBuy slotBuy(const eng::Rect& panel);

    // Boxes of `sizes` laid left to right in rows no wider than `width` (a wider box alone on
    // its row), `gap` apart both ways, each row centred on x 0 on whole units, the rows hanging
    // down from y 0 and each box centred on its row's middle line: the centre of every box.
    static std::vector<eng::Vec2> flowCentres(const std::vector<eng::Size>& sizes, float width,
                                              float gap);

    // The move window's panel around its label (centred), with room each side for the close
    // button of `close` in the top-right corner.
    static eng::Size movePanel(eng::Size label, eng::Size close);

    // The new-turret notice: its title's centre and the foot of the turret's platform.
    struct NewTurret {
        eng::Vec2 title;
        eng::Vec2 platform;
    };
    static NewTurret newTurret(const eng::Rect& panel);

    // The four black covers of the spotlight around `hole` on a screen of `visible`: above,
    // below, left and right of it. A hole reaching past the screen leaves empty covers.
    static std::array<eng::Rect, 4> spotlightCovers(eng::Size visible, const eng::Rect& hole);
};
