/*
 * Explicitly instantiates the ship template for AssaultEnemy9, compiling its members here.
 */
#include "game/battle/QBAssaultEnemy9.h"

template class QBAssaultEnemyKind<QBEnemy::AssaultEnemy9>;
