#pragma once
// Enemy ship kind 5 (QBEnemy::AssaultEnemy6); its values are row 5 of the enemy catalogue.

#include "game/battle/QBAssaultEnemyKind.h"

class QBAssaultEnemy6 final : public QBAssaultEnemyKind<QBEnemy::AssaultEnemy6> {
protected:
    QBAssaultEnemy6() = default;
    template <typename T, typename... Args>
    friend T* eng::makeAutoreleased(Args&&... args);
};
