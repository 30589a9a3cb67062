/*
 * Explicitly instantiates the ship template for AssaultEnemy5, compiling its members here.
 */
#include "game/battle/QBAssaultEnemy5.h"

template class QBAssaultEnemyKind<QBEnemy::AssaultEnemy5>;
