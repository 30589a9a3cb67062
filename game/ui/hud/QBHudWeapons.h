#pragma once
// The HUD's bottom row: the meteor-strike and minefield buttons, each with its icon (which
// refills from below during the cooldown, over a dimmed copy of itself, so the button never looks
// empty) and stock count, and the base-repair button with its count. A press asks the level's
// rules for one from the stock, then starts the cooldown. Each count is a badge in its button's
// top-right corner, on the button (above it, the counts were lost over the battlefield and the
// repair count over the base's hazard stripe).
//
// Cooldowns and their steps run on real time, on the icons' own actions, so they go on while
// the battle is paused under a window.

#include <string>

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/text/Label.h"
#include "game/progress/QBPlayerInfoObserver.h"
#include "game/ui/hud/QBCountBadge.h"

class QBIconButton;
class QBLevelGui;

class QBHudWeapons {
public:
    static constexpr eng::Size kIconSize{21, 20};  // of both super-weapon icons
    static constexpr eng::Size kButtonSize{41, 34};
    // A super weapon's icon refills in this many steps of kCooldownStep real seconds.
    static constexpr int kCooldownSteps = 12;
    static constexpr float kCooldownStep = 0.42f;
    static constexpr uint8_t kCoolingOpacity = 128;  // of a button while it cools down
    // From a button's top and right edges to its count's badge, in the level's pixel units.
    static constexpr float kBadgeInset = 2;
    // The icon's dimmed copy under the refill: darkened and half seen through.
    static constexpr eng::Color3B kDimmedInk{96, 100, 128};
    static constexpr uint8_t kDimmedOpacity = 160;

    // Builds the row into `gui` at the level's pixel scale `scale`.
    QBHudWeapons(QBLevelGui& gui, float scale);
    ~QBHudWeapons();
    QBHudWeapons(const QBHudWeapons&) = delete;
    QBHudWeapons& operator=(const QBHudWeapons&) = delete;

    // The count shown for `stock` follows the record.
    void updateStock(QBPlayerInfoObserver::Stock stock);
    // Buttons on or off; a cooling weapon stays off until its cooldown ends.
    void setEnabled(bool enabled);

    QBIconButton* meteorsButton() const { return m_meteors.button.get(); }
    QBIconButton* minesButton() const { return m_mines.button.get(); }
    QBIconButton* healthButton() const { return m_healthButton.get(); }
    eng::Sprite* meteorIcon() const { return m_meteors.icon.get(); }
    eng::Sprite* mineIcon() const { return m_mines.icon.get(); }
    // The dimmed copies, shown only while their weapon cools down.
    eng::Sprite* dimmedMeteorIcon() const { return m_meteors.dimmed.get(); }
    eng::Sprite* dimmedMineIcon() const { return m_mines.dimmed.get(); }
    eng::Label* meteorsCount() const { return labelOf(m_meteors.count.get()); }
    eng::Label* minesCount() const { return labelOf(m_mines.count.get()); }
    eng::Label* healthsCount() const { return labelOf(m_healthsCount.get()); }
    // The badges the counts are drawn on.
    QBCountBadge* meteorsBadge() const { return m_meteors.count.get(); }
    QBCountBadge* minesBadge() const { return m_mines.count.get(); }
    QBCountBadge* healthsBadge() const { return m_healthsCount.get(); }

private:
    // What tells the super weapons apart (caption, icon, stock, analytics names).
    struct WeaponKind;
    // One super weapon's button, the icon drawn on it (a separate sprite, so the cooldown can
    // crop it) over its dimmed copy, and its stock count.
    struct SuperWeapon {
        const WeaponKind* kind = nullptr;
        eng::RefPtr<QBIconButton> button;
        eng::RefPtr<eng::Sprite> dimmed;
        eng::RefPtr<eng::Sprite> icon;
        eng::RefPtr<QBCountBadge> count;
    };

    // Builds `weapon` as a `kind` with its button's bottom-right corner at `bottomRight`.
    void addSuperWeapon(SuperWeapon& weapon, const WeaponKind& kind, eng::Vec2 bottomRight);
    void addHealthButton();
    // A count's badge in the top-right corner of `button` (its box in the HUD).
    QBCountBadge* addCounter(const eng::Rect& button);
    static eng::Label* labelOf(const QBCountBadge* badge) {
        return badge ? badge->label() : nullptr;
    }
    void updateCount(const SuperWeapon& weapon);
    // A press: one from the stock, the weapon's effect on the level, then the cooldown.
    void superWeaponPressed(SuperWeapon& weapon);
    void healthPressed();
    void startCooldown(SuperWeapon& weapon);

    QBLevelGui& m_gui;
    float m_scale = 1.f;
    SuperWeapon m_meteors;
    SuperWeapon m_mines;
    eng::RefPtr<QBIconButton> m_healthButton;
    eng::RefPtr<QBCountBadge> m_healthsCount;
};
