#pragma once
// Enemy ship kind 8 (QBEnemy::AssaultEnemy9); its values are row 8 of the enemy catalogue.

#include "game/battle/QBAssaultEnemyKind.h"

class QBAssaultEnemy9 final : public QBAssaultEnemyKind<QBEnemy::AssaultEnemy9> {
protected:
    QBAssaultEnemy9() = default;
    template <typename T, typename... Args>
    friend T* eng::makeAutoreleased(Args&&... args);
};
