/*
 * Explicitly instantiates the ship template for AssaultEnemy7, compiling its members here.
 */
#include "game/battle/QBAssaultEnemy7.h"

template class QBAssaultEnemyKind<QBEnemy::AssaultEnemy7>;
