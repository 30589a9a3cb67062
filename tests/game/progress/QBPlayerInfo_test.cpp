/*
 * Checks the player record against the three places its data can live: the record's own getters,
 * the key-value store in memory, and the JSON file on disk. The fixture opens the store on an
 * empty directory before it creates and initialises the record, because init loads from the store.
 * Tests then change the record, or plant values directly in the store, and use a restart to tell
 * what was kept from what lived in the record object. Comparing the store with the file shows
 * which calls flush. The record, level catalogue and store are process-wide singletons, so
 * teardown has to reset them between tests.
 */
#include "game/progress/QBPlayerInfo.h"

#include <gtest/gtest.h>

#include <climits>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/base/Ref.h"
#include "engine/platform/KeyValueStore.h"
#include "game/catalog/QBLevelsHelper.h"

namespace {

namespace fs = std::filesystem;
using Status = QBLevelInfo::LevelStatus;

// Keeps the record's notifications in arrival order, so a test can compare whole sequences and
// notice an extra call as well as a missing one.
class RecordingObserver : public QBPlayerInfoObserver {
public:
    void playerGoldChanged(int total) override { golds.push_back(total); }
    void playerGoldSpent() override { ++spent; }
    void playerStockChanged(Stock stock, int value) override { stocks.push_back({stock, value}); }

    std::vector<int> golds;
    int spent = 0;
    std::vector<std::pair<Stock, int>> stocks;
};

// Each test gets an empty save directory, so what reached the disk can be checked.
class QBPlayerInfoTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir = fs::temp_directory_path() /
              ("ow_player_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
               "_" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // A run that stopped before TearDown may have left this directory behind, and its save
        // file would make the record start non-empty.
        fs::remove_all(dir);
        fs::create_directories(dir);
        // The store has to be open before restart, since init reads the saved values from it.
        openStore();
        restart();
    }
    void TearDown() override {
        QBPlayerInfo::ReleaseInstance();
        QBLevelsHelper::ReleaseInstance();
        eng::AutoreleasePool::instance().drain();  // the catalogue's wave objects
        // The store singleton outlives the test, so its keys would otherwise show up in the next
        // one.
        store().clear();
        fs::remove_all(dir);
    }

    static eng::KeyValueStore& store() { return eng::KeyValueStore::instance(); }
    void openStore() { store().open(dir.string()); }
    // The application starting again with what the store holds.
    void restart() {
        // Dropping the instance loses whatever was held in the record alone, such as unsaved
        // statistics. The store is not reopened, so values written there but not yet flushed
        // survive this restart. The pointer is fetched again because the released object must not
        // be used.
        QBPlayerInfo::ReleaseInstance();
        record = QBPlayerInfo::instance();
        record->init();
    }
    // The store file as it is on disk (empty when never flushed).
    nlohmann::json onDisk() const {
        // Before the first flush there is no file, and parsing a failed stream would throw; an
        // empty object lets a lookup simply fail to match.
        std::ifstream in(dir / eng::KeyValueStore::kFileName);
        if (!in) {
            return nlohmann::json::object();
        }
        return nlohmann::json::parse(in);
    }
    void writeStoreFile(const std::string& text) {
        // The temporary stream closes at the end of the statement, so the text is complete on disk
        // before a following openStore reads it.
        std::ofstream(dir / eng::KeyValueStore::kFileName) << text;
    }

    fs::path dir;
    QBPlayerInfo* record = nullptr;
};

TEST_F(QBPlayerInfoTest, FreshRecordIsEmpty) {
    // SetUp has already run init on the first record, so it is replaced here by one without init,
    // to see the values held before anything is loaded.
    QBPlayerInfo::ReleaseInstance();
    QBPlayerInfo* fresh = QBPlayerInfo::instance();
    EXPECT_EQ(fresh, QBPlayerInfo::instance());
    EXPECT_EQ(fresh->money(), 0);
    EXPECT_EQ(fresh->levelScore(), 0);
    EXPECT_EQ(fresh->reserveGold(), 0);
    // Enemy kinds count from 0, so -1 stands for none met yet.
    EXPECT_EQ(fresh->knownEnemies(), -1);
    EXPECT_EQ(fresh->freeModeRecord(), 0);
    EXPECT_EQ(fresh->packIndex(), 0);
    // Even the first level starts locked; newGame is what opens it.
    EXPECT_EQ(fresh->levelStatus("level_0_0"), QBLevelInfo::Locked);
    for (int s = 0; s < QBPlayerInfo::StatisticsCount; ++s) {
        EXPECT_EQ(fresh->statistic(static_cast<QBPlayerInfo::Statistic>(s)), 0);
    }
}

// The getter itself makes the grant: on the first read it stores the free count, sets the flag and
// flushes. The flag, not the count, decides whether the grant is still due.
TEST_F(QBPlayerInfoTest, FreeStocksAreGrantedOnceOnFirstRead) {
    using Get = int (*)(QBPlayerInfo&);
    using Set = void (*)(QBPlayerInfo&, int);
    // Getter and setter share one overloaded name, so lambdas without captures pick the overload
    // and convert to plain function pointers.
    struct Case {
        const char* name;
        Get get;
        Set set;
        const char* flag;
        int grant;
    };
    const Case cases[] = {
        {"meteors", [](QBPlayerInfo& r) { return r.meteors(); },
         [](QBPlayerInfo& r, int n) { r.meteors(n); }, "freeMeteorsGained", 1},
        {"mines", [](QBPlayerInfo& r) { return r.mines(); },
         [](QBPlayerInfo& r, int n) { r.mines(n); }, "freeMinesGained", 2},
        {"healths", [](QBPlayerInfo& r) { return r.healths(); },
         [](QBPlayerInfo& r, int n) { r.healths(n); }, "freeHealthsGained", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Checked on every pass, this also shows that reading one stock does not use up another's
        // grant: the mines flag is still unset after meteors were read.
        EXPECT_FALSE(store().getBool(c.flag, false));
        EXPECT_EQ(c.get(*record), c.grant);
        EXPECT_TRUE(store().getBool(c.flag, false));
        EXPECT_EQ(onDisk()[c.name], c.grant);  // the grant is flushed
        // Zero is the telling value, since a grant that depended on an empty stock would be handed
        // out again here.
        c.set(*record, 0);
        EXPECT_EQ(c.get(*record), 0);  // once only
        restart();
        EXPECT_EQ(c.get(*record), 0);
    }
    EXPECT_TRUE(record->freeMeteorsGained());
    EXPECT_TRUE(record->freeMinesGained());
    EXPECT_TRUE(record->freeHealthsGained());
}

// newGame raises each stock to at least its free amount and never lowers it: 5 meteors stay 5
// against a grant of 1, 0 mines become 2, and 3 healths stay 3.
TEST_F(QBPlayerInfoTest, NewGameTopsStocksUpAndResetsOnlyLevelProgress) {
    // A player who has had the free stocks and used or bought some since.
    record->meteors();
    record->mines();
    record->healths();
    // The plain reads above have used up the one-time grants, so the counts set from here on are
    // not mixed with them.
    record->meteors(5);
    record->mines(0);
    record->healths(3);
    record->reserveGold(120);
    record->learnEnemy(4);
    record->freeModeRecord(700);
    record->achievementShipsDestroyed(9);
    record->saveAchievements();
    record->saveGame(0, 0, QBLevelInfo::TwoStars, 150);
    record->saveGame(1, 3, QBLevelInfo::Perfect, 90);
    record->packIndex(1);
    record->setLevelScore(33);

    record->newGame();
    EXPECT_EQ(record->meteors(), 5);
    EXPECT_EQ(record->mines(), 2);
    EXPECT_EQ(record->healths(), 3);
    EXPECT_EQ(record->levelScore(), 0);
    EXPECT_EQ(record->packIndex(), 0);
    // The whole catalogue is walked, not just the two levels played, because those wins also
    // unlocked level_0_1 and level_1_4, which have to be locked again.
    const auto& packs = QBLevelsHelper::instance()->packs();
    for (size_t p = 0; p < packs.size(); ++p) {
        for (const QBLevelInfo* level : packs[p]) {
            const bool first = level->name() == "level_0_0";
            EXPECT_EQ(record->levelStatus(level->name()),
                      first ? QBLevelInfo::Unlocked : QBLevelInfo::Locked)
                << level->name();
            EXPECT_EQ(record->levelMaxScore(level->name()), 0) << level->name();
        }
    }
    // Kept: reserve, enemies met, survival record, statistics.
    restart();
    // After the restart these values can come only from the store, not from the old record's
    // memory.
    EXPECT_EQ(record->reserveGold(), 120);
    EXPECT_EQ(record->knownEnemies(), 4);
    EXPECT_EQ(record->freeModeRecord(), 700);
    EXPECT_EQ(record->achievementShipsDestroyed(), 9);
    // And it all reached the disk.
    const nlohmann::json disk = onDisk();
    // Statuses are stored as integers, Locked as 0 and Unlocked as 1. The reset leaves the keys in
    // place with zeros, and indexing a const JSON object requires the key to exist.
    EXPECT_EQ(disk["level_0_0"], 1);
    EXPECT_EQ(disk["level_1_3"], 0);
    EXPECT_EQ(disk["level_1_3_maxScore"], 0);
    EXPECT_EQ(disk["freeMinesGained"], true);
}

TEST_F(QBPlayerInfoTest, SaveGameRaisesStatusAndScoreSeparatelyAndUnlocksTheNext) {
    record->newGame();
    // level_0_2 is still locked at this point; saveGame records a result without asking whether
    // the level had been opened.
    record->saveGame(0, 2, QBLevelInfo::ThreeStars, 100);
    EXPECT_EQ(record->levelStatus("level_0_2"), QBLevelInfo::ThreeStars);
    EXPECT_EQ(record->levelStatus("level_0_3"), QBLevelInfo::Unlocked);

    // A worse win keeps the status but still raises the best score.
    record->saveGame(0, 2, QBLevelInfo::OneStar, 180);
    EXPECT_EQ(record->levelStatus("level_0_2"), QBLevelInfo::ThreeStars);
    EXPECT_EQ(record->levelMaxScore("level_0_2"), 180);
    // A better status with a lower score keeps the best score.
    record->saveGame(0, 2, QBLevelInfo::Perfect, 10);
    EXPECT_EQ(record->levelStatus("level_0_2"), QBLevelInfo::Perfect);
    EXPECT_EQ(record->levelMaxScore("level_0_2"), 180);

    // The next level keeps a status it already has; a lower win still unlocks a locked one.
    record->saveGame(0, 3, QBLevelInfo::TwoStars, 50);
    // This win improves nothing on level_0_2, yet it still runs the unlock step, which must leave
    // the two stars on level_0_3 alone.
    record->saveGame(0, 2, QBLevelInfo::OneStar, 0);
    EXPECT_EQ(record->levelStatus("level_0_3"), QBLevelInfo::TwoStars);
    // Written behind the record's back, so the unlock below has to work from what the store holds
    // now.
    store().setInteger("level_0_5", QBLevelInfo::Locked);
    record->saveGame(0, 4, QBLevelInfo::OneStar, 0);
    EXPECT_EQ(record->levelStatus("level_0_5"), QBLevelInfo::Unlocked);

    const nlohmann::json disk = onDisk();
    EXPECT_EQ(disk["level_0_2"], QBLevelInfo::Perfect);
    EXPECT_EQ(disk["level_0_2_maxScore"], 180);
    EXPECT_EQ(disk["level_0_5"], QBLevelInfo::Unlocked);
}

// The statistic counts the moment a level's status climbs to exactly three stars, so replaying a
// level cannot inflate it. Here level_0_0 and level_0_2 add one each, giving 2.
TEST_F(QBPlayerInfoTest, ThreeStarStatisticCountsRisesToThreeStarsOnly) {
    record->newGame();
    record->saveGame(0, 0, QBLevelInfo::ThreeStars, 0);  // rises to three stars: counts
    record->saveGame(0, 0, QBLevelInfo::ThreeStars, 0);  // not a rise
    record->saveGame(0, 1, QBLevelInfo::Perfect, 0);     // perfect does not count
    record->saveGame(0, 2, QBLevelInfo::TwoStars, 0);
    record->saveGame(0, 2, QBLevelInfo::ThreeStars, 0);  // counts
    EXPECT_EQ(record->achievement3StarLevels(), 2);
    EXPECT_EQ(onDisk()["achievement3StarLevels"], 2);  // saveGame saves the statistics
}

TEST_F(QBPlayerInfoTest, WinningALevelUnlocksAcrossPacksButNotPastTheEnd) {
    record->newGame();
    EXPECT_FALSE(record->isSurvivalUnlocked());
    // Index 8 is the ninth level of the first pack. Winning it opens survival mode, although
    // levels 0 to 7 were never won here.
    record->saveGame(0, 8, QBLevelInfo::OneStar, 10);
    EXPECT_TRUE(record->isSurvivalUnlocked());
    EXPECT_EQ(record->levelStatus("level_0_9"), QBLevelInfo::Unlocked);

    record->saveGame(0, 9, QBLevelInfo::OneStar, 10);
    // Index 9 ends the first pack, so the next level is the first one of the second pack.
    EXPECT_EQ(record->levelStatus("level_1_0"), QBLevelInfo::Unlocked);

    // Comparing key counts works because newGame has already written the keys of level_1_9; a
    // growth could only come from a key for a level past the end.
    const size_t keysBefore = store().size();
    record->saveGame(1, 9, QBLevelInfo::OneStar, 10);
    EXPECT_EQ(store().size(), keysBefore);  // nothing after the last level
    // Sums the best scores of the three levels won, 10 each, across both packs.
    EXPECT_EQ(record->getScoreTotal(), 30);
}

// With 30 level gold and 100 in reserve, spending 50 uses up the 30 and takes the remaining 20
// from the reserve, leaving 0 and 80. Spending 50 from 10 and 20 empties both and drops the
// shortfall. Zero and negative amounts change nothing.
TEST_F(QBPlayerInfoTest, SpendingTakesLevelGoldFirstThenTheReserve) {
    struct Case {
        int money, reserve, spend, moneyAfter, reserveAfter;
    };
    const Case cases[] = {
        {30, 100, 50, 0, 80},
        {80, 100, 50, 30, 100},
        {50, 100, 50, 0, 100},
        {0, 100, 100, 0, 0},
        {10, 20, 50, 0, 0},  // callers check first; the reserve still never
                             // goes negative
        {40, 10, 0, 40, 10},
        {40, 10, -5, 40, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.money << "+" << c.reserve << " - " << c.spend);
        // The same record serves every case, so both purses are set afresh on each pass.
        record->reserveGold(c.reserve);
        record->setMoney(c.money);
        EXPECT_EQ(record->moneyTotal(), c.money + c.reserve);
        record->removeMoney(c.spend);
        EXPECT_EQ(record->money(), c.moneyAfter);
        EXPECT_EQ(record->reserveGold(), c.reserveAfter);
        EXPECT_EQ(onDisk()["boughtMoneyLeft"], c.reserveAfter);
    }
}

TEST_F(QBPlayerInfoTest, GoldAndStockChangesReachTheRunningLevel) {
    RecordingObserver level;
    record->reserveGold(100);
    record->setMoney(30);
    // Attached after the starting amounts are set, so those two calls are not among the recorded
    // ones.
    record->setObserver(&level);

    record->addMoney(25);
    EXPECT_EQ(record->money(), 55);
    // Gold earned through addMoney counts towards the level score; the 30 given by setMoney does
    // not.
    EXPECT_EQ(record->levelScore(), 25);
    record->removeMoney(70);
    record->reserveGold(200);
    record->mines(4);
    // The observer receives level gold plus reserve: 55 + 100 = 155, then 0 + 85 after 70 is
    // spent, then 0 + 200. A payment that draws on both purses is still reported once.
    EXPECT_EQ(level.golds, (std::vector<int>{155, 85, 200}));
    EXPECT_EQ(level.spent, 1);
    // An assertion that ends the test, because the next line reads element 0.
    ASSERT_EQ(level.stocks.size(), 1u);
    EXPECT_EQ(level.stocks[0], std::make_pair(QBPlayerInfoObserver::Mines, 4));

    // The record was given the address of a local object, so it must be detached before that
    // object goes out of scope. Changing gold with no observer has to work as well.
    record->setObserver(nullptr);  // the level has gone
    record->addMoney(5);
    EXPECT_EQ(level.golds.size(), 3u);
}

TEST_F(QBPlayerInfoTest, KnownEnemiesOnlyRiseAndAreWrittenWithoutAFlush) {
    store().setInteger("knownEnemyEnumIndex", 7);
    // Puts 7 into the file, so the later check can tell a value that is merely in the store from
    // one that was flushed.
    store().flush();
    restart();
    record->learnEnemy(0);  // a fresh run meeting the first kind again
    EXPECT_EQ(record->knownEnemies(), 7);
    EXPECT_EQ(store().getInteger("knownEnemyEnumIndex", -1), 7);

    record->learnEnemy(9);
    EXPECT_EQ(record->knownEnemies(), 9);
    EXPECT_EQ(store().getInteger("knownEnemyEnumIndex", -1), 9);
    EXPECT_EQ(onDisk()["knownEnemyEnumIndex"], 7);  // not flushed
    record->unlockLevel("level_0_1");               // a flushing call writes it along
    EXPECT_EQ(onDisk()["knownEnemyEnumIndex"], 9);

    // The highest kind accepted is 11, so 12 is the first one too large. Bad kinds are ignored
    // rather than clamped, otherwise 12 would have raised the record from 9 to 11.
    for (int bad : {12, 100, -1, -5}) {
        record->learnEnemy(bad);
    }
    EXPECT_EQ(record->knownEnemies(), 9);
}

// The return value tells whether a new record was set. A score equal to the record does not count,
// so 350 succeeds once and then fails.
TEST_F(QBPlayerInfoTest, SurvivalRecordIsReplacedOnlyByAHigherScore) {
    EXPECT_TRUE(record->submitFreeModeScore(350));
    EXPECT_FALSE(record->submitFreeModeScore(349));
    EXPECT_FALSE(record->submitFreeModeScore(350));
    EXPECT_EQ(record->freeModeRecord(), 350);
    EXPECT_TRUE(record->submitFreeModeScore(700));
    EXPECT_EQ(onDisk()["freeModeRecord"], 700);

    record->achievementFreeModeSurvive(3);
    // This setter keeps the higher value too, so the 2 does not replace the 3.
    record->achievementFreeModeSurvive(2);
    EXPECT_EQ(record->achievementFreeModeSurvive(), 3);
}

TEST_F(QBPlayerInfoTest, DestroyedShipsCountInTheTotalAndByWeapon) {
    using P = QBDamageType;
    // Eight hits, of which six name a weapon. None and the unknown type 9 raise the total but no
    // weapon's count, so the weapon counts add up to 6.
    const P::Type hits[] = {P::Laser,  P::Laser, P::Plasma, P::Rocket,
                            P::Meteor, P::Mine,  P::None,   static_cast<P::Type>(9)};
    for (P::Type t : hits) {
        record->countEnemyDestroyed(t);
    }
    EXPECT_EQ(record->achievementShipsDestroyed(), 8);
    EXPECT_EQ(record->achievementShipsDestroyedByLaser(), 2);
    EXPECT_EQ(record->achievementShipsDestroyedByPlasma(), 1);
    EXPECT_EQ(record->achievementShipsDestroyedByRocket(), 1);
    EXPECT_EQ(record->achievementShipsDestroyedByMeteor(), 1);
    EXPECT_EQ(record->achievementShipsDestroyedByMines(), 1);

    // Statistics live in memory until saved; init loads them back.
    EXPECT_FALSE(store().contains("achievementShipsDestroyed"));
    record->saveAchievements();
    restart();
    EXPECT_EQ(record->achievementShipsDestroyed(), 8);
    EXPECT_EQ(record->achievementShipsDestroyedByMines(), 1);
    EXPECT_EQ(onDisk()["achievementShipsDestroyedByLaser"], 2);
}

TEST_F(QBPlayerInfoTest, KeysThatNameNoLevelAreNeverReadOrWritten) {
    // A nonzero value under a non-level key: if the key were not checked against the catalogue, it
    // would read as a status other than Locked, and unlocking would overwrite the player's
    // reserve.
    store().setInteger("boughtMoneyLeft", 3);
    // Packs run from 0 to 1 and levels from 0 to 9, so level_2_0 and level_0_10 are each one step
    // past the end.
    for (const char* key : {"boughtMoneyLeft", "freeMode", "level_2_0", "level_0_10", ""}) {
        SCOPED_TRACE(key);
        EXPECT_EQ(record->levelStatus(key), QBLevelInfo::Locked);
        EXPECT_FALSE(record->unlockLevel(key));
    }
    EXPECT_EQ(store().getInteger("boughtMoneyLeft", 0), 3);
    EXPECT_FALSE(store().contains("level_2_0"));

    const size_t keys = store().size();
    // Perfect with a score would beat anything stored, so only the range check on pack and level
    // can keep these calls from writing.
    record->saveGame(2, 0, QBLevelInfo::Perfect, 100);
    record->saveGame(0, -1, QBLevelInfo::Perfect, 100);
    record->saveGame(0, 10, QBLevelInfo::Perfect, 100);
    EXPECT_EQ(store().size(), keys);
}

TEST_F(QBPlayerInfoTest, AbsurdStoredValuesReadAsSafeOnes) {
    // These values go straight into the store, because the record's setters might adjust them on
    // the way.
    store().setInteger("level_0_0", 99);
    store().setInteger("level_0_1", -4);
    store().setInteger("level_0_2_maxScore", -50);
    store().setInteger("level_0_3_maxScore", INT_MAX);
    store().setInteger("level_0_4_maxScore", INT_MAX);
    // Marks the grant as taken, so that reading meteors shows how the stored -3 is treated instead
    // of handing out the free one.
    store().setBool("freeMeteorsGained", true);
    store().setInteger("meteors", -3);
    store().setInteger("boughtMoneyLeft", -200);
    store().setInteger("lastPack", 7);
    store().setInteger("achievementShipsDestroyed", -1);
    store().setBool("freeModeRecord", true);  // the wrong type
    store().setInteger("knownEnemyEnumIndex", 500);
    restart();

    EXPECT_EQ(record->levelStatus("level_0_0"), QBLevelInfo::Locked);
    EXPECT_EQ(record->levelStatus("level_0_1"), QBLevelInfo::Locked);
    EXPECT_EQ(record->levelMaxScore("level_0_2"), 0);
    // Each best score reads as at most the cap, so their sum cannot overflow either.
    EXPECT_EQ(record->getScoreTotal(), 2 * QBPlayerInfo::kMaxStored);
    EXPECT_EQ(record->meteors(), 0);
    EXPECT_EQ(record->reserveGold(), 0);
    EXPECT_EQ(record->moneyTotal(), 0);
    // A pack past the end falls back to the first pack, not to the last valid one.
    EXPECT_EQ(record->packIndex(), 0);
    EXPECT_EQ(record->achievementShipsDestroyed(), 0);
    EXPECT_EQ(record->freeModeRecord(), 0);
    // A stored kind that is too high is clamped to 11, whereas learnEnemy ignores such a kind.
    EXPECT_EQ(record->knownEnemies(), 11);

    // A win repairs a damaged status.
    record->saveGame(0, 0, QBLevelInfo::OneStar, 5);
    // The stored 99 reads as Locked, so one star counts as a rise and replaces it. Compared as a
    // raw number, 99 would have outranked every later win.
    EXPECT_EQ(record->levelStatus("level_0_0"), QBLevelInfo::OneStar);
}

// Values at the int limits, as a damaged or edited store may hold them: each reads as at most
// the cap, and adding a level's gold, a bounty or a kill to it neither overflows nor wraps.
TEST_F(QBPlayerInfoTest, CountsAtTheIntLimitsAreClampedAndAdditionsSaturate) {
    const char* const counts[] = {
        "boughtMoneyLeft",
        "meteors",
        "mines",
        "healths",
        "freeModeRecord",
        "level_0_0_maxScore",
        "achievementShipsDestroyed",
        "achievementShipsDestroyedByLaser",
        "achievementShipsDestroyedByPlasma",
        "achievementShipsDestroyedByRocket",
        "achievementShipsDestroyedByMeteor",
        "achievementShipsDestroyedByMines",
        "achievement3StarLevels",
        "achievementFreeModeSurvive",
    };
    for (const int stored : {INT_MAX, INT_MAX - 1, INT_MIN}) {
        SCOPED_TRACE(stored);
        for (const char* key : counts) {
            store().setInteger(key, stored);
        }
        // Without the flags the first read would grant free stock, and in the INT_MIN pass mines
        // would give 2 instead of the expected 0.
        for (const char* flag : {"freeMeteorsGained", "freeMinesGained", "freeHealthsGained"}) {
            store().setBool(flag, true);
        }
        restart();
        const int expected = stored > 0 ? QBPlayerInfo::kMaxStored : 0;
        EXPECT_EQ(record->reserveGold(), expected);
        EXPECT_EQ(record->meteors(), expected);
        EXPECT_EQ(record->mines(), expected);
        EXPECT_EQ(record->healths(), expected);
        EXPECT_EQ(record->freeModeRecord(), expected);
        EXPECT_EQ(record->levelMaxScore("level_0_0"), expected);
        // Walks the statistics by index, so a newly added one also needs its key in the list
        // above, or the two passes with large values fail.
        for (int i = 0; i < QBPlayerInfo::StatisticsCount; ++i) {
            EXPECT_EQ(record->statistic(static_cast<QBPlayerInfo::Statistic>(i)), expected) << i;
        }

        // A level starts with its gold, a bounty comes in, a ship falls to each weapon.
        record->setMoney(108);
        // The cap applies to each purse, not to their sum, so the total may exceed it by the
        // level's 108.
        EXPECT_EQ(record->moneyTotal(), expected + 108);
        // A plain int addition of 108 and INT_MAX would overflow; the result stops at the cap,
        // even in the pass where the reserve is 0.
        record->addMoney(INT_MAX);
        EXPECT_EQ(record->money(), QBPlayerInfo::kMaxStored);
        EXPECT_GT(record->moneyTotal(), 0);
        // Runs through six types, None included, each adding one ship: the total goes from 0 to 6
        // in the INT_MIN pass and stays at the cap in the others.
        for (int type = QBDamageType::None; type <= QBDamageType::Mine; ++type) {
            record->countEnemyDestroyed(static_cast<QBDamageType::Type>(type));
        }
        EXPECT_EQ(record->achievementShipsDestroyed(),
                  std::min(expected + 6, QBPlayerInfo::kMaxStored));
        record->meteors(record->meteors() + 1);
        EXPECT_LE(record->meteors(), QBPlayerInfo::kMaxStored);
        record->saveAchievements();
        EXPECT_LE(onDisk()["achievementShipsDestroyed"].get<int>(), QBPlayerInfo::kMaxStored);
    }
}

TEST_F(QBPlayerInfoTest, UnreadableStoreFilesStartFromDefaults) {
    const char* files[] = {
        "",                                // empty
        "{\"level_0_0\": 3, \"meteors\"",  // truncated
        "not json at all",                 // garbage
        "[1, 2, 3]",                       // not an object
        "{\"level_0_0\": \"three\"}",      // wrong value type
    };
    for (const char* text : files) {
        SCOPED_TRACE(text);
        writeStoreFile(text);
        // Reopening makes the store read the planted file; restart alone would keep using what is
        // in memory.
        openStore();
        restart();
        // The truncated text does contain a value for this level, but nothing is salvaged from a
        // file that does not parse.
        EXPECT_EQ(record->levelStatus("level_0_0"), QBLevelInfo::Locked);
        EXPECT_EQ(record->reserveGold(), 0);
        EXPECT_EQ(record->knownEnemies(), -1);
        record->newGame();  // and the game goes on
        EXPECT_EQ(record->levelStatus("level_0_0"), QBLevelInfo::Unlocked);
        // newGame has just saved a good file, so the file, any backup beside it and the values in
        // memory all go, or the next case could start from them. Removing a file that does not
        // exist is not an error.
        fs::remove(dir / eng::KeyValueStore::kFileName);
        fs::remove(dir / (std::string(eng::KeyValueStore::kFileName) + ".bak"));
        store().clear();
    }
    // A missing directory is a fresh game too.
    fs::remove_all(dir);
    openStore();
    restart();
    EXPECT_EQ(record->levelStatus("level_0_0"), QBLevelInfo::Locked);
    // The free mines are still granted on first read, although the directory the store was opened
    // on had been removed.
    EXPECT_EQ(record->mines(), 2);
}

TEST_F(QBPlayerInfoTest, PackIndexAndUnlockAreFlushed) {
    record->packIndex(1);
    EXPECT_EQ(record->packIndex(), 1);
    EXPECT_EQ(onDisk()["lastPack"], 1);
    record->saveGame(0, 5, QBLevelInfo::TwoStars, 1);
    // Unlike saveGame, which only raises a status, unlockLevel sets it outright, so two stars drop
    // back to Unlocked.
    EXPECT_TRUE(record->unlockLevel("level_0_5"));  // whatever it held
    EXPECT_EQ(record->levelStatus("level_0_5"), QBLevelInfo::Unlocked);
    EXPECT_EQ(onDisk()["level_0_5"], QBLevelInfo::Unlocked);
}

}  // namespace
