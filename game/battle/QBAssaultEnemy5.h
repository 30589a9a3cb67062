#pragma once
// Enemy ship kind 4 (QBEnemy::AssaultEnemy5); its values are row 4 of the enemy catalogue.

#include "game/battle/QBAssaultEnemyKind.h"

class QBAssaultEnemy5 final : public QBAssaultEnemyKind<QBEnemy::AssaultEnemy5> {
protected:
    QBAssaultEnemy5() = default;
    template <typename T, typename... Args>
    friend T* eng::makeAutoreleased(Args&&... args);
};
