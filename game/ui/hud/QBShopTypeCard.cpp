#include "game/ui/hud/QBShopTypeCard.h"

#include "game/catalog/QBEnemyCatalog.h"
#include "game/catalog/QBTurretMatchup.h"
#include "game/catalog/QBTurretsDB.h"
#include "game/shell/QBAppSettings.h"
#include "game/ui/QBFigureText.h"
#include "game/ui/QBUiArt.h"
#include "game/ui/hud/QBLevelGui.h"
#include "game/ui/hud/QBTurretWindowLayout.h"

namespace {

// A ship's sheet is three bands: the top one is its normal look.
constexpr float kSheetBands = 3;

}  // namespace

std::string QBShopTypeCard::damageLine(int turretType) {
    return "DPS " + QBFigureText::number(QBTurretsDB::instance()->damagePerSecond(turretType, 1));
}

std::string QBShopTypeCard::rangeLine(int turretType) {
    return "Range " +
           QBFigureText::number(QBTurretsDB::instance()->infoFigures(turretType, 1).range);
}

QBShopTypeCard* QBShopTypeCard::create(int turretType) {
    return eng::makeAutoreleased<QBShopTypeCard>(turretType);
}

bool QBShopTypeCard::init(int turretType) {
    if (!eng::Node::init()) {
        return false;
    }
    addLine(damageLine(turretType), 0.f);
    addLine(rangeLine(turretType), -kLineStep);
    m_ships = QBTurretMatchup::strongAgainst(turretType);
    if (!m_ships.empty()) {
        addLine(kStrongAgainst, -2.f * kLineStep - kShipGap);
        addShips(-3.f * kLineStep - kShipGap);
    }
    return true;
}

eng::Label* QBShopTypeCard::addLine(const std::string& text, float top) {
    eng::Label* label =
        eng::Label::create(text, QBAppSettings::m_fontPath, 0.f, eng::TextAlignment::Center);
    if (label) {
        label->setColor(QBLevelGui::kWhite);
        label->setAnchorPoint({0.5f, 1.f});
        label->setPosition(0.f, top);
        addChild(label);
    }
    return label;
}

void QBShopTypeCard::addShips(float top) {
    std::vector<eng::Size> sizes;
    for (int type : m_ships) {
        const QBEnemyRecord* ship = QBEnemyCatalog::record(type);
        eng::Sprite* sheet = ship ? QBUiArt::sprite(ship->spriteFile) : nullptr;
        if (!sheet) {
            continue;
        }
        const eng::Size whole = sheet->contentSize();
        const eng::Rect band{0.f, 0.f, whole.width, whole.height / kSheetBands};
        if (eng::Sprite* picture = QBUiArt::sprite({ship->spriteFile, band})) {
            m_pictures.emplace_back(picture);
            sizes.push_back(band.size);
        }
    }
    const std::vector<eng::Vec2> centres =
        QBTurretWindowLayout::flowCentres(sizes, kWidth, kShipGap);
    for (size_t i = 0; i < m_pictures.size(); ++i) {
        m_pictures[i]->setAnchorPoint({0.5f, 0.5f});
        m_pictures[i]->setPosition(centres[i].x, top + centres[i].y);
        addChild(m_pictures[i].get());
    }
}
