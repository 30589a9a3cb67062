#pragma once
// Enemy ship kind 10 (QBEnemy::AssaultEnemy11); its values are row 10 of the enemy catalogue.

#include "game/battle/QBAssaultEnemyKind.h"

class QBAssaultEnemy11 final : public QBAssaultEnemyKind<QBEnemy::AssaultEnemy11> {
protected:
    QBAssaultEnemy11() = default;
    template <typename T, typename... Args>
    friend T* eng::makeAutoreleased(Args&&... args);
};
