/*
 * Checks reward amounts and adds accepted gold to the player's reserve. An offer wall's fractional
 * amount is first cut to whole gold by offerWallGold; addReserveGold then applies the range again
 * itself, so its callers need not have checked.
 */
#include "game/services/QBRewards.h"

#include <cmath>

#include "engine/base/Log.h"
#include "game/progress/QBPlayerInfo.h"

bool QBRewards::acceptable(int amount) {
    return amount >= 1 && amount <= kMaxReward;
}

std::optional<int> QBRewards::offerWallGold(double amount) {
    // NaN fails both comparisons; the bounds keep the cast defined.
    if (!(amount >= 1.0 && amount < kMaxReward + 1.0)) {
        return std::nullopt;
    }
    return static_cast<int>(std::floor(amount));
}

bool QBRewards::addReserveGold(int gold, const char* what) {
    QBPlayerInfo* player = QBPlayerInfo::instance();
    const int reserve = player->reserveGold();
    // The order matters: once gold is known to be 1 to kMaxReward, the subtraction cannot
    // overflow, whereas reserve + gold might. With 100 gold the reserve may be at most 999999900;
    // at 999999901 the reward is refused whole, not cut to fit.
    if (!acceptable(gold) || reserve > kMaxReserve - gold) {
        eng::log("%s of %d gold refused: the reserve holds %d of at most %d", what, gold, reserve,
                 kMaxReserve);
        return false;
    }
    player->reserveGold(reserve + gold);
    eng::log("%s: reserve gold %d -> %d", what, reserve, reserve + gold);
    return true;
}
