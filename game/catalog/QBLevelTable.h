#pragma once
// The campaign as data: two packs of ten levels, each with its wave schedule in wave notation.

#include <vector>

#include "game/catalog/QBLevelRow.h"

class QBLevelTable {
public:
    static constexpr int kSlotPrice = 75;

    // Packs in play order, each a list of levels in play order.
    static const std::vector<std::vector<QBLevelRow>>& packs();
};
