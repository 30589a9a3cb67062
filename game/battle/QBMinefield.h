#pragma once
// The minefield super weapon: twenty mines laid at once from the first turret mount on, in the
// middle of the enemy lane, where they wait for ships. Each mine is a projectile of the Mine type
// that stays where it is laid; the level routes its hits like any other and reports each mine that
// goes off, so that the field never holds more than kMineCap mines.

#include "engine/base/Geometry.h"

class QBLevel;

class QBMinefield {
public:
    static constexpr int kMineCap = 500;
    static constexpr int kMinesPerField = 20;
    static constexpr float kDamage = 3.5f;
    static constexpr const char* kImage = "mines.png";

    explicit QBMinefield(QBLevel& level) : m_level(level) {}

    // Lays a field unless kMineCap mines already lie on the battlefield.
    void addMines();
    // Lays one field whatever the count.
    void lay();
    // A mine went off.
    void mineExploded() { --m_minesOnField; }
    int minesOnField() const { return m_minesOnField; }

    // The x of a mine `halfWidth` wide at its laying, laid at fraction f (0 to 1): from the
    // first mount over 0.8 of the speed unit, which with the strip art as it is keeps every mine
    // on screen at every shipped size but the smallest, where the last of the hundred places
    // lies less than a point past the edge; there the mine is laid at the edge instead.
    float rowX(float f, float halfWidth) const;

private:
    QBLevel& m_level;
    int m_minesOnField = 0;
};
