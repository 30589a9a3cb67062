#pragma once
// Enemy ship kind 7 (QBEnemy::AssaultEnemy8); its values are row 7 of the enemy catalogue.

#include "game/battle/QBAssaultEnemyKind.h"

class QBAssaultEnemy8 final : public QBAssaultEnemyKind<QBEnemy::AssaultEnemy8> {
protected:
    QBAssaultEnemy8() = default;
    template <typename T, typename... Args>
    friend T* eng::makeAutoreleased(Args&&... args);
};
