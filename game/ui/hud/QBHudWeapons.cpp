/*
 * Runs the two super-weapon buttons and the repair button. The constructor builds the widgets
 * first and then fills their counts from QBPlayerInfo. A super-weapon press goes to the level's
 * rules, and only when they answer Done do the count, the analytics and the cooldown follow. The
 * cooldown is a tagged action on the weapon's icon, and setEnabled looks for that tag to tell
 * whether a weapon is cooling, so no separate flag has to be kept in step.
 */
#include "game/ui/hud/QBHudWeapons.h"

#include <vector>

#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/Sequence.h"
#include "game/battle/QBLevel.h"
#include "game/battle/QBLevelRules.h"
#include "game/progress/QBPlayerInfo.h"
#include "game/services/ox/Ads.h"
#include "game/shell/QBAppSettings.h"
#include "game/ui/QBIconButton.h"
#include "game/ui/QBUiArt.h"
#include "game/ui/hud/QBLevelGui.h"

namespace {

constexpr QBUiArt::Region kHealthNormal = QBUiArt::kHealthIcon;
constexpr QBUiArt::Region kHealthHighlighted{QBUiArt::kIcons, {236, 200, 21, 20}};
constexpr const char* kMeteorIcon = QBUiArt::kMeteorIcon.file;
constexpr const char* kMineIcon = QBUiArt::kMineIcon.file;
// startCooldown puts this tag on the refill and setEnabled searches for it, so both must use the
// same value.
constexpr int kCooldownTag = 2;
const char* const kCaptionMeteors = "meteors";
const char* const kCaptionMines = "mines";
const char* const kCaptionHealth = "health";

}  // namespace

struct QBHudWeapons::WeaponKind {
    const char* caption;
    const char* iconFile;
    QBPlayerInfoObserver::Stock stock;
    const char* usedEvent;    // engagement analytics
    const char* loggedEvent;  // logged analytics
};

QBHudWeapons::QBHudWeapons(QBLevelGui& gui, float scale) : m_gui(gui), m_scale(scale) {
    // Static because a SuperWeapon keeps only a pointer to its kind, and presses read it long
    // after the constructor has returned.
    static const WeaponKind kMeteors{kCaptionMeteors, kMeteorIcon, QBPlayerInfoObserver::Meteors,
                                     "meteor_used", "Use Meteor"};
    static const WeaponKind kMines{kCaptionMines, kMineIcon, QBPlayerInfoObserver::Mines,
                                   "mines_used", "Use Mine"};
    const float s = m_scale;
    const float margin = QBLevelGui::kMargin * s;
    const eng::Vec2 meteorsCorner{gui.visibleSize().width - margin, margin};
    addSuperWeapon(m_meteors, kMeteors, meteorsCorner);
    // One button width and one gap to the left of the meteors: at scale 2 that is 82 plus twice
    // kBetweenButtons.
    const eng::Vec2 minesCorner{
        meteorsCorner.x - (kButtonSize.width + QBLevelGui::kBetweenButtons) * s, margin};
    addSuperWeapon(m_mines, kMines, minesCorner);
    addHealthButton();
    // The badges are created reading "0"; these calls put the real stock in them, so they must
    // come after the buttons are built.
    updateStock(QBPlayerInfoObserver::Meteors);
    updateStock(QBPlayerInfoObserver::Mines);
    updateStock(QBPlayerInfoObserver::Healths);
}

// Defined here, where WeaponKind and QBIconButton are complete types; the header only declares
// them.
QBHudWeapons::~QBHudWeapons() = default;

void QBHudWeapons::addHealthButton() {
    const float s = m_scale;
    m_healthButton =
        QBIconButton::create(QBUiArt::sprite(kHealthNormal), QBUiArt::sprite(kHealthHighlighted),
                             0.f, 0.f, [this](eng::Ref*, int) { healthPressed(); });
    if (!m_healthButton) {
        return;
    }
    m_healthButton->setCaption(kCaptionHealth);
    m_healthButton->setScale(s);
    m_healthButton->setAnchorPoint({1.f, 0.f});
    // The anchor is the bottom-right corner, so kHealthRight sets the button's right edge, not its
    // left one.
    m_healthButton->setPosition(QBLevelGui::kHealthRight * s, QBLevelGui::kMargin * s);
    m_gui.addChild(m_healthButton);
    m_healthsCount = addCounter(m_healthButton->boundingBox());
}

QBCountBadge* QBHudWeapons::addCounter(const eng::Rect& button) {
    QBCountBadge* badge = QBCountBadge::create("0");
    if (badge) {
        // The inset follows the level's pixel scale while the badge itself takes the GUI scale. At
        // level scale 2, a button whose top-right corner is at (200, 80) gets its badge's corner
        // at (196, 76).
        const float inset = kBadgeInset * m_scale;
        badge->setScale(QBAppSettings::guiScale());
        badge->setPosition(button.maxX() - inset, button.maxY() - inset);
        m_gui.addChild(badge);
    }
    return badge;
}

void QBHudWeapons::addSuperWeapon(SuperWeapon& weapon, const WeaponKind& kind,
                                  eng::Vec2 bottomRight) {
    const float s = m_scale;
    weapon.kind = &kind;
    // The callback keeps a reference to `weapon`, so it has to be a member of this object and not
    // a temporary. Copying is deleted in the header, so neither that reference nor `this` can end
    // up meaning another row.
    weapon.button =
        QBIconButton::create(nullptr, nullptr, kButtonSize.width, kButtonSize.height,
                             [this, &weapon](eng::Ref*, int) { superWeaponPressed(weapon); });
    if (!weapon.button) {
        return;
    }
    weapon.button->setCaption(kind.caption);
    weapon.button->setScale(s);
    weapon.button->setAnchorPoint({1.f, 0.f});
    weapon.button->setPosition(bottomRight);
    m_gui.addChild(weapon.button);
    const eng::Rect box = weapon.button->boundingBox();
    // Anchored at their bottom, so that the cooldown's growing crop fills the icon from below,
    // over its whole dimmed copy.
    const QBUiArt::Region frame{kind.iconFile, {0.f, 0.f, kIconSize.width, kIconSize.height}};
    // The dimmed copy is made first so that the icon draws over it. Both have their bottom half an
    // icon's height below the button's middle, 20 points at scale 2, which centres the full
    // picture on the button.
    for (eng::RefPtr<eng::Sprite>* sprite : {&weapon.dimmed, &weapon.icon}) {
        *sprite = QBUiArt::sprite(frame);
        if (*sprite) {
            (*sprite)->setScale(s);
            (*sprite)->setAnchorPoint({0.5f, 0.f});
            (*sprite)->setPosition(box.midX(), box.midY() - kIconSize.height * s / 2.f);
            m_gui.addChild(*sprite);
        }
    }
    if (weapon.dimmed) {
        weapon.dimmed->setColor(kDimmedInk);
        weapon.dimmed->setOpacity(kDimmedOpacity);
        weapon.dimmed->setVisible(false);
    }
    // Added last, so that the badge lies over the icon.
    weapon.count = addCounter(box);
}

void QBHudWeapons::updateStock(QBPlayerInfoObserver::Stock stock) {
    switch (stock) {
        case QBPlayerInfoObserver::Meteors:
            updateCount(m_meteors);
            break;
        case QBPlayerInfoObserver::Mines:
            updateCount(m_mines);
            break;
        case QBPlayerInfoObserver::Healths:
            if (m_healthsCount) {
                m_healthsCount->setText(std::to_string(QBPlayerInfo::instance()->healths()));
            }
            break;
    }
}

void QBHudWeapons::updateCount(const SuperWeapon& weapon) {
    // A weapon whose button could not be made has no badge either, and is passed over here.
    if (weapon.count && weapon.kind) {
        weapon.count->setText(std::to_string(QBPlayerInfo::instance()->stock(weapon.kind->stock)));
    }
}

void QBHudWeapons::superWeaponPressed(SuperWeapon& weapon) {
    QBLevel* level = m_gui.level();
    // The rules are asked before anything else changes, so a refused press leaves the count, the
    // analytics and the button as they were.
    if (!level || level->rules().useSuperWeapon(weapon.kind->stock) != QBRuleResult::Done) {
        return;
    }
    updateCount(weapon);
    ox::Ads::shared()->apptentiveEngage(weapon.kind->usedEvent);
    ox::Ads::shared()->logFlurry(weapon.kind->loggedEvent);
    startCooldown(weapon);
}

// No cooldown follows a repair, and the count is not touched here; it changes through updateStock.
// The analytics record the press itself, whatever the level made of it.
void QBHudWeapons::healthPressed() {
    if (QBLevel* level = m_gui.level()) {
        level->useHealth();
    }
    ox::Ads::shared()->apptentiveEngage("use_health_pressed");
    ox::Ads::shared()->logFlurry("Use Health");
}

void QBHudWeapons::startCooldown(SuperWeapon& weapon) {
    QBIconButton* button = weapon.button.get();
    eng::Sprite* icon = weapon.icon.get();
    if (!button) {
        return;
    }
    button->setEnabled(false);
    button->setOpacity(kCoolingOpacity);
    // The callback that turns the button back on runs as an action on the icon. Without an icon it
    // would never come, so the button is restored at once.
    if (!icon) {
        button->setEnabled(true);
        button->setOpacity(255);
        return;
    }
    eng::Sprite* dimmed = weapon.dimmed.get();
    if (dimmed) {
        dimmed->setVisible(true);
    }
    const float width = kIconSize.width;
    const float height = kIconSize.height;
    // The visible part is the bottom `shown` pixels of the frame.
    const auto crop = [icon, width, height](float shown) {
        // The rectangle counts from the top of the picture, so the crop starts `shown` above the
        // bottom edge: 5 of 20 shown means a start at 15.
        icon->setTextureRect({0.f, height - shown, width, shown});
    };
    crop(0.f);
    std::vector<eng::FiniteTimeAction*> steps;
    // Each step waits and then uncovers one more twelfth: after the third, 20 * 3 / 12 = 5 units
    // show, and the twelfth shows all 20. The whole refill takes 12 * 0.42 = 5.04 seconds.
    for (int i = 1; i <= kCooldownSteps; ++i) {
        steps.push_back(eng::DelayTime::create(kCooldownStep));
        steps.push_back(eng::CallFunc::create(
            [crop, height, i] { crop(height * static_cast<float>(i) / kCooldownSteps); }));
    }
    // Held by the action: the HUD outlives its own sprites' actions.
    QBLevelGui* gui = &m_gui;
    // Runs last in the sequence, once the icon is whole again, so the dimmed copy can be hidden
    // without leaving a gap.
    steps.push_back(eng::CallFunc::create([gui, button, dimmed] {
        button->setOpacity(255);
        if (dimmed) {
            dimmed->setVisible(false);
        }
        // A window open now keeps every HUD button off until it closes.
        button->setEnabled(!gui->currentWindow());
    }));
    // Ends a refill still under way, so that two of them never crop the same icon by turns.
    icon->stopActionByTag(kCooldownTag);
    eng::Action* cooldown = eng::Sequence::create(steps);
    cooldown->setTag(kCooldownTag);
    icon->runAction(cooldown);
}

void QBHudWeapons::setEnabled(bool enabled) {
    if (m_healthButton) {
        m_healthButton->setEnabled(enabled);
    }
    for (SuperWeapon* w : {&m_meteors, &m_mines}) {
        // While the refill runs, a call with true leaves this button off, and the sequence's last
        // step turns it on. A weapon without an icon never counts as cooling, which agrees with
        // startCooldown.
        const bool cooling = w->icon && w->icon->getActionByTag(kCooldownTag);
        if (w->button) {
            w->button->setEnabled(enabled && !cooling);
        }
    }
}
