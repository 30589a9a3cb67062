/*
 * Builds a fixed-size card about one enemy by reading the live enemy object. init keeps the enemy
 * and creates a content node whose origin is the panel's top-left corner; the picture and the bars
 * are then hung from that node. The bars come from a table of captions, positions and reader
 * functions, and their tags let parameter() find them again.
 */
#include "game/ui/hud/QBEnemyInfoWindow.h"

#include "engine/text/Label.h"
#include "game/app/QBAppSettings.h"
#include "game/battle/QBEnemy.h"
#include "game/battle/QBProjectile.h"
#include "game/services/ox/Ads.h"
#include "game/ui/QBTurretParameterScale.h"
#include "game/ui/QBUiArt.h"
#include "game/ui/hud/QBLevelGui.h"

namespace {

// What fills a bar: the most any ship of the catalogue has.
constexpr float kFullHp = 150;
// A speed of 0.025 gives 0.5, a half-filled bar.
constexpr float kFullSpeed = 0.05f;
constexpr float kFullDamage = 100;

// Positions in the content node (origin at the panel's top-left corner, y down is negative).
constexpr eng::Vec2 kPictureFoot{110, -15};
constexpr eng::Vec2 kDataTitle{15, -25};
constexpr eng::Vec2 kResistancesTitle{125, -25};

struct ParameterRow {
    const char* caption;
    eng::Vec2 at;
    float (*value)(const QBEnemy&);
};

// The entries must keep the order of the Row enum: addColumns tags a bar with its index here and
// parameter() looks it up by the enum value, so RowLaser (3) is tag 103.
constexpr ParameterRow kRows[QBEnemyInfoWindow::RowsCount] = {
    {"HP", {15, -40}, [](const QBEnemy& e) { return e.maxHp() / kFullHp; }},
    {"Speed", {15, -70}, [](const QBEnemy& e) { return e.speed() / kFullSpeed; }},
    {"Damage", {15, -100}, [](const QBEnemy& e) { return e.baseDamage() / kFullDamage; }},
    {"Laser", {125, -40}, [](const QBEnemy& e) { return e.resist(QBProjectile::Laser); }},
    {"Plasma", {125, -70}, [](const QBEnemy& e) { return e.resist(QBProjectile::Plasma); }},
    {"Rocket", {125, -100}, [](const QBEnemy& e) { return e.resist(QBProjectile::Rocket); }},
};
constexpr int kRowTag = 100;  // + the row

}  // namespace

QBEnemyInfoWindow* QBEnemyInfoWindow::create(QBEnemy* enemy) {
    return eng::makeAutoreleased<QBEnemyInfoWindow>(enemy);
}

bool QBEnemyInfoWindow::init(QBEnemy* enemy) {
    // Without an enemy init stops before the event is logged. Later steps rely on m_enemy and
    // m_content being set first, as the helpers use both unchecked.
    if (!QBWindow::init() || !enemy) {
        return false;
    }
    setTag(WindowEnemyInfo);
    m_enemy = enemy;
    m_panel = addPanel(kPanelSize);
    setContentSize(kPanelSize);  // also without the panel's art
    // Over the panel, with its origin on the panel's top-left corner.
    m_content = eng::Node::create();
    // For the 220 by 130 panel this is (-110, 65).
    m_content->setPosition(-kPanelSize.width / 2.f, kPanelSize.height / 2.f);
    addChild(m_content);
    addPicture();
    addColumns();
    ox::Ads::shared()->logFlurry(kLoggedEvent);
    return true;
}

void QBEnemyInfoWindow::addPicture() {
    // The top band of the sheet is the ship's normal look.
    const eng::Rect band{0.f, 0.f, m_enemy->getWidth(), m_enemy->getHeight()};
    // An enemy without a usable frame size gets no picture, but its bars are still built.
    if (band.size.width <= 0.f || band.size.height <= 0.f) {
        return;
    }
    m_picture = QBUiArt::sprite(QBUiArt::Region{m_enemy->spriteFile().c_str(), band});
    if (!m_picture) {
        return;
    }
    // Anchored at its feet, so a taller ship grows upwards past the panel's edge.
    m_picture->setAnchorPoint({0.5f, 0.f});
    m_picture->setScale(QBAppSettings::guiScale());
    m_picture->setPosition(kPictureFoot);
    m_content->addChild(m_picture);
}

void QBEnemyInfoWindow::addColumns() {
    for (const auto& [text, at] :
         {std::pair{"Data", kDataTitle}, {"Resistances", kResistancesTitle}}) {
        if (eng::Label* title = eng::Label::create(text, QBAppSettings::m_fontPath)) {
            title->setColor(QBLevelGui::kWhite);
            title->setAnchorPoint({0.f, 1.f});
            title->setPosition(at);
            m_content->addChild(title);
        }
    }
    for (int i = 0; i < RowsCount; ++i) {
        const ParameterRow& row = kRows[i];
        if (QBTurretParameterScale* scale =
                QBTurretParameterScale::create(row.caption, row.value(*m_enemy))) {
            scale->setPosition(row.at);
            scale->setTag(kRowTag + i);
            m_content->addChild(scale);
        }
    }
}

// nullptr if that bar could not be made. Needs a successful init, since m_content is used
// unchecked.
QBTurretParameterScale* QBEnemyInfoWindow::parameter(Row row) const {
    return dynamic_cast<QBTurretParameterScale*>(m_content->getChildByTag(kRowTag + row));
}
