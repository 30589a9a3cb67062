/*
 * Explicitly instantiates the ship template for AssaultEnemy1, compiling its members here.
 */
#include "game/battle/QBAssaultEnemy1.h"

template class QBAssaultEnemyKind<QBEnemy::AssaultEnemy1>;
