// Stocks earned by play: what each win earns by its rating, once per level and player, kept
// through a new game, and what an older store (without the marks) earns.

#include "game/progress/QBStockRewards.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/base/Ref.h"
#include "engine/platform/KeyValueStore.h"
#include "game/catalog/QBLevelsHelper.h"
#include "game/progress/QBPlayerInfo.h"

namespace {

namespace fs = std::filesystem;
using Status = QBLevelInfo::LevelStatus;
using Stock = QBPlayerInfoObserver::Stock;

// Gives each test a store directory of its own, named after the running test, and a player already
// in a new game. The store, the player and the levels helper are process-wide objects, so SetUp
// and TearDown have to put them back for the next test.
class QBStockRewardsTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir = fs::temp_directory_path() /
              ("ow_rewards_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
               "_" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // A directory left by an earlier run would be read back by open, marks included, and its
        // wins would then earn nothing.
        fs::remove_all(dir);
        fs::create_directories(dir);
        // The store is opened before the player is made, so whatever the player loads or saves
        // goes to this test's directory.
        store().open(dir.string());
        player = QBPlayerInfo::instance();
        // Leaves the starting stocks the tests count from: 1 meteor, 2 mines, 1 repair.
        player->newGame();
    }
    void TearDown() override {
        // Releasing the singletons makes the next instance() build a new object instead of
        // carrying this test's stocks over. It comes before the store is emptied and its directory
        // removed.
        QBPlayerInfo::ReleaseInstance();
        QBLevelsHelper::ReleaseInstance();
        eng::AutoreleasePool::instance().drain();
        store().clear();
        fs::remove_all(dir);
    }
    static eng::KeyValueStore& store() { return eng::KeyValueStore::instance(); }
    // Same order as QBEarnedStocks::counts, so the two can be compared and added index by index.
    std::array<int, 3> stocks() { return {player->meteors(), player->mines(), player->healths()}; }
    // Reads the file itself rather than asking the store, so it shows what was really saved. A
    // missing or broken file makes parse throw, which fails the test.
    nlohmann::json onDisk() const {
        std::ifstream in(dir / eng::KeyValueStore::kFileName);
        return nlohmann::json::parse(in);
    }

    fs::path dir;
    QBPlayerInfo* player = nullptr;
};

TEST_F(QBStockRewardsTest, AFirstWinEarnsByItsRatingAndTheStocksHoldIt) {
    struct Case {
        Status status;
        std::array<int, 3> earned;  // meteors, mines, repairs
    };
    const Case cases[] = {
        {QBLevelInfo::OneStar, {0, 2, 0}},
        {QBLevelInfo::TwoStars, {0, 2, 0}},
        {QBLevelInfo::ThreeStars, {1, 2, 0}},
        {QBLevelInfo::Perfect, {1, 2, 1}},
    };
    // Each case wins a different level of pack 0 (0 to 3), because a second win of one level would
    // not earn the first-win mines again.
    int index = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.status);
        const std::array<int, 3> before = stocks();
        const QBEarnedStocks earned = QBStockRewards::grantForWin(0, index++, c.status);
        EXPECT_EQ(earned.counts, c.earned);
        EXPECT_EQ(stocks(), (std::array<int, 3>{before[0] + c.earned[0], before[1] + c.earned[1],
                                                before[2] + c.earned[2]}));
    }
    // Granted and marked on disk together.
    const nlohmann::json disk = onDisk();
    // 2 mines from the start and 2 for each of the four first wins make 10.
    EXPECT_EQ(disk["mines"], 2 + 4 * 2);
    // Level 3 is the Perfect case. Level 0 got one star, so its three-star mark must be absent,
    // not stored as false.
    EXPECT_EQ(disk["level_0_3_perfectRewarded"], true);
    EXPECT_EQ(disk["level_0_3_firstWinRewarded"], true);
    EXPECT_FALSE(disk.contains("level_0_0_threeStarsRewarded"));
}

TEST_F(QBStockRewardsTest, EachRewardOfALevelIsGrantedOnceWhateverComesLater) {
    // The second pack's first wins earn four minefields.
    EXPECT_EQ(QBStockRewards::grantForWin(1, 2, QBLevelInfo::OneStar).counts,
              (std::array<int, 3>{0, 4, 0}));
    // The same rating again earns nothing; a better one earns only what is new.
    EXPECT_TRUE(QBStockRewards::grantForWin(1, 2, QBLevelInfo::OneStar).empty());
    EXPECT_EQ(QBStockRewards::grantForWin(1, 2, QBLevelInfo::ThreeStars).counts,
              (std::array<int, 3>{1, 0, 0}));
    EXPECT_EQ(QBStockRewards::grantForWin(1, 2, QBLevelInfo::Perfect).counts,
              (std::array<int, 3>{0, 0, 1}));
    EXPECT_TRUE(QBStockRewards::grantForWin(1, 2, QBLevelInfo::Perfect).empty());
    // Another level has rewards of its own.
    EXPECT_FALSE(QBStockRewards::grantForWin(1, 3, QBLevelInfo::OneStar).empty());
}

TEST_F(QBStockRewardsTest, ANewGameKeepsTheMarksSoItsWinsEarnNothingAgain) {
    // A perfect first win adds 1, 2 and 1 to the starting 1, 2 and 1. The stocks of 2, 4 and 2 are
    // above what a new game tops up to, so they stay.
    QBStockRewards::grantForWin(0, 0, QBLevelInfo::Perfect);
    const std::array<int, 3> earned = stocks();
    player->newGame();
    EXPECT_EQ(stocks(), earned) << "a new game only tops the stocks up";
    EXPECT_TRUE(QBStockRewards::grantForWin(0, 0, QBLevelInfo::Perfect).empty());
    EXPECT_EQ(stocks(), earned);
}

TEST_F(QBStockRewardsTest, NothingIsEarnedOutsideTheCampaignOrForNoRating) {
    // An index past the pack's levels, a pack too high, a negative pack, a level merely unlocked
    // and a status value that is no rating.
    for (const auto& [pack, index, status] :
         {std::tuple{0, 10, QBLevelInfo::Perfect}, std::tuple{2, 0, QBLevelInfo::Perfect},
          std::tuple{-1, 0, QBLevelInfo::Perfect}, std::tuple{0, 1, QBLevelInfo::Unlocked},
          std::tuple{0, 1, static_cast<Status>(9)}}) {
        EXPECT_TRUE(QBStockRewards::grantForWin(pack, index, status).empty())
            << pack << ":" << index << " " << status;
    }
    EXPECT_EQ(stocks(), (std::array<int, 3>{1, 2, 1}));
}

TEST_F(QBStockRewardsTest, AStoreFromBeforeTheRewardsEarnsThemWhenItsLevelsAreNextWon) {
    // An older player's store: levels won, stocks spent, no reward marks.
    store().clear();
    // The temporary stream is closed at the end of this statement, so the file is complete before
    // open reads it.
    std::ofstream(dir / eng::KeyValueStore::kFileName)
        << R"({"level_0_0": 5, "level_0_0_maxScore": 255, "level_0_1": 1, "meteors": 0,
              "freeMeteorsGained": true, "mines": 0, "freeMinesGained": true, "healths": 3,
              "freeHealthsGained": true})";
    store().open(dir.string());
    QBPlayerInfo::ReleaseInstance();
    player = QBPlayerInfo::instance();
    // init instead of newGame, so the player takes up the stored progress. With the free stocks
    // marked as gained, the zeros stay zeros.
    player->init();
    EXPECT_EQ(stocks(), (std::array<int, 3>{0, 0, 3}));
    // The level is stored as 5, Perfect, but this win has two stars: only the first-win mines are
    // earned, as the rating of the win counts and not the stored best.
    EXPECT_EQ(QBStockRewards::grantForWin(0, 0, QBLevelInfo::TwoStars).counts,
              (std::array<int, 3>{0, 2, 0}));
    EXPECT_EQ(stocks(), (std::array<int, 3>{0, 2, 3}));
    // Granting leaves the level's own record alone: the weaker win lowers neither status nor
    // score.
    EXPECT_EQ(player->levelStatus("level_0_0"), QBLevelInfo::Perfect);
    EXPECT_EQ(player->levelMaxScore("level_0_0"), 255);
}

}  // namespace
