/*
 * Stacks a turret type's figures and the ships it beats in a column that hangs down from the
 * node's origin. init writes the two figure lines from QBTurretsDB, then asks QBTurretMatchup for
 * the ships and adds a heading and their pictures. If there are no ships, the card ends after the
 * range line.
 */
#include "game/ui/hud/QBShopTypeCard.h"

#include "game/catalog/QBTurretMatchup.h"
#include "game/catalog/QBTurretsDB.h"
#include "game/shell/QBAppSettings.h"
#include "game/ui/QBFigureText.h"
#include "game/ui/QBUiArt.h"
#include "game/ui/hud/QBLevelGui.h"
#include "game/ui/hud/QBTurretWindowLayout.h"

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
        // Tops are negative because the card grows downwards: the lines start at 0 and -13, the
        // heading at -26 - 4 = -30 and the pictures at -43.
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
        // A type without a picture is skipped, so m_pictures can be shorter than m_ships and the
        // two must not be matched by index. Sizes and pictures grow together, which keeps
        // centres[i] right for m_pictures[i]; this relies on m_pictures being empty on entry.
        if (eng::Sprite* picture = QBUiArt::shipPicture(type)) {
            m_pictures.emplace_back(picture);
            sizes.push_back(picture->contentSize());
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
