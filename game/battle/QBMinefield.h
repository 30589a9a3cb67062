#pragma once
// The minefield super weapon: twenty mines laid at once over the turret row, in the middle of
// the enemy lane, where they wait for ships. Each mine is a projectile of the Mine type that
// stays where it is laid; the level routes its hits like any other and reports each mine that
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

    // The x of a mine laid at fraction f (0 to 1) of the turret row: from the first mount to
    // the right edge of the last slot, which lies on screen at every size.
    float rowX(float f) const;

private:
    QBLevel& m_level;
    int m_minesOnField = 0;
};
