/*
 * Builds the Box2D bodies of ships, shots and turret ranges, ties each to its scene node, and
 * takes both apart again. Contact handlers run inside the physics step, so they deal damage and
 * tell the level, but only queue what must go; the flushes destroy it after the step. A node
 * without a body is one already taken off the field, and the flushes clean their lists by that
 * mark. Turrets and homing shots hold ships as targets, so a ship leaving play must also be passed
 * to forgetTarget.
 */
#include "game/battle/QBLevelField.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Random.h"
#include "engine/scene/Director.h"
#include "game/battle/QBBase.h"
#include "game/battle/QBEnemy.h"
#include "game/battle/QBLevel.h"
#include "game/battle/QBMeteorStrike.h"
#include "game/battle/QBProjectile.h"
#include "game/battle/QBTurret.h"
#include "game/battle/QBTurretBattery.h"
#include "game/battle/QBTurretCannon.h"
#include "game/battle/QBTurretSlot.h"
#include "game/catalog/QBLevelInfo.h"
#include "game/shell/QBSoundManager.h"

namespace {

// Node rotations are in degrees, body angles in radians: multiply to go to the node, divide to go
// to the body.
constexpr float kRadToDeg = 57.29578f;

}  // namespace

QBLevelField::QBLevelField(QBLevel& level, QBBattleClock& clock)
    : m_level(level), m_battle{clock, *this, level} {
    // The routes are in place before the world gets its listener, so no contact can arrive
    // unrouted.
    routeContacts();
    m_contactListener.setRouter(&m_contactRouter);
    m_world = std::make_unique<QBLevelWorld>(&m_contactListener);
}

// References are let go first and the world last, so a node that dies here does so while its body
// still exists.
QBLevelField::~QBLevelField() {
    m_turretToRemove = nullptr;
    m_turrets.clear();
    m_enemies.clear();
    m_projectilesToRemove.clear();
    m_enemiesToRemove.clear();
    m_homingProjectiles.clear();
    // Deleting the world reports nothing to the listener, but be sure of it.
    m_world->world().SetContactListener(nullptr);
    m_world.reset();
}

void QBLevelField::setLayers(eng::Node* actors, eng::Node* turrets) {
    m_actorsNode = actors;
    m_turretsNode = turrets;
}

// ------------------------------------------------------------------------------- the frame

void QBLevelField::syncNodesWithBodies() {
    m_world->forEachMovingBody([](eng::Node* node, b2Body* body) {
        node->setPosition(QBLevelWorld::toPoints(body->GetPosition()));
        // The sign flips because nodes and bodies turn in opposite directions: a body angle of 0.5
        // gives a rotation of about -28.6.
        node->setRotation(-(body->GetAngle() * kRadToDeg));
    });
}

// The taken batch holds a reference to each shot, which keeps it alive after its layer lets go of
// it.
void QBLevelField::flushRemovedProjectiles() {
    bool homingGone = false;
    for (const eng::RefPtr<QBProjectile>& p : m_projectilesToRemove.take()) {
        if (p->isHoming()) {
            p->stopAllActions();
            homingGone = true;
        }
        m_world->destroyBody(p->body());
        // The body is gone, so the pointer must not stay; the null is also what the pass over the
        // homing list looks for.
        p->setBody(nullptr);
        m_actorsNode->removeChild(p, true);
    }
    // One pass for the whole batch: the removed ones are those left without a body.
    if (homingGone) {
        std::erase_if(m_homingProjectiles,
                      [](const eng::RefPtr<QBProjectile>& p) { return !p->body(); });
    }
}

bool QBLevelField::flushRemovedEnemies() {
    const std::vector<eng::RefPtr<QBEnemy>> queued = m_enemiesToRemove.take();
    if (queued.empty()) {
        return false;
    }
    for (const eng::RefPtr<QBEnemy>& e : queued) {
        m_world->destroyBody(e->body());
        // Marks the ship for the erase below, which removes every entry without a body.
        e->setBody(nullptr);
        m_actorsNode->removeChild(e, true);
    }
    // One pass for the whole batch, then one check: the wave can only end once the last of
    // them is gone, which is what a check after each would find too.
    std::erase_if(m_enemies, [](const eng::RefPtr<QBEnemy>& e) { return !e->body(); });
    return true;
}

void QBLevelField::attackTargets() {
    // By index: a turret's turn may add to the list of what is on the field.
    for (size_t i = 0; i < m_turrets.size(); ++i) {
        if (m_turrets[i]->target()) {
            m_turrets[i]->attackTarget();
        }
    }
}

void QBLevelField::steerHomingProjectiles(int ticks) {
    // By index: a projectile may queue its own removal, which leaves this list as it is.
    for (size_t i = 0; i < m_homingProjectiles.size(); ++i) {
        m_homingProjectiles[i]->steer(ticks);
    }
}

eng::RefPtr<QBTurret> QBLevelField::takePendingTurret() {
    // Moved out rather than copied, so one request is handed to the caller once.
    return std::move(m_turretToRemove);
}

void QBLevelField::removeTurret(QBTurret* turret) {
    // The reference keeps the turret alive until the level takes it.
    m_turretToRemove = turret;
}

void QBLevelField::dropTurret(QBTurret* turret) {
    // The layer and the list may hold the last references, and both let go below; this one keeps
    // the turret valid to the end.
    const eng::RefPtr<QBTurret> keep(turret);
    if (QBTurretSlot* slot = turret->slot()) {
        slot->put(nullptr);
    }
    // Box2D ends touching contacts when it destroys a body, so the range handler in routeContacts
    // can run from here, outside a step. The turret must still be whole at this point.
    m_world->destroyBody(turret->rangeBody());
    turret->setRangeBody(nullptr);
    m_turretsNode->removeChild(turret, true);
    std::erase_if(m_turrets,
                  [turret](const eng::RefPtr<QBTurret>& t) { return t.get() == turret; });
}

// ------------------------------------------------------------------------------- contacts

void QBLevelField::routeContacts() {
    using W = QBLevelWorld;
    // The casts in these handlers rely on createBox being given the matching node type for each
    // category, as addEnemy, launchProjectile and createTurretRangeSensor do.
    m_contactRouter.route(W::Projectile, W::Enemy, [this](eng::Node* p, eng::Node* e) {
        onProjectileHitsEnemy(static_cast<QBProjectile*>(p), static_cast<QBEnemy*>(e));
    });
    m_contactRouter.route(W::Projectile, W::Wall, [this](eng::Node* p, eng::Node*) {
        removeProjectile(static_cast<QBProjectile*>(p));
    });
    m_contactRouter.route(W::Enemy, W::Wall, [this](eng::Node* e, eng::Node*) {
        onEnemyReachesWall(static_cast<QBEnemy*>(e));
    });
    m_contactRouter.route(W::Enemy, W::Base, [this](eng::Node* e, eng::Node*) {
        onEnemyReachesBase(static_cast<QBEnemy*>(e));
    });
    // The one pair with a handler for the end of contact as well. A ship coming into range does
    // not take the turret off a target it already has, while a ship going out makes it choose
    // again, whichever ship it was.
    m_contactRouter.route(
        W::Enemy, W::TurretRange,
        [](eng::Node* e, eng::Node* t) {
            auto* turret = static_cast<QBTurret*>(t);
            turret->addPotentialTarget(static_cast<QBEnemy*>(e));
            if (!turret->target()) {
                turret->selectPotentialTarget();
            }
        },
        [](eng::Node* e, eng::Node* t) {
            auto* turret = static_cast<QBTurret*>(t);
            turret->removePotentialTarget(static_cast<QBEnemy*>(e));
            turret->selectPotentialTarget();
        });
}

// A shot touching two ships in one step hurts only the first: that contact queues it, and the
// second finds it queued and returns.
void QBLevelField::onProjectileHitsEnemy(QBProjectile* p, QBEnemy* enemy) {
    // A ship already leaving the field (it reached the base or a border in this step) takes no
    // more hits either: it must not be paid for after it has done its damage.
    if (!p || !enemy || enemy->isDestroyed() || isQueued(p) || isQueued(enemy)) {
        return;
    }
    enemy->setDamage(p->damage(), p->type());
    if (p->type() == QBProjectile::Meteor || p->type() == QBProjectile::Mine) {
        m_level.showExplosion(p->position(), static_cast<float>(m_level.levelScale()));
    }
    // Queued before the level hears of the mine, so isQueued already answers true for it there.
    m_projectilesToRemove.add(p);
    if (p->type() == QBProjectile::Mine) {
        m_level.onMineExploded();
    }
}

// A live ship is reported to the level before it is queued; one already destroyed is only queued.
// Later contacts of the same ship stop at the queue check.
void QBLevelField::onEnemyReachesWall(QBEnemy* enemy) {
    if (!enemy || isQueued(enemy)) {
        return;
    }
    if (!enemy->isDestroyed()) {
        m_level.onEnemyBeginDestroy(enemy);
    }
    m_enemiesToRemove.add(enemy);
}

void QBLevelField::onEnemyReachesBase(QBEnemy* enemy) {
    if (!enemy || isQueued(enemy)) {
        return;
    }
    // Queued first: the defeat that the damage may cause must already see it leaving.
    m_enemiesToRemove.add(enemy);
    // A wreck that drifts into the base does no damage.
    if (!enemy->isDestroyed()) {
        QBBase* base = m_level.base();
        base->setDamage(enemy->baseDamage());
        base->showDamageFromEnemy(enemy);
        m_level.onEnemyBeginDestroy(enemy);
    }
}

// ------------------------------------------------------------------------------- ships

void QBLevelField::addEnemy(int type, float speedUnit, int levelScale, float laneTop,
                            float laneBottom) {
    // Drawn before the ship is made, so this number is used up even when create returns null.
    const int r = eng::Random::next();
    QBEnemy* e = QBEnemy::create(type, speedUnit);
    if (!e) {
        return;
    }
    e->joinBattle(m_battle);
    const float scale = static_cast<float>(levelScale);
    e->setScale(scale);
    const float h = laneTop - laneBottom;
    // One of ten heights in the ship's band. With a lane from 100 to 300, a band of 0.2 to 0.8 and
    // a last digit of 7, y is 100 + 40 + 0.7 * 0.6 * 200 = 224. The digit stops at 9, so the top
    // of the band is not reached.
    const float y = laneBottom + h * e->spawnMin() +
                    static_cast<float>(r % 10) / 10.f * (e->spawnMax() - e->spawnMin()) * h;
    // Half a ship beyond the right edge: on an 800 wide screen, a ship 40 wide at scale 2 starts
    // at 840, its left side at 800.
    const float x = eng::Director::instance().visibleSize().width + e->getWidth() * scale / 2.f;
    e->setPosition(x, y);
    m_actorsNode->addChild(e);
    m_enemies.emplace_back(e);

    b2Body* body = m_world->createBox(b2_dynamicBody, {x, y},
                                      {e->getWidth() * scale / 2.f, e->getHeight() * scale / 2.f},
                                      QBLevelWorld::Enemy, e);
    e->setBody(body);
    // One push to the left sets the ship moving; Box2D divides it by the body's mass to get the
    // change of velocity.
    body->ApplyLinearImpulseToCenter({-e->speed() * QBLevelWorld::P_2_M, 0.f}, true);
}

void QBLevelField::queueEnemy(QBEnemy* enemy) {
    m_enemiesToRemove.add(enemy);
}

void QBLevelField::forgetTarget(QBEnemy* e) {
    for (size_t i = 0; i < m_turrets.size(); ++i) {
        QBTurret* t = m_turrets[i];
        // Must come before the new choice, or the turret could pick the same ship again.
        t->removePotentialTarget(e);
        if (t->target() == e) {
            t->selectPotentialTarget();
        }
    }
    for (const eng::RefPtr<QBProjectile>& p : m_homingProjectiles) {
        if (p->getTarget() == e) {
            p->setTarget(nullptr);
        }
    }
}

// ------------------------------------------------------------------------------- shots

void QBLevelField::launchProjectile(QBProjectile* p, eng::Vec2 position, float angleRadians) {
    p->joinBattle(m_battle);
    p->setPosition(position);
    m_actorsNode->addChild(p);
    const eng::Size size = p->contentSize();
    b2Body* body = m_world->createBox(
        b2_dynamicBody, position, {size.width * p->scaleX() / 2.f, size.height * p->scaleY() / 2.f},
        QBLevelWorld::Projectile, p, angleRadians);
    p->setBody(body);
}

void QBLevelField::fire(QBTurret* turret, QBTurretCannon* cannon, float speedUnit, int levelScale) {
    QBProjectile* p = cannon->createProjectile(speedUnit);
    if (!p) {
        return;
    }
    p->setScale(static_cast<float>(levelScale));
    if (p->isHoming()) {
        p->setTarget(turret->target());
    }
    const float batteryRotation = turret->battery()->rotation();
    // Negated to match syncNodesWithBodies: battery 30 and cannon 5 give about -0.61 radians,
    // which comes back as a node rotation of 35. Homing shots start unturned.
    const float angle = p->isHoming() ? 0.f : -(batteryRotation + cannon->rotation()) / kRadToDeg;
    launchProjectile(p, cannon->getProjStartPos(), angle);
    if (p->isHoming()) {
        m_homingProjectiles.emplace_back(p);
    } else {
        // Battery rotation 0 means straight up: beta is -90 degrees and the direction (0, 1). At
        // 90 it is (1, 0), to the right. The cannon's own rotation turns the shot's body, not its
        // path.
        const float beta = (batteryRotation - 90.f) / kRadToDeg;
        const float impulse = p->speed() * QBLevelWorld::P_2_M;
        p->body()->ApplyLinearImpulseToCenter({std::cos(beta) * impulse, std::sin(-beta) * impulse},
                                              true);
    }
    if (p->type() == QBProjectile::Rocket) {
        p->startSmokeTracing();
    }
    // The world x is only meaningful now that launchProjectile has placed the shot in its layer.
    QBSoundManager::instance()->playProjectileEffect(p->type(), turret->level(),
                                                     p->convertToWorldSpace({0, 0}).x);
}

void QBLevelField::removeProjectile(QBProjectile* projectile) {
    m_projectilesToRemove.add(projectile);
}

void QBLevelField::selfDestructRocket(QBProjectile* p) {
    const int ls = m_level.levelScale();
    // Half the level's scale in whole steps, but not below 1: scales 1, 2 and 3 give 1, and 4
    // gives 2.
    const float scale = ls < 2 ? static_cast<float>(ls) : static_cast<float>(ls / 2);
    m_level.showExplosion(p->position(), scale);
    removeProjectile(p);
}

void QBLevelField::addRocketTrace(eng::Node* trace) {
    m_actorsNode->addChild(trace);
}

void QBLevelField::removeRocketTrace(eng::Node* trace) {
    trace->stopAllActions();
    m_actorsNode->removeChild(trace, true);
}

// Walks the bodies because only homing shots have a list of their own. Shots queued but not yet
// flushed are included, and the raw pointers hold no reference.
std::vector<QBProjectile*> QBLevelField::projectiles() {
    std::vector<QBProjectile*> out;
    for (b2Body* body = m_world->world().GetBodyList(); body; body = body->GetNext()) {
        const b2Fixture* f = body->GetFixtureList();
        if (f && QBLevelWorld::categoryOf(f) == QBLevelWorld::Projectile) {
            if (auto* p = static_cast<QBProjectile*>(QBLevelWorld::nodeOf(body))) {
                out.push_back(p);
            }
        }
    }
    return out;
}

// ------------------------------------------------------------------------------- turrets

void QBLevelField::addTurret(QBTurret* t, QBTurretSlot* slot, float rangeWidth, int levelScale) {
    // The slot and the turret are linked both ways, and the position is set before the sensor is
    // made, since the sensor is centred on it.
    t->joinBattle(m_battle);
    slot->put(t);
    t->setSlot(slot);
    t->setScale(static_cast<float>(levelScale));
    t->setPosition(slot->position());
    m_turretsNode->addChild(t);
    m_turrets.emplace_back(t);
    createTurretRangeSensor(t, rangeWidth);
}

void QBLevelField::createTurretRangeSensor(QBTurret* t, float rangeWidth) {
    const float halfWidth = rangeWidth * 0.5f;
    // Half the box is a full screen height, so only horizontal distance counts: with a range of
    // 300, a turret at x 400 covers 250 to 550.
    const float halfHeight = eng::Director::instance().visibleSize().height;
    t->setRangeBody(m_world->createBox(b2_staticBody, t->position(), {halfWidth, halfHeight},
                                       QBLevelWorld::TurretRange, t),
                    rangeWidth);
}

void QBLevelField::setTurretsTouchEnabled(bool enabled) {
    for (const eng::RefPtr<QBTurret>& t : m_turrets) {
        t->setTouchEnabled(enabled);
    }
}

QBTurret* QBLevelField::turretAt(eng::Vec2 at, float floorY) const {
    for (const eng::RefPtr<QBTurret>& t : m_turrets) {
        const float halfWidth = t->getWidth() * t->scaleX() / 2.f;
        const eng::Vec2 p = t->position();
        // The edges themselves do not count: a turret 60 wide at x 200 answers between 170 and
        // 230, not at 170. Where two overlap, the earlier in the list wins.
        if (at.x > p.x - halfWidth && at.x < p.x + halfWidth && at.y > floorY &&
            at.y < p.y + t->getHeight() * t->scaleY()) {
            return t.get();
        }
    }
    return nullptr;
}

void QBLevelField::checkUpgrades(const QBLevelInfo& info) {
    for (size_t i = 0; i < m_turrets.size(); ++i) {
        m_turrets[i]->checkShowUpgradeAvailable(info.maxTurretLevel(m_turrets[i]->type()));
    }
}

void QBLevelField::createWalls(int levelScale) {
    // On short screens a wall 0.3 H above the top edge would overlap the highest meteors a
    // strike launches and swallow part of every strike.
    const eng::Size v = eng::Director::instance().visibleSize();
    m_world->createWalls(v, QBMeteorStrike::highestTop(v.height, levelScale));
}
