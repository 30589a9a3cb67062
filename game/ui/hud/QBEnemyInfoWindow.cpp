#include "game/ui/hud/QBEnemyInfoWindow.h"

#include <cmath>
#include <string>
#include <vector>

#include "engine/text/Label.h"
#include "game/battle/QBBase.h"
#include "game/battle/QBEnemy.h"
#include "game/battle/QBProjectile.h"
#include "game/catalog/QBEnemyCatalog.h"
#include "game/services/ox/Ads.h"
#include "game/shell/QBAppSettings.h"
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
// The ship stands in a box of the header, at the window's scale, so the largest stays inside.
constexpr eng::Vec2 kPictureCentre{36, -27};
constexpr eng::Vec2 kName{68, -12};
constexpr eng::Vec2 kFigures{68, -26};
constexpr eng::Vec2 kWarning{68, -40};
constexpr eng::Vec2 kDataTitle{12, -54};
constexpr eng::Vec2 kResistancesTitle{116, -54};
constexpr eng::Color3B kWarningInk{255, 50, 50};
constexpr const char* kBaseKillerWarning = "Wrecks a base!";

// A row's caption carries its figure: whole hit points and base damage, resistances as the
// share of a hit they take off. Speed has no unit a player knows, so only its bar.
std::string whole(float v) {
    return std::to_string(static_cast<int>(std::lround(v)));
}
std::string percent(float v) {
    return whole(v * 100) + "%";
}

struct ParameterRow {
    const char* caption;
    eng::Vec2 at;
    float (*value)(const QBEnemy&);
    std::string (*figure)(const QBEnemy&);
};

const ParameterRow kRows[QBEnemyInfoWindow::RowsCount] = {
    {"HP",
     {12, -70},
     [](const QBEnemy& e) { return e.maxHp() / kFullHp; },
     [](const QBEnemy& e) { return whole(e.maxHp()); }},
    {"Speed",
     {12, -100},
     [](const QBEnemy& e) { return e.speed() / kFullSpeed; },
     [](const QBEnemy&) { return std::string(); }},
    {"Damage",
     {12, -130},
     [](const QBEnemy& e) { return e.baseDamage() / kFullDamage; },
     [](const QBEnemy& e) { return whole(e.baseDamage()); }},
    {"Laser",
     {116, -70},
     [](const QBEnemy& e) { return e.resist(QBProjectile::Laser); },
     [](const QBEnemy& e) { return percent(e.resist(QBProjectile::Laser)); }},
    {"Plasma",
     {116, -100},
     [](const QBEnemy& e) { return e.resist(QBProjectile::Plasma); },
     [](const QBEnemy& e) { return percent(e.resist(QBProjectile::Plasma)); }},
    {"Rocket",
     {116, -130},
     [](const QBEnemy& e) { return e.resist(QBProjectile::Rocket); },
     [](const QBEnemy& e) { return percent(e.resist(QBProjectile::Rocket)); }},
};
constexpr int kRowTag = 100;  // + the row

}  // namespace

QBEnemyInfoWindow* QBEnemyInfoWindow::create(QBEnemy* enemy) {
    return eng::makeAutoreleased<QBEnemyInfoWindow>(enemy);
}

bool QBEnemyInfoWindow::init(QBEnemy* enemy) {
    if (!QBWindow::init() || !enemy) {
        return false;
    }
    setTag(WindowEnemyInfo);
    m_enemy = enemy;
    m_panel = addPanel(kPanelSize);
    setContentSize(kPanelSize);  // also without the panel's art
    // Over the panel, with its origin on the panel's top-left corner.
    m_content = eng::Node::create();
    m_content->setPosition(-kPanelSize.width / 2.f, kPanelSize.height / 2.f);
    addChild(m_content);
    addPicture();
    addHeader();
    addColumns();
    ox::Ads::shared()->logFlurry(kLoggedEvent);
    return true;
}

void QBEnemyInfoWindow::addPicture() {
    // The top band of the sheet is the ship's normal look.
    const eng::Rect band{0.f, 0.f, m_enemy->getWidth(), m_enemy->getHeight()};
    if (band.size.width <= 0.f || band.size.height <= 0.f) {
        return;
    }
    m_picture = QBUiArt::sprite(QBUiArt::Region{m_enemy->spriteFile().c_str(), band});
    if (!m_picture) {
        return;
    }
    m_picture->setAnchorPoint({0.5f, 0.5f});
    m_picture->setPosition(kPictureCentre);
    m_content->addChild(m_picture);
}

void QBEnemyInfoWindow::addHeader() {
    const QBEnemyRecord* record = QBEnemyCatalog::record(m_enemy->type());
    if (!record) {
        return;
    }
    const std::string figures = "Bounty " + std::to_string(record->reward);
    struct Line {
        std::string text;
        eng::Vec2 at;
        eng::Color3B ink;
    };
    std::vector<Line> lines{{QBEnemyCatalog::name(m_enemy->type()), kName, QBLevelGui::kWhite},
                            {figures, kFigures, QBLevelGui::kWhite}};
    // One hit of this type takes a full base.
    if (QBBase::wrecksWholeBase(record->baseDamage)) {
        lines.push_back({kBaseKillerWarning, kWarning, kWarningInk});
    }
    for (const Line& line : lines) {
        if (eng::Label* label = eng::Label::create(line.text, QBAppSettings::m_fontPath)) {
            label->setColor(line.ink);
            label->setAnchorPoint({0.f, 1.f});
            label->setPosition(line.at);
            m_content->addChild(label);
        }
    }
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
        if (QBTurretParameterScale* scale = QBTurretParameterScale::create(
                captionOf(static_cast<Row>(i), *m_enemy), row.value(*m_enemy))) {
            scale->setPosition(row.at);
            scale->setTag(kRowTag + i);
            m_content->addChild(scale);
        }
    }
}

std::string QBEnemyInfoWindow::captionOf(Row row, const QBEnemy& enemy) {
    const ParameterRow& r = kRows[row];
    const std::string figure = r.figure(enemy);
    return figure.empty() ? std::string(r.caption) : std::string(r.caption) + " " + figure;
}

// nullptr if that bar could not be made. Needs a successful init, since m_content is used
// unchecked.
QBTurretParameterScale* QBEnemyInfoWindow::parameter(Row row) const {
    return dynamic_cast<QBTurretParameterScale*>(m_content->getChildByTag(kRowTag + row));
}
