#pragma once
// The twelve kinds of enemy ship, compiled in. Row n belongs to QBEnemy::Type n, which is
// ship class QBAssaultEnemy(n+1).

#include "game/catalog/QBEnemyRecord.h"

class QBEnemyCatalog {
public:
    static constexpr int kTypesCount = 12;

    static bool isValidType(int type) { return type >= 0 && type < kTypesCount; }
    // The row of `type`, or null for a type outside the catalogue.
    static const QBEnemyRecord* record(int type);
    // What the bestiary calls `type`; "" outside the catalogue.
    static const char* name(int type);
};
