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
    static constexpr eng::Size kShopPanel{330, 210};
    // Tall enough for the question and, under it, its two answers inside the panel.
    static constexpr eng::Size kSlotBuyPanel{175, 76};
    static constexpr eng::Size kSlotBuyAnswer{50, 30};  // "Yes" and "No" alike
    static constexpr eng::Size kInfoPanel{200, 130};
    // Wide enough for the title to stay centred clear of the close button in the corner.
    static constexpr eng::Size kNewTurretPanel{280, 100};
    static constexpr float kShopGap = 20;  // between the shop's buttons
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
