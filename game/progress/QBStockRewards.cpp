#include "game/progress/QBStockRewards.h"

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
    for (const Reward& reward : kRewards) {
        if (!achieves(reward.achievement, status) || granted(level, reward.achievement)) {
            continue;
        }
        // Marked first: the stock's store flushes both together.
        eng::KeyValueStore::instance().setBool(grantedKey(level, reward.achievement), true);
        player->setStock(reward.stock, player->stock(reward.stock) + reward.amount);
        earned.counts[reward.stock] += reward.amount;
    }
    return earned;
}
