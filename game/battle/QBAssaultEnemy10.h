#pragma once
// Enemy ship kind 9 (QBEnemy::AssaultEnemy10); its values are row 9 of the enemy catalogue.

#include "game/battle/QBAssaultEnemyKind.h"

class QBAssaultEnemy10 final : public QBAssaultEnemyKind<QBEnemy::AssaultEnemy10> {
protected:
    QBAssaultEnemy10() = default;
    template <typename T, typename... Args>
    friend T* eng::makeAutoreleased(Args&&... args);
};
