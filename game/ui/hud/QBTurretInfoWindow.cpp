/*
 * Shows a built turret's figures and the buttons that act on it. The same test decides whether the
 * figures show a change and whether the upgrade button carries a price, so the two agree. Upgrade
 * and Move close the window and hand control to the interface, which acts on the turret it still
 * has selected. Sell instead raises a native dialog and leaves the window open; the answer comes
 * back through a weak token and counts only if this window is still the current one.
 */
#include "game/ui/hud/QBTurretInfoWindow.h"

#include <string>

#include "engine/text/Label.h"
#include "game/battle/QBLevel.h"
#include "game/battle/QBTurret.h"
#include "game/catalog/QBTurretsDB.h"
#include "game/progress/QBPlayerInfo.h"
#include "game/services/ox/Helper.h"
#include "game/shell/QBAppSettings.h"
#include "game/ui/QBFigureText.h"
#include "game/ui/QBIconButton.h"
#include "game/ui/QBIconButtonWithPrice.h"
#include "game/ui/QBSellButton.h"
#include "game/ui/QBTurretParameterScale.h"
#include "game/ui/QBUiArt.h"
#include "game/ui/hud/QBLevelGui.h"
#include "game/ui/hud/QBTurretWindowLayout.h"

namespace {

constexpr float kButtonSide = 50;
constexpr QBUiArt::Region kUpgradeNormal{QBUiArt::kIcons, {6, 156, 38, 38}};
constexpr QBUiArt::Region kUpgradeHighlighted{QBUiArt::kIcons, {56, 156, 38, 38}};
constexpr QBUiArt::Region kMoveNormal{QBUiArt::kIcons, {6, 56, 38, 38}};
constexpr QBUiArt::Region kMoveHighlighted{QBUiArt::kIcons, {56, 56, 38, 38}};
// The three rows get tags 100 to 102, by which parameter() finds them again: row 2, the range, is
// the child tagged 102.
constexpr int kParameterRowTag = 100;  // + the row

}  // namespace

// The trailing space joins the name to the level in the title: a laser of level 3 reads "Laser 3
// lvl", and an unknown type just "3 lvl".
const char* QBTurretInfoWindow::typeCaption(int turretType) {
    switch (turretType) {
        case TurretLaser:
            return "Laser ";
        case TurretPlasma:
            return "Plasma ";
        case TurretRocket:
            return "Rocket ";
        default:
            return "";
    }
}

QBTurretInfoWindow* QBTurretInfoWindow::create(QBTurret* turret, int levelCap) {
    return eng::makeAutoreleased<QBTurretInfoWindow>(turret, levelCap);
}

bool QBTurretInfoWindow::init(QBTurret* turret, int levelCap) {
    if (!QBWindow::init() || !turret) {
        return false;
    }
    // The cap and the turret must be stored before addContent and addButtons, which both read them
    // through upgradeOnSale.
    m_levelCap = levelCap;
    setTag(WindowTurretInfo);
    m_turret = turret;
    m_panel = addPanel(QBTurretWindowLayout::kInfoPanel);
    addContent();
    addCloseButton(m_panel);
    addButtons();
    return true;
}

void QBTurretInfoWindow::addContent() {
    const int type = m_turret->type();
    const int level = m_turret->level();
    const eng::Rect panel = QBTurretWindowLayout::panel(QBTurretWindowLayout::kInfoPanel);
    m_content = eng::Node::create();
    m_content->setPosition(QBTurretWindowLayout::infoContent(panel));
    addChild(m_content);
    const std::string title = typeCaption(type) + std::to_string(level) + " lvl";
    if (eng::Label* label = eng::Label::create(title, QBAppSettings::m_fontPath)) {
        label->setColor(QBLevelGui::kWhite);
        label->setAnchorPoint({0.f, 1.f});
        m_content->addChild(label);
    }
    QBTurretsDB* db = QBTurretsDB::instance();
    const QBTurretsDB::InfoBars bars = db->infoBars(type, level);
    QBTurretsDB::InfoFigures now = db->infoFigures(type, level);
    // With an upgrade to buy, each figure shows where it goes.
    const bool growing = upgradeOnSale();
    // The next level is looked up only when it is on sale, so the catalogue is not asked for a
    // level above the type's top one. Otherwise both sets are the same and only the current number
    // is shown.
    QBTurretsDB::InfoFigures next = growing ? db->infoFigures(type, level + 1) : now;
    // The strip is sized once, at placement, and upgrades keep it: the figure is the strip the
    // turret really watches, now and after an upgrade.
    if (m_turret->watchedRange() > 0.f) {
        now.range = next.range = m_turret->watchedRange() * QBTurretsDB::kRangeFigureScale;
    }
    struct Row {
        const char* caption;
        float bar, now, next;
    };
    const Row rows[] = {{"Damage", bars.damage, now.damage, next.damage},
                        {"Fire speed", bars.rate, now.rate, next.rate},
                        {"Range", bars.range, now.range, next.range}};
    for (int i = 0; i < 3; ++i) {
        const Row& r = rows[i];
        if (QBTurretParameterScale* row = QBTurretParameterScale::create(r.caption, r.bar)) {
            row->setPosition(QBTurretWindowLayout::kInfoRows[static_cast<size_t>(i)]);
            row->setTag(kParameterRowTag + i);
            row->setFigure(growing ? QBFigureText::change(r.now, r.next)
                                   : QBFigureText::number(r.now));
            m_content->addChild(row);
        }
    }
}

void QBTurretInfoWindow::addButtons() {
    const int type = m_turret->type();
    const int level = m_turret->level();
    QBTurretsDB* db = QBTurretsDB::instance();
    const QBTurretTypeInfo& row = db->getTurretInfo(type, level);

    // The layout is told whether a higher level exists, and gives a place for the upgrade button
    // only then. That leaves three cases: a price when the upgrade is on sale, a padlock when the
    // level's cap stops it, and no button at the top level.
    const QBTurretWindowLayout::InfoButtons at = QBTurretWindowLayout::infoButtons(
        QBTurretWindowLayout::panel(QBTurretWindowLayout::kInfoPanel), level < row.maxLevel);
    if (at.upgrade) {
        const auto press = [this](eng::Ref* s, int e) { upgradeSubmitBtn_onPress(s, e); };
        if (upgradeOnSale()) {
            m_upgradeButton = QBIconButtonWithPrice::create(
                QBUiArt::sprite(kUpgradeNormal), QBUiArt::sprite(kUpgradeHighlighted),
                row.upgradePrice, kButtonSide, kButtonSide, press);
        } else {
            m_upgradeButton = QBIconButton::create(QBUiArt::sprite(kUpgradeNormal),
                                                   QBUiArt::sprite(kUpgradeHighlighted),
                                                   kButtonSide, kButtonSide, press);
            if (m_upgradeButton) {
                m_upgradeButton->lock();
            }
        }
        if (m_upgradeButton) {
            m_upgradeButton->setCaption(kCaptionUpgrade);
            m_upgradeButton->addTitle(kCaptionUpgrade);
            m_upgradeButton->setPosition(*at.upgrade);
            addChild(m_upgradeButton);
        }
    }
    m_moveButton = QBIconButton::create(QBUiArt::sprite(kMoveNormal),
                                        QBUiArt::sprite(kMoveHighlighted), kButtonSide, kButtonSide,
                                        [this](eng::Ref* s, int e) { moveBtn_onPress(s, e); });
    if (m_moveButton) {
        m_moveButton->setCaption(kCaptionMove);
        m_moveButton->addTitle(kCaptionMove);
        m_moveButton->setPosition(at.move);
        addChild(m_moveButton);
    }
    // Worked out once, for display: the sale itself goes through the level's rules and does not
    // use this number.
    m_sellPrice = QBLevelRules::sellPrice(*m_turret);
    m_sellButton = QBSellButton::create(m_sellPrice, kButtonSide, kButtonSide,
                                        [this](eng::Ref* s, int e) { sellBtn_onPress(s, e); });
    if (m_sellButton) {
        m_sellButton->setCaption(kCaptionSell);
        m_sellButton->addTitle(kCaptionSell);
        m_sellButton->setPosition(at.sell);
        addChild(m_sellButton);
    }
}

// Both comparisons are strict. For a type with top level 5, a turret at level 3 can be upgraded
// under a cap of 4 but not under a cap of 3, and at level 5 no cap helps.
bool QBTurretInfoWindow::upgradeOnSale() const {
    const int level = m_turret->level();
    return level < QBTurretsDB::instance()->getTurretInfo(m_turret->type(), level).maxLevel &&
           m_levelCap > level;
}

// Gives nullptr before the content is built and for a row outside 0 to 2, since no child has such
// a tag.
QBTurretParameterScale* QBTurretInfoWindow::parameter(int row) const {
    return m_content ? dynamic_cast<QBTurretParameterScale*>(
                           m_content->getChildByTag(kParameterRowTag + row))
                     : nullptr;
}

void QBTurretInfoWindow::upgradeSubmitBtn_onPress(eng::Ref*, int) {
    closeThen(&QBLevelGui::upgradeTurret);
}

void QBTurretInfoWindow::moveBtn_onPress(eng::Ref*, int) {
    closeThen(&QBLevelGui::showMoveTurret);
}

void QBTurretInfoWindow::closeThen(void (QBLevelGui::*next)()) {
    QBLevelGui* gui = QBLevelGui::hostOf(this);
    if (!gui) {
        return;
    }
    // Closing lets go of the window; this handler still runs in it.
    const eng::RefPtr<QBTurretInfoWindow> self(this);
    // Closed first, because the move opens a window of its own. Passing false keeps the selected
    // turret; with the selection cleared, the next step would have no turret to work on.
    gui->closeWindow(this, false);
    (gui->*next)();
}

void QBTurretInfoWindow::sellBtn_onPress(eng::Ref*, int) {
    // A second tap while the question is up would ask twice and could pay twice.
    if (m_askingToSell) {
        return;
    }
    // Stays set until sellAnswered runs, whichever answer was given.
    m_askingToSell = true;
    // The answer comes later, perhaps after the window is gone: the dialog does not keep the
    // window alive (the kit holds its callback for the whole run), it asks the token.
    const std::weak_ptr<QBTurretInfoWindow*> window = m_self;
    ox::Helper::shared()->showDialogBox(kSellTitle, kSellMessage, "Yes", "No",
                                        [window](ox::Helper::DialogBoxButtons button) {
                                            // The window holds the only lasting reference to the
                                            // token, so once the window is destroyed the lock
                                            // fails and the answer is dropped. The token carries a
                                            // plain pointer and does not extend the window's life.
                                            if (const auto self = window.lock()) {
                                                (*self)->sellAnswered(button);
                                            }
                                        });
}

void QBTurretInfoWindow::sellAnswered(int button) {
    // Cleared before the answer is looked at, so that after "No" the Sell button works again.
    m_askingToSell = false;
    QBLevelGui* gui = QBLevelGui::hostOf(this);
    // Closed meanwhile (the pause window took its place): the turret is no longer this
    // window's to sell.
    if (button != ox::Helper::DialogBoxButton1 || !gui || gui->currentWindow() != this) {
        return;
    }
    const eng::RefPtr<QBTurretInfoWindow> self(this);
    if (QBLevel* level = gui->level()) {
        // Sold before the window closes: m_turret is not owned, and closing clears the selection
        // that keeps the turret alive. The pointer is not used after this call.
        level->rules().sellTurret(m_turret);
    }
    gui->closeWindow(this, true);
}
