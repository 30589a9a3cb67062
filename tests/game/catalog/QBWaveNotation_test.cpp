/*
 * Checks the parser that turns a wave's text into a list of subwaves, each with a delay, an
 * interval and a flat list of enemy types. Small texts pin down the notation and the rejections,
 * then the whole campaign table is run through the same parser, so a typing error in a level row
 * fails here.
 */
#include "game/catalog/QBWaveNotation.h"

#include <gtest/gtest.h>

#include "game/catalog/QBLevelTable.h"

namespace {

using Enemies = std::vector<int>;

TEST(QBWaveNotation, ReadsRunsSinglesAndSubwaves) {
    // Before the colon stand delay/interval, after it runs of count x type, and a semicolon parts
    // subwaves. 2x1 12x0 3x1 therefore expands to 2 + 12 + 3 = 17 entries in that order.
    auto wave = QBWaveNotation::parseWave("0/2: 2x1 12x0 3x1 ; 2/2: 2");
    ASSERT_TRUE(wave);
    ASSERT_EQ(wave->size(), 2u);
    EXPECT_EQ((*wave)[0].enemies, (Enemies{1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1}));
    EXPECT_EQ((*wave)[0].delay, 0.f);
    EXPECT_EQ((*wave)[0].interval, 2.f);
    EXPECT_EQ((*wave)[1].enemies, (Enemies{2}));
    EXPECT_EQ((*wave)[1].delay, 2.f);

    auto mixed = QBWaveNotation::parseWave("0/2.5: 5 4 3 2 1 11");
    ASSERT_TRUE(mixed);
    // A bare number is one enemy of that type. 11 is the highest type accepted, as 12 is refused
    // below.
    EXPECT_EQ((*mixed)[0].enemies, (Enemies{5, 4, 3, 2, 1, 11}));
}

TEST(QBWaveNotation, TimesAreTheNearestFloats) {
    auto wave = QBWaveNotation::parseWave("13/1.57: 0 ; 8/1.95: 0 ; 0/2.2: 0 ; 0/1.1: 0");
    ASSERT_TRUE(wave);
    EXPECT_EQ((*wave)[0].delay, 13.f);
    // Compared exactly, without a tolerance, so a parser that builds up rounding errors digit by
    // digit would fail.
    EXPECT_EQ((*wave)[0].interval, 1.57f);
    EXPECT_EQ((*wave)[1].interval, 1.95f);
    EXPECT_EQ((*wave)[2].interval, 2.2f);
    EXPECT_EQ((*wave)[3].interval, 1.1f);
}

TEST(QBWaveNotation, RejectsMalformedText) {
    const char* bad[] = {
        "",              // no subwave
        "0/3 3x0",       // no colon
        "3: 3x0",        // no interval
        "0/x: 1",        // interval not a number
        "0/3: 12",       // no such enemy type
        "0/3: -1",       // negative type
        "0/3: 0x1",      // empty run
        "0/3: 3x",       // run without a type
        "-1/3: 1",       // negative delay
        "0/3: 1 ;",      // empty trailing subwave
        "0/3: 1x2x3",    // garbage token
        "0/3: 99999x1",  // absurd run
    };
    for (const char* text : bad) {
        EXPECT_FALSE(QBWaveNotation::parseWave(text)) << '"' << text << '"';
    }
}

TEST(QBWaveNotation, EveryWaveOfTheCampaignReadsAndTotalsMatch) {
    const auto& packs = QBLevelTable::packs();
    ASSERT_EQ(packs.size(), 2u);
    int waves = 0, subwaves = 0, enemies = 0;
    for (const auto& pack : packs) {
        EXPECT_EQ(pack.size(), 10u);
        for (const QBLevelRow& row : pack) {
            for (const char* text : row.waves) {
                auto wave = QBWaveNotation::parseWave(text);
                ASSERT_TRUE(wave) << text;
                ++waves;
                subwaves += static_cast<int>(wave->size());
                for (const QBSubwaveSpec& s : *wave) {
                    enemies += static_cast<int>(s.enemies.size());
                }
            }
        }
    }
    // Fixed totals catch a wave that still parses but has lost or gained a subwave or an enemy; a
    // deliberate change to the campaign has to update them.
    EXPECT_EQ(waves, 62);
    EXPECT_EQ(subwaves, 147);
    EXPECT_EQ(enemies, 1471);
}

}  // namespace
