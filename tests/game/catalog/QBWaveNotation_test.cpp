/*
 * Checks the text notation for waves, in which each subwave gives a delay, an interval and the
 * ships in order, with semicolons between subwaves. Small texts pin how runs, single ships and
 * times are read, and a list of malformed ones must be refused. Every wave of the campaign is then
 * parsed and its ships compared with a second, much simpler count of the same text, so the parser
 * is not measured against itself.
 */
#include "game/catalog/QBWaveNotation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <string_view>

#include "game/catalog/QBLevelTable.h"

namespace {

using Enemies = std::vector<int>;

TEST(QBWaveNotation, ReadsRunsSinglesAndSubwaves) {
    auto wave = QBWaveNotation::parseWave("0/2: 2x1 12x0 3x1 ; 2/2: 2");
    ASSERT_TRUE(wave);
    ASSERT_EQ(wave->size(), 2u);
    // The runs unfold in the order written: two of type 1, twelve of type 0 and three of type 1,
    // 17 ships in all.
    EXPECT_EQ((*wave)[0].enemies, (Enemies{1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1}));
    EXPECT_EQ((*wave)[0].delay, 0.f);
    EXPECT_EQ((*wave)[0].interval, 2.f);
    EXPECT_EQ((*wave)[1].enemies, (Enemies{2}));
    EXPECT_EQ((*wave)[1].delay, 2.f);

    auto mixed = QBWaveNotation::parseWave("0/2.5: 5 4 3 2 1 11");
    ASSERT_TRUE(mixed);
    EXPECT_EQ((*mixed)[0].enemies, (Enemies{5, 4, 3, 2, 1, 11}));
}

TEST(QBWaveNotation, TimesAreTheNearestFloats) {
    auto wave = QBWaveNotation::parseWave("13/1.57: 0 ; 8/1.95: 0 ; 0/2.2: 0 ; 0/1.1: 0");
    ASSERT_TRUE(wave);
    EXPECT_EQ((*wave)[0].delay, 13.f);
    // Exact equality is meant here; EXPECT_FLOAT_EQ would also accept a neighbouring float.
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
    // One bad part refuses the whole text: "0/3: 1 ;" has a valid first subwave and still gives no
    // wave.
    for (const char* text : bad) {
        EXPECT_FALSE(QBWaveNotation::parseWave(text)) << '"' << text << '"';
    }
}

// The ships a wave's text names, counted from the text alone: a bare type is one ship, "NxT"
// is N of them.
int shipsWritten(std::string_view text, size_t* subwaves) {
    int ships = 0;
    *subwaves = 0;
    size_t start = 0;
    // The bound includes the end of the text, so a text without a semicolon counts as one subwave
    // and a trailing semicolon adds an empty one. When no semicolon is left, end is the text's
    // size, and start then moves past it and ends the loop.
    while (start <= text.size()) {
        const size_t end = std::min(text.find(';', start), text.size());
        const std::string_view subwave = text.substr(start, end - start);
        ++*subwaves;
        // Skips the times before the colon. Without a colon find gives npos, and adding one wraps
        // it to 0, so the whole piece is read.
        std::istringstream tokens(std::string(subwave.substr(subwave.find(':') + 1)));
        for (std::string token; tokens >> token;) {
            const size_t x = token.find('x');
            // "12x0" adds 12 and a bare "5" adds one ship of type 5, not five ships.
            ships += x == std::string::npos ? 1 : std::stoi(token.substr(0, x));
        }
        start = end + 1;
    }
    return ships;
}

TEST(QBWaveNotation, EveryWaveOfTheCampaignReadsAndTotalsMatch) {
    const auto& packs = QBLevelTable::packs();
    ASSERT_EQ(packs.size(), 2u);
    for (const auto& pack : packs) {
        EXPECT_EQ(pack.size(), 10u);
        for (const QBLevelRow& row : pack) {
            EXPECT_FALSE(row.waves.empty());
            for (const char* text : row.waves) {
                SCOPED_TRACE(text);
                auto wave = QBWaveNotation::parseWave(text);
                // Stops at the first text that does not parse, since the lines below dereference
                // the result; the trace above names that text.
                ASSERT_TRUE(wave);
                size_t subwaves = 0;
                const int written = shipsWritten(text, &subwaves);
                EXPECT_EQ(wave->size(), subwaves);
                int ships = 0;
                for (const QBSubwaveSpec& s : *wave) {
                    EXPECT_FALSE(s.enemies.empty());
                    EXPECT_GE(s.delay, 0.f);
                    EXPECT_GE(s.interval, 0.f);
                    ships += static_cast<int>(s.enemies.size());
                }
                EXPECT_EQ(ships, written);
            }
        }
    }
}

}  // namespace
