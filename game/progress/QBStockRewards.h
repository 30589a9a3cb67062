#pragma once
// Stocks earned by play: meteor strikes, minefields and base repairs for first-time
// achievements of a campaign level (its first win, the first time it reaches three stars, the
// first time it is perfect). Each reward is granted once per player, ever, so nothing can be
// farmed by replaying an easy level.
//
// The rule is the one table kRewards. A granted reward is marked under a key of its own (the
// level key followed by the achievement's suffix, e.g. "level_0_3_firstWinRewarded"), which an
// older store simply lacks: its levels earn their rewards when next won. A new game keeps the
// marks: it keeps the stocks too (it only tops them up), so the player keeps what they earned,
// and handing the rewards out again would let a reset and a replay of the first levels farm
// them.

#include <array>
#include <string>

#include "game/catalog/QBLevelInfo.h"
#include "game/progress/QBPlayerInfoObserver.h"

// What one win earned, by stock (QBPlayerInfoObserver::Stock order).
struct QBEarnedStocks {
    std::array<int, 3> counts{};

    bool empty() const { return counts[0] == 0 && counts[1] == 0 && counts[2] == 0; }
};

class QBStockRewards {
public:
    enum Achievement { FirstWin, FirstThreeStars, FirstPerfect };

    struct Reward {
        Achievement achievement;
        QBPlayerInfoObserver::Stock stock;
        std::array<int, 2> amountByPack;  // a pack past the last listed earns the last amount
    };
    // The second pack's levels are the harder, and its last ones are won with many minefields.
    static constexpr std::array<Reward, 3> kRewards{{
        {FirstWin, QBPlayerInfoObserver::Mines, {2, 4}},
        {FirstThreeStars, QBPlayerInfoObserver::Meteors, {1, 1}},
        {FirstPerfect, QBPlayerInfoObserver::Healths, {1, 1}},
    }};

    // What `reward` is worth in pack `pack`.
    static int amount(const Reward& reward, int pack);

    // Whether a win rated `status` achieves `achievement` (a perfect win is three stars too).
    static bool achieves(Achievement achievement, QBLevelInfo::LevelStatus status);
    // The key that marks `achievement`'s reward of the level `levelKey` as granted.
    static std::string grantedKey(const std::string& levelKey, Achievement achievement);
    static bool granted(const std::string& levelKey, Achievement achievement);

    // Grants every reward the win of campaign level (`pack`, `index`) rated `status` earns
    // and was not granted before: adds it to its stock (which tells the running HUD), marks it
    // and flushes. Returns what was added; nothing for a position the catalogue lacks.
    static QBEarnedStocks grantForWin(int pack, int index, QBLevelInfo::LevelStatus status);
};
