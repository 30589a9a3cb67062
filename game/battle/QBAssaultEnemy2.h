#pragma once
// Enemy ship kind 1 (QBEnemy::AssaultEnemy2); its values are row 1 of the enemy catalogue.

#include "game/battle/QBAssaultEnemyKind.h"

class QBAssaultEnemy2 final : public QBAssaultEnemyKind<QBEnemy::AssaultEnemy2> {
protected:
    QBAssaultEnemy2() = default;
    template <typename T, typename... Args>
    friend T* eng::makeAutoreleased(Args&&... args);
};
