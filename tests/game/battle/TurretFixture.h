#pragma once
// A level with turrets (the battle fixture, playing level 0_9: caps of 3 for every type, no
// turret standing at the start) and the turrets' art made in memory: heads of 16 x 14 frames,
// cannons of 4 x 10, shots of 4 x 4 and smoke puffs of 8 x 8. Ships put on the field stand
// still where they are put.

#include <string>
#include <vector>

#include "engine/render/TextureCache.h"
#include "game/battle/BattleFixture.h"
#include "game/battle/QBProjectile.h"
#include "game/battle/QBTurret.h"
#include "game/battle/QBTurretBattery.h"
#include "game/battle/QBTurretSlot.h"
#include "game/catalog/QBTurretsDB.h"

namespace battle_test {

// At 800 x 480 with the fixture's art: scale 2, speed unit 770, slots at x = 278 + 97 i, y 64.
constexpr float kSpeedUnit = 770;
constexpr float kPlatformW = 40;
constexpr float kPlatformH = 20;
constexpr float kHeadW = 16;
constexpr float kHeadH = 14;
constexpr int kToughShip = 11;  // 150 hit points: outlives any salvo

class TurretTest : public BattleTest {
protected:
    void SetUp() override {
        BattleTest::SetUp();
        auto& cache = eng::TextureCache::instance();
        const auto art = [&cache](const std::string& name, int w, int h) {
            cache.addTexture(name, ui_test::whiteTexture(w, h));
        };
        for (const auto& [type, levels] : QBTurretsDB::instance()->rows()) {
            for (const auto& [lvl, row] : levels) {
                art(row.headSprite, 3 * static_cast<int>(kHeadW), static_cast<int>(kHeadH));
                if (!row.cannonSprite.empty()) {
                    art(row.cannonSprite, 12, 10);
                }
                art(row.projectileSprite, 8, 4);
            }
        }
        art("trace_smoke.png", 24, 8);
        start(0, 9);
    }

    // The fixture anew, for the next case of a table.
    void freshLevel() {
        TearDown();
        SetUp();
    }

    // A turret of `type` at `lvl` put on slot `slot` as the level places one.
    QBTurret* place(int type, int slot, int lvl) {
        level->addTurretToSlot(type, slot, lvl);
        return level->turrets().back();
    }
    // Places a turret and lets it rise.
    QBTurret* placeRisen(int type, int slot, int lvl) {
        QBTurret* t = place(type, slot, lvl);
        EXPECT_LT(framesUntilReady(t, 120), 120);
        return t;
    }

    // Frames run until `t` stands ready, idle or already firing (at most `limit`).
    int framesUntilReady(const QBTurret* t, int limit) {
        int n = 0;
        for (; n < limit && !t->isSelectable(); ++n) {
            frames(1);
        }
        return n;
    }

    // A ship of `type` standing still at `at` (points).
    // Kept awake like a flying ship: the world lets a body at rest sleep, and a sleeping ship
    // would never meet a sensor that moves onto it.
    QBEnemy* shipAt(int type, eng::Vec2 at) {
        QBEnemy* ship = level_test::shipAt(*level, type, at);
        ship->body()->SetSleepingAllowed(false);
        return ship;
    }
    static void moveShip(QBEnemy* ship, eng::Vec2 to) {
        ship->setPosition(to);
        ship->body()->SetTransform(QBLevelWorld::toMetres(to), 0);
    }

    // Projectiles that came onto the field since the last call (held, so none is counted
    // twice however soon it leaves).
    std::vector<QBProjectile*> newShots() {
        std::vector<QBProjectile*> fresh;
        for (QBProjectile* p : level->projectiles()) {
            if (std::find(m_seen.begin(), m_seen.end(), p) == m_seen.end()) {
                m_seen.emplace_back(p);
                fresh.push_back(p);
            }
        }
        return fresh;
    }
    // Runs `n` frames and returns the frames (1-based) in which shots came, one entry a shot.
    std::vector<int> shotFrames(int n) {
        std::vector<int> at;
        for (int i = 1; i <= n; ++i) {
            frames(1);
            at.insert(at.end(), newShots().size(), i);
        }
        return at;
    }

private:
    std::vector<eng::RefPtr<QBProjectile>> m_seen;
};

}  // namespace battle_test
