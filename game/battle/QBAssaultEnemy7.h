#pragma once
// Enemy ship kind 6 (QBEnemy::AssaultEnemy7); its values are row 6 of the enemy catalogue.

#include "game/battle/QBAssaultEnemyKind.h"

class QBAssaultEnemy7 final : public QBAssaultEnemyKind<QBEnemy::AssaultEnemy7> {
protected:
    QBAssaultEnemy7() = default;
    template <typename T, typename... Args>
    friend T* eng::makeAutoreleased(Args&&... args);
};
