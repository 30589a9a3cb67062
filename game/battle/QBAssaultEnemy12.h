#pragma once
// Enemy ship kind 11 (QBEnemy::AssaultEnemy12); its values are row 11 of the enemy catalogue.

#include "game/battle/QBAssaultEnemyKind.h"

class QBAssaultEnemy12 final : public QBAssaultEnemyKind<QBEnemy::AssaultEnemy12> {
protected:
    QBAssaultEnemy12() = default;
    template <typename T, typename... Args>
    friend T* eng::makeAutoreleased(Args&&... args);
};
