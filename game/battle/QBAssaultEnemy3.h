#pragma once
// Enemy ship kind 2 (QBEnemy::AssaultEnemy3); its values are row 2 of the enemy catalogue.

#include "game/battle/QBAssaultEnemyKind.h"

class QBAssaultEnemy3 final : public QBAssaultEnemyKind<QBEnemy::AssaultEnemy3> {
protected:
    QBAssaultEnemy3() = default;
    template <typename T, typename... Args>
    friend T* eng::makeAutoreleased(Args&&... args);
};
