/*
 * Checks how the campaign's levels are built from the level table and found again by pack and
 * index or by key. The expected values come from two sides: figures written out here, and the
 * table itself, whose wave texts are parsed again and compared with the built waves. Other tests
 * cover the step from one level to the next, positions out of range and the survival record, which
 * lives outside the packs. Tests on the helper share a fixture that releases the singleton after
 * each of them, so none sees objects built for another. The star rating needs no helper and is
 * tested without the fixture.
 */
#include "game/catalog/QBLevelsHelper.h"

#include <gtest/gtest.h>

#include "engine/base/Ref.h"
#include "game/catalog/QBEnemySubwave.h"
#include "game/catalog/QBEnemyWave.h"
#include "game/catalog/QBLevelTable.h"
#include "game/catalog/QBTurretTypes.h"
#include "game/catalog/QBWaveNotation.h"

namespace {

using Turret = QBLevelInfo::PredefinedTurret;
using Unlocks = std::vector<QBLevelInfo::TurretUnlock>;

// GoogleTest constructs a new fixture for each test, so every test starts by fetching the instance
// and ends by releasing it.
class QBLevelsHelperTest : public ::testing::Test {
protected:
    void TearDown() override {
        // From here on the helper reference must not be used. The pool is drained after the
        // release, so that whatever the release leaves to the pool goes with this test too.
        QBLevelsHelper::ReleaseInstance();
        eng::AutoreleasePool::instance().drain();  // the wave objects
    }
    // Bound when the fixture is constructed, so it refers to the current instance and not to one
    // that an earlier TearDown released.
    QBLevelsHelper& helper = *QBLevelsHelper::instance();
};

TEST_F(QBLevelsHelperTest, SelectedLevelsMatchFieldByField) {
    struct Case {
        int pack, index, money, freeSlots, laser, plasma, rocket;
        std::vector<Turret> predefined;
        Unlocks unlocks;
        int waves;
    };
    // The rows cover the extremes: no free slots but three placed turrets (0_7), no money at all
    // (0_8 and 1_5), a single wave (1_5) and five placed turrets (1_9). The two lists are compared
    // as vectors, so the order of their entries counts as well.
    const Case cases[] = {
        {0, 0, 60, 2, 1, 1, 0, {}, {}, 3},
        {0, 7, 50, 0, 3, 3, 2, {{1, 4, 1}, {2, 3, 1}, {3, 2, 1}}, {}, 3},
        {0, 8, 0, 4, 3, 3, 3, {{3, 2, 3}}, {{3, 3}}, 3},
        {0, 9, 270, 5, 3, 3, 3, {}, {}, 5},
        {1, 5, 0, 4, 5, 4, 4, {{1, 2, 1}, {1, 3, 1}, {1, 4, 1}}, {{1, 5}}, 1},
        {1, 9, 40, 3, 5, 5, 5, {{1, 0, 1}, {2, 1, 1}, {3, 2, 1}, {2, 3, 1}, {1, 4, 1}}, {}, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "level " << c.pack << "_" << c.index);
        const QBLevelInfo* info = helper.getLevelInfo(c.pack, c.index);
        ASSERT_NE(info, nullptr);
        EXPECT_EQ(info->name(), QBLevelsHelper::getLevelName(c.pack, c.index));
        EXPECT_EQ(info->money(), c.money);
        EXPECT_EQ(info->freeSlots(), c.freeSlots);
        EXPECT_EQ(info->slotPrice(), 75);
        EXPECT_EQ(info->maxTurretLevel(TurretLaser), c.laser);
        EXPECT_EQ(info->maxTurretLevel(TurretPlasma), c.plasma);
        EXPECT_EQ(info->maxTurretLevel(TurretRocket), c.rocket);
        // All three types need an entry even where one is capped at 0, as rockets are in level
        // 0_0. The look-ups above could not show a surplus entry.
        EXPECT_EQ(info->turretMaxLevels().size(), 3u);
        EXPECT_EQ(info->predefinedTurrets(), c.predefined);
        EXPECT_EQ(info->newTurrets(), c.unlocks);
        EXPECT_EQ(info->wavesCount(), c.waves);
    }
    EXPECT_EQ(helper.getLevelInfo(0, 0)->maxTurretLevel(0), 0);  // no such turret type
}

TEST_F(QBLevelsHelperTest, BuiltWavesHoldTheWholeCampaign) {
    // Every level's built waves are its rows of the level table, subwave for subwave and ship
    // for ship: nothing is lost or added between the table and the waves the game plays.
    ASSERT_EQ(helper.packsCount(), 2);
    const auto& rows = QBLevelTable::packs();
    ASSERT_EQ(rows.size(), helper.packs().size());
    for (size_t p = 0; p < rows.size(); ++p) {
        const auto& pack = helper.packs()[p];
        ASSERT_EQ(pack.size(), 10u);
        ASSERT_EQ(rows[p].size(), pack.size());
        for (size_t i = 0; i < pack.size(); ++i) {
            SCOPED_TRACE(testing::Message() << "level " << p << ":" << i);
            const QBLevelInfo* level = pack[i];
            // The wave list is held by pointer and may be null, as it is for the survival record,
            // so it is checked before it is dereferenced.
            ASSERT_TRUE(level->waves());
            const auto& texts = rows[p][i].waves;
            ASSERT_EQ(level->waves()->size(), texts.size());
            for (size_t w = 0; w < texts.size(); ++w) {
                // The expected side goes through the same parser, so this comparison shows what
                // happens after parsing. Whether the notation itself is read correctly is settled
                // by the fixed figures further down and by the notation's own tests.
                const auto spec = QBWaveNotation::parseWave(texts[w]);
                ASSERT_TRUE(spec);
                const auto& wave = (*level->waves())[w];
                ASSERT_EQ(wave->subwaves().size(), spec->size());
                int ships = 0;
                for (size_t s = 0; s < spec->size(); ++s) {
                    // Vector equality covers the order of the ships as well as their number, so
                    // two swapped runs would fail even though the total below still matched.
                    EXPECT_EQ(wave->subwaves()[s]->enemyTypes(), (*spec)[s].enemies);
                    ships += static_cast<int>((*spec)[s].enemies.size());
                }
                EXPECT_EQ(wave->enemiesTotal(), ships);
            }
        }
    }

    // level_1_5: one wave of eight subwaves.
    const auto& single = *helper.getLevelInfo(1, 5)->waves();
    ASSERT_EQ(single.size(), 1u);
    EXPECT_EQ(single[0]->subwaves().size(), 8u);
    EXPECT_EQ(single[0]->subwaves()[3]->enemyTypes(), (std::vector<int>{7, 7, 7, 9}));

    // level_1_2 W3 starts with a pause; its third subwave runs 1.57 s apart.
    const auto& w3 = (*helper.getLevelInfo(1, 2)->waves())[2]->subwaves();
    EXPECT_EQ(w3[0]->delay(), 5.f);
    // Compared exactly, not within a tolerance: the parsed time has to be the very float that the
    // literal 1.57f gives.
    EXPECT_EQ(w3[2]->interval(), 1.57f);
    EXPECT_EQ(w3[2]->enemyTypes().size(), 12u);
}

TEST_F(QBLevelsHelperTest, KeysAndLookUpByKey) {
    EXPECT_EQ(QBLevelsHelper::getLevelName(1, 3), "level_1_3");
    EXPECT_EQ(QBLevelsHelper::getLevelName(0, 0), "level_0_0");
    EXPECT_EQ(helper.getLevelInfo("level_1_0"), helper.getLevelsInPack(1)[0]);
    EXPECT_EQ(helper.getLevelInfo("level_0_9"), helper.getLevelInfo(0, 9));
    // Each key misses in its own way: the survival record's name, a pack past the last, an index
    // past the last, a missing index, empty text, wrong case, a trailing space and a negative
    // pack. A key matches only as a whole and exactly.
    for (const char* key : {"freeMode", "level_2_0", "level_0_10", "level_0_", "", "LEVEL_0_0",
                            "level_0_0 ", "level_-1_0"}) {
        EXPECT_EQ(helper.getLevelInfo(key), nullptr) << '"' << key << '"';
        EXPECT_FALSE(helper.findLevel(key)) << '"' << key << '"';
    }
}

// Two questions with different answers at the end of a pack: hasNextLevel looks only inside the
// pack, while nextLevel goes on to the first level of the following one. After level 0_9 the first
// says no and the second gives 1_0; after 1_9 both give nothing.
TEST_F(QBLevelsHelperTest, NextLevelStaysInThePackWhileTheWalkCrossesPacks) {
    struct Case {
        int pack, index;
        bool hasNext;
        std::optional<QBLevelsHelper::Position> next;
    };
    // The last row holds the largest int, where adding one before checking the range would
    // overflow. Positions that do not exist themselves have no successor either.
    const Case cases[] = {
        {0, 0, true, QBLevelsHelper::Position{0, 1}},
        {0, 8, true, QBLevelsHelper::Position{0, 9}},
        {0, 9, false, QBLevelsHelper::Position{1, 0}},
        {1, 9, false, std::nullopt},
        {2, 0, false, std::nullopt},
        {-1, 0, false, std::nullopt},
        {0, -2, false, std::nullopt},
        {0, 2147483647, false, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.pack << "_" << c.index);
        EXPECT_EQ(helper.hasNextLevel(c.pack, c.index), c.hasNext);
        EXPECT_EQ(helper.nextLevel(c.pack, c.index), c.next);
    }
}

TEST_F(QBLevelsHelperTest, PositionsOutOfRangeGiveNothing) {
    // Two packs of ten levels make pack 2 and index 10 the first values past the end.
    EXPECT_EQ(helper.getLevelInfo(2, 0), nullptr);
    EXPECT_EQ(helper.getLevelInfo(0, 10), nullptr);
    EXPECT_EQ(helper.getLevelInfo(-1, -1), nullptr);
    EXPECT_TRUE(helper.getLevelsInPack(5).empty());
    EXPECT_TRUE(helper.getLevelsInPack(-1).empty());
}

TEST_F(QBLevelsHelperTest, SurvivalRecordIsBuiltOnceAndKeptApart) {
    QBLevelInfo* survival = helper.getFreeModeInfo();
    // The same pointer from both calls shows that the record is kept and not built again for each
    // request.
    EXPECT_EQ(survival, helper.getFreeModeInfo());
    EXPECT_EQ(survival->name(), "freeMode");
    EXPECT_FALSE(survival->waves());
    // With no wave list the count has to come out as 0 instead of following the null pointer.
    EXPECT_EQ(survival->wavesCount(), 0);
    EXPECT_EQ(survival->money(), 100);
    EXPECT_EQ(survival->freeSlots(), 3);
    EXPECT_EQ(survival->slotPrice(), 75);
    for (int type : {TurretLaser, TurretPlasma, TurretRocket}) {
        EXPECT_EQ(survival->maxTurretLevel(type), 5);
    }
    EXPECT_TRUE(survival->predefinedTurrets().empty());
    EXPECT_TRUE(survival->newTurrets().empty());
}

TEST(QBLevelInfo, StatusFromBaseHealthUsesStrictThresholds) {
    struct Case {
        float health;
        QBLevelInfo::LevelStatus status;
    };
    // Each limit belongs to the lower rating: 0.99 exactly is still three stars and 0.991 is
    // perfect. In the same way 0.85 gives two stars and 0.55 gives one.
    const Case cases[] = {
        {1.f, QBLevelInfo::Perfect},      {0.991f, QBLevelInfo::Perfect},
        {0.99f, QBLevelInfo::ThreeStars}, {0.86f, QBLevelInfo::ThreeStars},
        {0.85f, QBLevelInfo::TwoStars},   {0.56f, QBLevelInfo::TwoStars},
        {0.55f, QBLevelInfo::OneStar},    {0.01f, QBLevelInfo::OneStar},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(QBLevelInfo::statusForHealth(c.health), c.status) << c.health;
    }
}

}  // namespace
