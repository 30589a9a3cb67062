#pragma once
// Enemy ship kind 3 (QBEnemy::AssaultEnemy4); its values are row 3 of the enemy catalogue.

#include "game/battle/QBAssaultEnemyKind.h"

class QBAssaultEnemy4 final : public QBAssaultEnemyKind<QBEnemy::AssaultEnemy4> {
protected:
    QBAssaultEnemy4() = default;
    template <typename T, typename... Args>
    friend T* eng::makeAutoreleased(Args&&... args);
};
