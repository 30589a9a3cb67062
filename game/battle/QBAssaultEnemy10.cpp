/*
 * Explicitly instantiates the ship template for AssaultEnemy10, compiling its members here.
 */
#include "game/battle/QBAssaultEnemy10.h"

template class QBAssaultEnemyKind<QBEnemy::AssaultEnemy10>;
