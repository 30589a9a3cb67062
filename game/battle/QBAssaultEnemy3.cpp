/*
 * Explicitly instantiates the ship template for AssaultEnemy3, compiling its members here.
 */
#include "game/battle/QBAssaultEnemy3.h"

template class QBAssaultEnemyKind<QBEnemy::AssaultEnemy3>;
