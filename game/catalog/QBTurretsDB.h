#pragma once
// The turret catalogue: three turret types with five upgrade levels each, compiled in. Also
// the price rules the interface applies to the rows, so no caller re-derives them.

#include <map>

#include "engine/base/LazySingleton.h"
#include "game/catalog/QBTurretTypeInfo.h"

class QBTurretsDB {
    // Only instance() makes one, through eng::LazySingleton: the constructor asks for this
    // tag, which only the class and its holder can name.
    struct Key {
        explicit Key() = default;
    };
    friend class eng::LazySingleton<QBTurretsDB>;

public:
    // What the turret information window shows, as bar fractions.
    struct InfoBars {
        float damage = 0.f;
        float rate = 0.f;
        float range = 0.f;
    };

    // Battle seconds between the last shot of one cannon and the first of the next.
    static constexpr float kCannonPause = 0.2f;

    // What the bars of the information window stand for, in figures a player can weigh: the
    // damage of one hit, shots a battle second over whole salvos, and the range in hundredths
    // of the speed unit.
    struct InfoFigures {
        float damage = 0.f;
        float rate = 0.f;
        float range = 0.f;
    };
    static constexpr float kRangeFigureScale = 100;

    static QBTurretsDB* instance();
    static void ReleaseInstance();
    explicit QBTurretsDB(Key);

    // The row for (type, level). A pair outside the table yields an empty row (zeros and
    // empty images); callers only ask for valid pairs.
    const QBTurretTypeInfo& getTurretInfo(int type, int level) const;
    static bool isValid(int type, int level);
    const std::map<int, std::map<int, QBTurretTypeInfo>>& rows() const { return m_rows; }

    // Gold to build a turret of `type`.
    int buildPrice(int type) const;
    // Gold to upgrade a turret of `type` from `level` to the next; 0 at the top level.
    int upgradePrice(int type, int level) const;
    // Whether a turret at `level` may be upgraded under the level's cap for its type and with
    // `gold` to spend (level gold plus reserve).
    bool canUpgrade(int type, int level, int levelCap, int gold) const;
    // Everything a turret of `type` at `level` has cost: build price plus every upgrade below.
    int totalCost(int type, int level) const;
    // Half of what the turret cost, rounded down.
    int sellValue(int type, int level) const;
    InfoBars infoBars(int type, int level) const;
    InfoFigures infoFigures(int type, int level) const;

    // One salvo and its reload, in battle seconds: each cannon's shots a shot delay apart, the
    // cannons one after the other with a pause between them, then the reload.
    float salvoCycle(int type, int level) const;
    // Shots a battle second over whole salvos and reloads; 0 for a row that never fires.
    float shotsPerSecond(int type, int level) const;
    // Damage a battle second against a ship that does not resist it (every shot hitting).
    float damagePerSecond(int type, int level) const;

    // Where a turret's cannons stand, the same on the field and in a window's picture: the
    // battery's height in the head as a fraction of the platform's height, and each cannon's
    // lift inside the battery as a fraction of platform plus head (plasma heads only; 0 else).
    static float batteryRise(int type, int level);
    static float cannonLift(int type, int level);

private:
    std::map<int, std::map<int, QBTurretTypeInfo>> m_rows;
};
