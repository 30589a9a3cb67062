/*
 * Explicitly instantiates the ship template for AssaultEnemy4, compiling its members here.
 */
#include "game/battle/QBAssaultEnemy4.h"

template class QBAssaultEnemyKind<QBEnemy::AssaultEnemy4>;
