/*
 * Explicitly instantiates the ship template for AssaultEnemy2, compiling its members here.
 */
#include "game/battle/QBAssaultEnemy2.h"

template class QBAssaultEnemyKind<QBEnemy::AssaultEnemy2>;
