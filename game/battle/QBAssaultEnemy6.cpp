/*
 * Explicitly instantiates the ship template for AssaultEnemy6, compiling its members here.
 */
#include "game/battle/QBAssaultEnemy6.h"

template class QBAssaultEnemyKind<QBEnemy::AssaultEnemy6>;
