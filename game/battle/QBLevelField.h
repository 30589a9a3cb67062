#pragma once
// What is on the battlefield of one level: the physics world, the ships, turrets and homing
// shots on it, and the queues of what the contacts of a step have marked for removal.
//
// The field is the level's model. Contacts only queue (the router's handlers run inside the
// world's step); the frame update destroys the queued bodies after the step, in the order the
// level calls the flushes. A turret removal waits for the next update, paused or not. The
// field reports what its rules care about (a ship leaving, the base hit) to the level that
// owns it, which is handed in at creation and outlives it.
//
// Whatever the field puts on it (ships, shots, turrets) is handed the battle's context, the
// field's own, through which it reaches the clock, the field and the level from then on.

#include <box2d/box2d.h>

#include <memory>
#include <utility>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "game/battle/LevelContactListener.h"
#include "game/battle/QBBattleContext.h"
#include "game/battle/QBContactRouter.h"
#include "game/battle/QBLevelWorld.h"
#include "game/battle/QBRemovalList.h"

namespace eng {
class Node;
}

class QBBattleClock;
class QBEnemy;
class QBLevel;
class QBLevelInfo;
class QBProjectile;
class QBTurret;
class QBTurretCannon;
class QBTurretSlot;

class QBLevelField {
public:
    // Makes the world; `clock` is the level's. setLayers names the level's layers for what
    // flies (`actors`) and what stands on the base (`turrets`).
    QBLevelField(QBLevel& level, QBBattleClock& clock);
    ~QBLevelField();
    QBLevelField(const QBLevelField&) = delete;
    QBLevelField& operator=(const QBLevelField&) = delete;
    void setLayers(eng::Node* actors, eng::Node* turrets);

    // ---- the frame, in this order
    // Steps the world by `dt` game seconds; the number of fixed physics ticks taken.
    int step(float dt) { return m_world->step(dt); }
    void syncNodesWithBodies();
    void flushRemovedProjectiles();
    // True when ships were removed (the end of the wave must be checked then).
    bool flushRemovedEnemies();
    void attackTargets();
    void steerHomingProjectiles(int ticks);
    // The turret whose removal was asked for, or null; dropTurret then takes it off the field.
    eng::RefPtr<QBTurret> takePendingTurret();
    void dropTurret(QBTurret* turret);

    // ---- ships
    // A ship of `type` entering at the right edge, at a height drawn in its band of the lane.
    void addEnemy(int type, float speedUnit, int levelScale, float laneTop, float laneBottom);
    // A ship leaving play: turrets and rockets let go of it.
    void forgetTarget(QBEnemy* enemy);
    void queueEnemy(QBEnemy* enemy);
    bool isQueued(const QBEnemy* enemy) const { return m_enemiesToRemove.contains(enemy); }

    // ---- shots
    void launchProjectile(QBProjectile* projectile, eng::Vec2 position, float angleRadians);
    // One shot of `cannon`, scaled like the field, with its impulse or its target.
    void fire(QBTurret* turret, QBTurretCannon* cannon, float speedUnit, int levelScale);
    void removeProjectile(QBProjectile* projectile);
    bool isQueued(const QBProjectile* projectile) const {
        return m_projectilesToRemove.contains(projectile);
    }
    // A rocket that lost its target blows up where it is.
    void selfDestructRocket(QBProjectile* projectile);
    void addRocketTrace(eng::Node* trace);
    void removeRocketTrace(eng::Node* trace);
    // Every projectile with a body, in the world's order.
    std::vector<QBProjectile*> projectiles();

    // ---- turrets
    // Puts `turret` on `slot`, with its range sensor `rangeWidth` points wide.
    void addTurret(QBTurret* turret, QBTurretSlot* slot, float rangeWidth, int levelScale);
    void createTurretRangeSensor(QBTurret* turret, float rangeWidth);
    void removeTurret(QBTurret* turret);
    void setTurretsTouchEnabled(bool enabled);
    // Every turret shows whether the gold and the level's cap allow its upgrade.
    void checkUpgrades(const QBLevelInfo& info);
    // The turret drawn under `at` (the layer's foot is at `floorY`), or null.
    QBTurret* turretAt(eng::Vec2 at, float floorY) const;

    // The walls around the screen; the top one clear of the highest meteors.
    void createWalls(int levelScale);
    QBLevelWorld& world() { return *m_world; }
    const QBBattleContext& battle() const { return m_battle; }
    eng::Node* actorsNode() const { return m_actorsNode; }
    const std::vector<eng::RefPtr<QBEnemy>>& enemies() const { return m_enemies; }
    const std::vector<eng::RefPtr<QBTurret>>& turrets() const { return m_turrets; }
    const std::vector<eng::RefPtr<QBProjectile>>& homingProjectiles() const {
        return m_homingProjectiles;
    }

private:
    // What each pair of categories that meet in the world means.
    void routeContacts();
    void onProjectileHitsEnemy(QBProjectile* projectile, QBEnemy* enemy);
    void onEnemyReachesWall(QBEnemy* enemy);
    void onEnemyReachesBase(QBEnemy* enemy);

    QBLevel& m_level;
    QBBattleContext m_battle;
    QBContactRouter m_contactRouter;
    LevelContactListener m_contactListener;
    std::unique_ptr<QBLevelWorld> m_world;
    eng::Node* m_actorsNode = nullptr;  // layers of the level
    eng::Node* m_turretsNode = nullptr;

    std::vector<eng::RefPtr<QBTurret>> m_turrets;
    std::vector<eng::RefPtr<QBEnemy>> m_enemies;
    QBRemovalList<QBProjectile> m_projectilesToRemove;
    QBRemovalList<QBEnemy> m_enemiesToRemove;
    std::vector<eng::RefPtr<QBProjectile>> m_homingProjectiles;
    eng::RefPtr<QBTurret> m_turretToRemove;
};
