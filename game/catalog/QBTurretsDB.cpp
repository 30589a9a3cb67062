/*
 * Copies the compiled-in rows into a map keyed by type and then level, and derives prices, upgrade
 * checks and firing figures from it. Every table lookup goes through getTurretInfo(), which
 * answers an unknown pair with an all-zero row, so prices and rates for it come out as 0. The
 * firing figures build on each other: salvoCycle() gives the length of one round, shotsPerSecond()
 * divides the shots by it, and damagePerSecond() multiplies by the damage. The battery placement
 * values at the end are fixed by type and level and do not read the table.
 */
#include "game/catalog/QBTurretsDB.h"

#include <iterator>

namespace {

// The columns that differ between rows; every row has maxLevel 5, turns 3.5 degrees a frame
// and mounts its cannons without rotation.
struct Row {
    // Type and level together form the key of the row; the type uses the QBTurretTypes values and
    // levels start at 1.
    int type;
    int level;
    // Repeated on every level of a type, though buildPrice() reads only the level 1 row.
    int price;
    int upgradePrice;
    int shots;
    float shotDelay;
    float reloadTime;
    float range;
    float damage;
    float projectileSpeed;
    const char* head;
    const char* cannon;
    const char* projectile;
    int cannons;
    // Place of the first cannon, with each further one cannonStepX along: three cannons with -4
    // and 4 stand at -4, 0 and 4.
    float cannonX;
    float cannonStepX;
    bool homing;
};

constexpr float kTurnStep = 3.5f;

// Levels 4 and 5 of laser and plasma reuse the art of levels 1 and 2; rockets 1-3 have hidden
// cannons and home in, rockets 4-5 carry plasma guns and fly straight.
const Row kRows[] = {
    // clang-format off
    {1, 1, 40,  50, 1, 0.3f, 0.75f, 0.4f, 1.f,   0.5f,  "turrets/laser_1.png",  "cannons/laser_gun_1.png",  "projectiles/laser_1.png",       1,  0.f, 0.f, false},
    {1, 2, 40, 110, 3, 0.2f, 0.75f, 0.4f, 0.85f, 0.5f,  "turrets/laser_2.png",  "cannons/laser_gun_2.png",  "projectiles/laser_2.png",       1,  0.f, 0.f, false},
    {1, 3, 40, 140, 1, 0.3f, 2.f,   0.4f, 5.f,   1.f,   "turrets/laser_3.png",  "cannons/laser_gun_3.png",  "projectiles/laser_3.png",       1,  0.f, 0.f, false},
    {1, 4, 40, 190, 2, 0.3f, 1.f,   0.4f, 1.75f, 1.f,   "turrets/laser_1.png",  "cannons/laser_gun_1.png",  "projectiles/laser_4.png",       2, -3.f, 6.f, false},
    {1, 5, 40,   0, 3, 0.1f, 1.f,   0.4f, 1.3f,  1.f,   "turrets/laser_2.png",  "cannons/laser_gun_2.png",  "projectiles/laser_5.png",       3, -4.f, 4.f, false},
    {2, 1, 55,  90, 1, 0.3f, 2.25f, 0.5f, 3.f,   0.5f,  "turrets/plasma_1.png", "cannons/plasma_gun_1.png", "projectiles/plasma_ball_1.png", 1,  0.f, 0.f, false},
    {2, 2, 55, 165, 2, 0.3f, 2.5f,  0.5f, 3.f,   0.3f,  "turrets/plasma_2.png", "cannons/plasma_gun_2.png", "projectiles/plasma_ball_2.png", 1,  0.f, 0.f, false},
    {2, 3, 55, 215, 3, 0.3f, 2.f,   0.5f, 4.f,   0.5f,  "turrets/plasma_3.png", "cannons/plasma_gun_3.png", "projectiles/plasma_ball_3.png", 1,  0.f, 0.f, false},
    {2, 4, 55, 250, 1, 0.f,  2.f,   0.5f, 7.f,   0.5f,  "turrets/plasma_1.png", "cannons/plasma_gun_1.png", "projectiles/plasma_ball_4.png", 2, -4.f, 8.f, false},
    {2, 5, 55,   0, 2, 0.3f, 2.f,   0.5f, 5.5f,  0.5f,  "turrets/plasma_2.png", "cannons/plasma_gun_2.png", "projectiles/plasma_ball_5.png", 2, -4.f, 8.f, false},
    {3, 1, 75, 125, 2, 0.5f, 1.f,   0.7f, 1.5f,  0.3f,  "turrets/rocket_1.png", "",                         "projectiles/rocket_1.png",      1,  0.f, 0.f, true},
    {3, 2, 75, 175, 2, 0.3f, 1.5f,  0.7f, 3.f,   0.3f,  "turrets/rocket_2.png", "",                         "projectiles/rocket_2.png",      1,  0.f, 0.f, true},
    {3, 3, 75, 210, 1, 0.3f, 1.5f,  0.8f, 6.f,   0.35f, "turrets/rocket_3.png", "",                         "projectiles/rocket_3.png",      1,  0.f, 0.f, true},
    {3, 4, 75, 275, 1, 0.3f, 1.5f,  0.7f, 5.5f,  0.25f, "turrets/rocket_2.png", "cannons/plasma_gun_1.png", "projectiles/rocket_2.png",      3, -3.f, 3.f, false},
    {3, 5, 75,   0, 2, 0.4f, 1.5f,  0.7f, 5.5f,  0.2f,  "turrets/rocket_3.png", "cannons/plasma_gun_2.png", "projectiles/rocket_3.png",      2, -3.f, 6.f, false},
    // clang-format on
};

// The cannon rotation fields are not set here and keep their default of 0, which mounts every
// cannon straight.
QBTurretTypeInfo toInfo(const Row& r) {
    QBTurretTypeInfo info;
    info.type = r.type;
    info.price = r.price;
    info.upgradePrice = r.upgradePrice;
    info.maxLevel = kTurretMaxLevel;
    info.shots = r.shots;
    info.shotDelay = r.shotDelay;
    info.reloadTime = r.reloadTime;
    info.turnStep = kTurnStep;
    info.range = r.range;
    info.headSprite = r.head;
    info.cannonSprite = r.cannon;
    info.damage = r.damage;
    info.projectileSpeed = r.projectileSpeed;
    info.projectileSprite = r.projectile;
    info.cannons = r.cannons;
    info.cannonX = r.cannonX;
    info.cannonStepX = r.cannonStepX;
    info.homing = r.homing;
    return info;
}

}  // namespace

QBTurretsDB* QBTurretsDB::instance() {
    return eng::LazySingleton<QBTurretsDB>::get();
}

void QBTurretsDB::ReleaseInstance() {
    eng::LazySingleton<QBTurretsDB>::release();
}

QBTurretsDB::QBTurretsDB(Key) {
    for (const Row& r : kRows) {
        // The first row of a type creates its inner map. A second row with the same type and level
        // would silently replace the earlier one.
        m_rows[r.type][r.level] = toInfo(r);
    }
}

// Checks against the constants, not the map, so the rows must cover every level from 1 to
// kTurretMaxLevel for all three types.
bool QBTurretsDB::isValid(int type, int level) {
    return type >= TurretLaser && type <= TurretRocket && level >= 1 && level <= kTurretMaxLevel;
}

// Uses find() because operator[] would insert missing keys and cannot be called on a const map.
// The reference points into the map or at the static empty row, so callers may hold it as long as
// the catalogue lives.
const QBTurretTypeInfo& QBTurretsDB::getTurretInfo(int type, int level) const {
    // Unknown pairs share one empty row rather than growing the table.
    static const QBTurretTypeInfo kEmpty;
    auto byType = m_rows.find(type);
    if (byType == m_rows.end()) {
        return kEmpty;
    }
    auto row = byType->second.find(level);
    return row == byType->second.end() ? kEmpty : row->second;
}

int QBTurretsDB::buildPrice(int type) const {
    return getTurretInfo(type, 1).price;
}

int QBTurretsDB::upgradePrice(int type, int level) const {
    return getTurretInfo(type, level).upgradePrice;
}

// The caller supplies the cap that applies in the current level; a cap of 0 refuses every upgrade.
// Gold equal to the price is enough: a level 1 laser needs exactly 50.
bool QBTurretsDB::canUpgrade(int type, int level, int levelCap, int gold) const {
    const QBTurretTypeInfo& row = getTurretInfo(type, level);
    // isValid() is needed because a negative level would otherwise pass against the empty row,
    // whose maxLevel and upgradePrice are both 0.
    return isValid(type, level) && level < row.maxLevel && level < levelCap &&
           gold >= row.upgradePrice;
}

// Adds the build price and each upgrade paid on the way up: a level 3 laser costs 40 + 50 + 110 =
// 200. The second bound in the loop makes a level above 5 cost the same as level 5.
int QBTurretsDB::totalCost(int type, int level) const {
    int cost = buildPrice(type);
    for (int below = 1; below < level && below < kTurretMaxLevel; ++below) {
        cost += upgradePrice(type, below);
    }
    return cost;
}

// Half of everything spent, rounded down by integer division: a level 2 plasma cost 55 + 90 = 145
// and returns 72.
int QBTurretsDB::sellValue(int type, int level) const {
    return totalCost(type, level) / 2;
}

// Scales the raw values to bar lengths, where damage 5, a shot delay of 0.1 or range 0.7 gives 1.
// Results are not clamped: level 4 plasma with damage 7 gives 1.4.
QBTurretsDB::InfoBars QBTurretsDB::infoBars(int type, int level) const {
    const QBTurretTypeInfo& row = getTurretInfo(type, level);
    InfoBars bars;
    bars.damage = row.damage / 5.f;
    // Level 4 plasma has a shot delay of 0, so the test avoids dividing by zero and its bar is 0.
    bars.rate = row.shotDelay > 0.f ? 0.1f / row.shotDelay : 0.f;
    bars.range = row.range / 0.7f;
    return bars;
}

// Unlike the rate bar, which looks only at the shot delay, the rate here is the real average
// including reloading.
QBTurretsDB::InfoFigures QBTurretsDB::infoFigures(int type, int level) const {
    const QBTurretTypeInfo& row = getTurretInfo(type, level);
    return {row.damage, shotsPerSecond(type, level), row.range * kRangeFigureScale};
}

// One round is the reload, the gaps between the shots of each cannon, and a pause between one
// cannon and the next. Level 2 laser: 0.75 + 1 * 2 * 0.2 + 0 = 1.15 seconds. Level 5 laser: 1 + 3
// * 2 * 0.1 = 1.6 seconds plus two cannon pauses.
float QBTurretsDB::salvoCycle(int type, int level) const {
    const QBTurretTypeInfo& row = getTurretInfo(type, level);
    if (row.cannons < 1) {
        return 0.f;  // a row outside the table never fires
    }
    const float cannons = static_cast<float>(row.cannons);
    return row.reloadTime + cannons * static_cast<float>(row.shots - 1) * row.shotDelay +
           (cannons - 1.f) * kCannonPause;
}

// Shots are counted per cannon, hence the product: a level 2 laser fires 3 shots in 1.15 seconds,
// about 2.6 a second. A cycle of 0, as for an unknown pair, gives 0 instead of a division by zero.
float QBTurretsDB::shotsPerSecond(int type, int level) const {
    const QBTurretTypeInfo& row = getTurretInfo(type, level);
    const float cycle = salvoCycle(type, level);
    return cycle > 0.f ? static_cast<float>(row.shots * row.cannons) / cycle : 0.f;
}

// Average damage before the target's resistance: a level 2 laser does 0.85 * 2.6, about 2.2 a
// second.
float QBTurretsDB::damagePerSecond(int type, int level) const {
    return getTurretInfo(type, level).damage * shotsPerSecond(type, level);
}

float QBTurretsDB::batteryRise(int type, int level) {
    // The plasma head of level 3 is tall: its battery sits on top of it.
    return type == TurretPlasma && level == 3 ? 1.4f : 0.55f;
}

// Only plasma cannons are lifted. Levels 2, 4 and 5 share the default, which also answers for a
// level out of range.
float QBTurretsDB::cannonLift(int type, int level) {
    if (type != TurretPlasma) {
        return 0.f;
    }
    switch (level) {
        case 1:
            return 0.2f;
        case 3:
            return 0.15f;
        default:
            return 0.25f;
    }
}
