/*
 * Explicitly instantiates the ship template for AssaultEnemy8, compiling its members here.
 */
#include "game/battle/QBAssaultEnemy8.h"

template class QBAssaultEnemyKind<QBEnemy::AssaultEnemy8>;
