/*
 * Explicitly instantiates the ship template for AssaultEnemy12, compiling its members here.
 */
#include "game/battle/QBAssaultEnemy12.h"

template class QBAssaultEnemyKind<QBEnemy::AssaultEnemy12>;
