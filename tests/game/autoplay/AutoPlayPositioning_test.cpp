// Where the autoplayer's turrets stand, decided from plain views of a level laid out as at
// 1280 x 720: five slots at y 60, speed unit 1070, ships flying left towards the base.

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <optional>
#include <vector>

#include "game/autoplay/AutoPlayCaptions.h"
#include "game/autoplay/AutoPlayPositioning.h"
#include "game/catalog/QBEnemyCatalog.h"
#include "game/catalog/QBTurretTypes.h"
#include "game/catalog/QBTurretsDB.h"

namespace {

using Level = AutoPlayView::Level;
using Move = AutoPlayPositioning::Move;
using namespace autoplay;

constexpr float kSlotX[] = {417, 546, 675, 804, 933};
constexpr float kSlotY = 60;
constexpr float kSpeedUnit = 1070;
// Ships reach the base at 64 / 139 of the first slot's x.
constexpr float kBaseX = 192;
constexpr float kShipY = 400;
// Half strips, from the catalogue's ranges of 0.4 (laser) and 0.7 (rocket) speed units.
constexpr float kLaserHalf = 214;
constexpr float kRocketHalf = 374.5f;

// Base health below the 100 damage of type 6, above the 5 of type 0.
constexpr float kBaseHealth = 50;
constexpr int kFatalShip = 6;              // 100 damage, 0.025 speed units a second
constexpr float kFatalShipSpeed = 26.75f;  // points a second
constexpr int kSmallShip = 0;              // 5 damage

// Turret states: what a tap can select, and what it cannot.
constexpr int kIdle = 0;
constexpr int kUpgrading = 1;
constexpr int kMoving = 5;

// A level with every slot free and no turret or ship yet.
Level field() {
    Level level;
    level.speedUnit = kSpeedUnit;
    level.gameSpeed = 1.f;
    level.baseHealth = kBaseHealth;
    level.baseMaxHealth = kBaseHealth;
    for (int tag = 0; tag < static_cast<int>(std::size(kSlotX)); ++tag) {
        level.slots.push_back({tag, SlotFree, {kSlotX[tag], kSlotY}});
    }
    return level;
}

void place(Level& level, int slot, int type, int lvl = 1, int state = kIdle) {
    level.slots[slot].state = SlotOccupied;
    level.turrets.push_back({type, lvl, state, slot, {kSlotX[slot], kSlotY}});
}

void fly(Level& level, int type, float x) {
    const int tag = static_cast<int>(level.enemies.size()) + 100;
    level.enemies.push_back({tag, type, {x, kShipY}, 10.f, 10.f, false});
}

// One damage a second for every turret: gains are then seconds of fire.
float flatRate(int, int) {
    return 1.f;
}

// Rockets three times a laser, and each level counts once more.
float rateByType(int type, int lvl) {
    return static_cast<float>(type * lvl);
}

std::optional<Move> during(const Level& level) {
    return AutoPlayPositioning::duringWave(level, flatRate);
}

bool same(const std::optional<Move>& a, const std::optional<Move>& b) {
    return a.has_value() == b.has_value() &&
           (!a || (a->fromSlot == b->fromSlot && a->toSlot == b->toSlot));
}

TEST(AutoPlayPositioning, TheCasesStripsAndShipsAreTheCatalogues) {
    // Every case below is reckoned with these; a new range in the catalogue shows here first.
    const QBTurretsDB& db = *QBTurretsDB::instance();
    EXPECT_FLOAT_EQ(db.getTurretInfo(TurretLaser, 1).range * kSpeedUnit / 2, kLaserHalf);
    EXPECT_FLOAT_EQ(db.getTurretInfo(TurretRocket, 1).range * kSpeedUnit / 2, kRocketHalf);
    const QBEnemyRecord& fatal = *QBEnemyCatalog::record(kFatalShip);
    EXPECT_FLOAT_EQ(fatal.speed * kSpeedUnit, kFatalShipSpeed);
    EXPECT_GE(fatal.baseDamage, kBaseHealth);
    EXPECT_LT(QBEnemyCatalog::record(kSmallShip)->baseDamage, kBaseHealth);
}

TEST(AutoPlayPositioning, TheBaseIsReachedAtAShareOfTheFirstSlot) {
    Level level = field();
    EXPECT_FLOAT_EQ(AutoPlayPositioning::baseReachX(level), kBaseX);
    // The leftmost slot counts, wherever it stands in the list.
    std::reverse(level.slots.begin(), level.slots.end());
    EXPECT_FLOAT_EQ(AutoPlayPositioning::baseReachX(level), kBaseX);
}

TEST(AutoPlayPositioning, PathInStripIsTheWayLeftToTheBaseInsideTheStrip) {
    struct Case {
        const char* what;
        float x;
        float centre;
        float half;
        float length;
    };
    const float laserRight = kSlotX[4] + kLaserHalf;  // 1147
    const float laserLeft = kSlotX[4] - kLaserHalf;   // 719
    const Case cases[] = {
        {"right of the strip: all of it", 1200, kSlotX[4], kLaserHalf, 2 * kLaserHalf},
        {"at its right edge", laserRight, kSlotX[4], kLaserHalf, 2 * kLaserHalf},
        {"inside it", 900, kSlotX[4], kLaserHalf, 900 - laserLeft},
        {"at its left edge", laserLeft, kSlotX[4], kLaserHalf, 0},
        {"past it", 700, kSlotX[4], kLaserHalf, 0},
        // A rocket on the first slot covers ground behind the base: that part is never flown.
        {"strip past the base, ship inside", 600, kSlotX[0], kRocketHalf, 600 - kBaseX},
        {"strip past the base, ship right of it", 1000, kSlotX[0], kRocketHalf,
         kSlotX[0] + kRocketHalf - kBaseX},
        {"ship already at the base", 150, kSlotX[0], kRocketHalf, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_FLOAT_EQ(AutoPlayPositioning::pathInStrip(c.x, kBaseX, c.centre, c.half), c.length);
    }
}

TEST(AutoPlayPositioning, ATurretAFatalShipHasFlownPastGoesToAnEmptySlotAheadOfIt) {
    struct Case {
        const char* what;
        float shipX;
        std::vector<int> emptySlots;  // the others ahead hold turrets being upgraded
        std::optional<Move> move;
    };
    // A laser on slot 4 covers x 719 to 1147; the ship flies 26.75 points a second and a move
    // takes 1.8 seconds, so it is 48 points further left once the turret stands again.
    const Case cases[] = {
        {"all slots ahead empty: the one that sees the rest of its way",
         700,
         {0, 1, 2, 3},
         Move{4, 0}},
        {"one empty slot ahead", 700, {2}, Move{4, 2}},
        {"still inside the strip", 800, {0, 1, 2, 3}, std::nullopt},
        {"gone past the empty slot's strip before the turret stands there", 620, {3}, std::nullopt},
        {"past the base already", 190, {0, 1, 2, 3}, std::nullopt},
        {"no slot ahead empty", 700, {}, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Level level = field();
        place(level, 4, TurretLaser);
        for (int slot = 0; slot < 4; ++slot) {
            if (std::find(c.emptySlots.begin(), c.emptySlots.end(), slot) == c.emptySlots.end()) {
                place(level, slot, TurretLaser, 1, kUpgrading);
            }
        }
        fly(level, kFatalShip, c.shipX);
        EXPECT_TRUE(same(during(level), c.move));
    }
}

TEST(AutoPlayPositioning, OnlyAFatalShipAndATurretATapCanSelectMakeAMove) {
    struct Case {
        const char* what;
        int shipType;
        float baseHealth;
        int turretState;
        bool destroyed;
        bool moves;
    };
    const Case cases[] = {
        {"fatal ship, idle turret", kFatalShip, kBaseHealth, kIdle, false, true},
        {"fatal ship, reloading turret", kFatalShip, kBaseHealth, 4, false, true},
        {"a hit the base survives", kSmallShip, kBaseHealth, kIdle, false, false},
        {"a hit of exactly the base's health", kFatalShip, 100, kIdle, false, true},
        {"a hit just below the base's health", kFatalShip, 100.5f, kIdle, false, false},
        {"fatal ship destroyed", kFatalShip, kBaseHealth, kIdle, true, false},
        {"turret being upgraded", kFatalShip, kBaseHealth, kUpgrading, false, false},
        {"turret already moving", kFatalShip, kBaseHealth, kMoving, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Level level = field();
        level.baseHealth = c.baseHealth;
        place(level, 4, TurretLaser, 1, c.turretState);
        fly(level, c.shipType, 700);
        level.enemies.back().destroyed = c.destroyed;
        EXPECT_TRUE(same(during(level), c.moves ? std::optional<Move>(Move{4, 0}) : std::nullopt));
    }
}

TEST(AutoPlayPositioning, NoMoveGoesBackRightOfTheTurret) {
    // A laser on slot 1 (x 332 to 760) that a fatal ship has passed: the slots right of it are
    // empty but behind the ship, and the one ahead holds a turret being upgraded.
    Level level = field();
    place(level, 1, TurretLaser);
    place(level, 0, TurretLaser, 1, kUpgrading);
    fly(level, kFatalShip, 300);
    EXPECT_FALSE(during(level));

    // A fatal ship that has not reached any turret yet moves nobody either.
    Level ahead = field();
    place(ahead, 1, TurretLaser);
    fly(ahead, kFatalShip, 1200);
    EXPECT_FALSE(during(ahead));
}

TEST(AutoPlayPositioning, WithNoEmptySlotAheadAStrongerTurretSwapsWithAWeakerOne) {
    struct Case {
        const char* what;
        int frontType;  // on slot 0, ahead of the ship
        int frontLevel;
        int frontState;
        bool swaps;
    };
    // A rocket on slot 4 (x 558 to 1308) that the ship at 540 has just left. On slot 0 it
    // would fire about 11.2 s at it; a laser there has about 12.6 s of fire left, a turret
    // reaching the base 13.0 s.
    const Case cases[] = {
        {"a laser: rate 3 x 11.2 s beats 1 x 12.6 s", TurretLaser, 1, kIdle, true},
        {"an equal rocket loses more than the move gains", TurretRocket, 1, kIdle, false},
        {"a plasma of level 2: rate 4 x 13.0 s beats 3 x 11.2 s", TurretPlasma, 2, kIdle, false},
        {"a laser being upgraded cannot be moved", TurretLaser, 1, kUpgrading, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Level level = field();
        place(level, 4, TurretRocket);
        place(level, 0, c.frontType, c.frontLevel, c.frontState);
        for (int slot : {1, 2, 3}) {
            place(level, slot, TurretLaser, 1, kUpgrading);
        }
        fly(level, kFatalShip, 540);
        const auto move = AutoPlayPositioning::duringWave(level, rateByType);
        EXPECT_TRUE(same(move, c.swaps ? std::optional<Move>(Move{4, 0}) : std::nullopt));
    }
}

TEST(AutoPlayPositioning, BeforeAWaveTheRightmostTurretWithRoomGoesToTheRightmostEmptySlot) {
    struct Case {
        const char* what;
        std::vector<int> turretSlots;
        std::vector<int> forSale;
        int unselectable;  // slot of a turret being upgraded, or -1
        std::optional<Move> move;
    };
    const Case cases[] = {
        {"two on the left", {0, 1}, {}, -1, Move{1, 4}},
        {"already rightmost", {3, 4}, {}, -1, std::nullopt},
        {"the rightmost has no room: the next one goes", {0, 4}, {}, -1, Move{0, 3}},
        {"a slot for sale is room too", {0, 1}, {3, 4}, -1, Move{1, 4}},
        {"one being upgraded stays", {0, 2}, {}, 2, Move{0, 4}},
        {"no turret", {}, {}, -1, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Level level = field();
        for (int slot : c.forSale) {
            level.slots[slot].state = SlotForSale;
        }
        for (int slot : c.turretSlots) {
            place(level, slot, TurretLaser, 1, slot == c.unselectable ? kUpgrading : kIdle);
        }
        EXPECT_TRUE(same(AutoPlayPositioning::beforeWave(level), c.move));
        // The turrets' order in the view does not matter.
        std::reverse(level.turrets.begin(), level.turrets.end());
        EXPECT_TRUE(same(AutoPlayPositioning::beforeWave(level), c.move)) << "reversed";
    }
}

}  // namespace
