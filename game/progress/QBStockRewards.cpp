/*
 * Turns a won level into stocks, once for each achievement. grantForWin() walks the achievements,
 * skips those the status does not reach or the store already marks, and pays the matching rows of
 * the reward table through QBPlayerInfo. The marks are independent of the level's stored status,
 * so a grant does not depend on whether the win was saved before it.
 */
#include "game/progress/QBStockRewards.h"

#include <algorithm>

#include "engine/platform/KeyValueStore.h"
#include "game/catalog/QBLevelsHelper.h"
#include "game/progress/QBPlayerInfo.h"

namespace {

// In Achievement order.
constexpr const char* kGrantedSuffixes[] = {
    "_firstWinRewarded",
    "_threeStarsRewarded",
    "_perfectRewarded",
};

}  // namespace

// Relies on the order of LevelStatus, where a better result is a greater number. One Perfect win
// therefore meets all three cases and can earn every reward at once.
bool QBStockRewards::achieves(Achievement achievement, QBLevelInfo::LevelStatus status) {
    switch (achievement) {
        case FirstWin:
            return status >= QBLevelInfo::OneStar;
        case FirstThreeStars:
            return status >= QBLevelInfo::ThreeStars;
        case FirstPerfect:
            return status == QBLevelInfo::Perfect;
    }
    return false;
}

int QBStockRewards::amount(const Reward& reward, int pack) {
    // Pack 0 takes the first amount, and pack 3 gives min(3, 1) = 1, the second. The pack must not
    // be negative, which grantForWin() ensures with its position check.
    const size_t at = std::min<size_t>(static_cast<size_t>(pack), reward.amountByPack.size() - 1);
    return reward.amountByPack[at];
}

std::string QBStockRewards::grantedKey(const std::string& levelKey, Achievement achievement) {
    return levelKey + kGrantedSuffixes[achievement];
}

bool QBStockRewards::granted(const std::string& levelKey, Achievement achievement) {
    return eng::KeyValueStore::instance().getBool(grantedKey(levelKey, achievement), false);
}

QBEarnedStocks QBStockRewards::grantForWin(int pack, int index, QBLevelInfo::LevelStatus status) {
    QBEarnedStocks earned;
    if (!QBLevelsHelper::instance()->isValidPosition(pack, index) ||
        !QBLevelInfo::isValidStatus(status)) {
        return earned;
    }
    const std::string level = QBLevelsHelper::getLevelName(pack, index);
    QBPlayerInfo* player = QBPlayerInfo::instance();
    for (const Achievement achievement : {FirstWin, FirstThreeStars, FirstPerfect}) {
        if (!achieves(achievement, status) || granted(level, achievement)) {
            continue;
        }
        // Marked first: the stocks' store flushes it with them.
        eng::KeyValueStore::instance().setBool(grantedKey(level, achievement), true);
        for (const Reward& reward : kRewards) {
            const int count = reward.achievement == achievement ? amount(reward, pack) : 0;
            if (count > 0) {
                // stock() makes the free grant first if it is still due, so the reward lands on
                // top: a player new to mines who wins in pack 0 ends with 2 + 2 = 4.
                player->setStock(reward.stock, player->stock(reward.stock) + count);
                earned.counts[reward.stock] += count;
            }
        }
    }
    return earned;
}
