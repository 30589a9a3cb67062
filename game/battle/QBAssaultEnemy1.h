#pragma once
// Enemy ship kind 0 (QBEnemy::AssaultEnemy1); its values are row 0 of the enemy catalogue.

#include "game/battle/QBAssaultEnemyKind.h"

class QBAssaultEnemy1 final : public QBAssaultEnemyKind<QBEnemy::AssaultEnemy1> {
protected:
    QBAssaultEnemy1() = default;
    template <typename T, typename... Args>
    friend T* eng::makeAutoreleased(Args&&... args);
};
