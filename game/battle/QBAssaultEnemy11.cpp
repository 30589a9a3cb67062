/*
 * Explicitly instantiates the ship template for AssaultEnemy11, compiling its members here.
 */
#include "game/battle/QBAssaultEnemy11.h"

template class QBAssaultEnemyKind<QBEnemy::AssaultEnemy11>;
