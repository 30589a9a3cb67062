/*
 * Holds a turret's cannons and plays a whole salvo, reload included, as one sequence of actions on
 * itself. Each shot calls back into cannon_OnFire, which plays the animations and hands the shot
 * to the level; two more callbacks tell the turret when the reload starts and ends. Timed turns
 * run on the same node under their own tag, so they can be stopped without cutting the salvo.
 */
#include "game/battle/QBTurretBattery.h"

#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/RotateTo.h"
#include "engine/actions/Sequence.h"
#include "game/battle/QBBattleClock.h"
#include "game/battle/QBBattleContext.h"
#include "game/battle/QBLevel.h"
#include "game/battle/QBTurret.h"
#include "game/catalog/QBTurretsDB.h"

namespace {

constexpr int kTurnTag = 1;

}  // namespace

QBTurretBattery* QBTurretBattery::create(QBTurret* turret, int type, int level,
                                         float turretHeight) {
    return eng::makeAutoreleased<QBTurretBattery>(turret, type, level, turretHeight);
}

bool QBTurretBattery::init(QBTurret* turret, int type, int level, float turretHeight) {
    if (!QBTurretsDB::isValid(type, level)) {
        return false;
    }
    const QBTurretTypeInfo& row = QBTurretsDB::instance()->getTurretInfo(type, level);
    m_turret = turret;
    m_reloadTime = row.reloadTime;
    m_turnStep = row.turnStep;
    m_range = row.range;
    // One height serves all the cannons, a share of the turret's full height; only x and rotation
    // differ by cannon.
    const float y = turretHeight * QBTurretsDB::cannonLift(type, level);
    for (int i = 0; i < row.cannons; ++i) {
        QBTurretCannon* cannon = QBTurretCannon::create(type, level);
        if (!cannon) {
            // A single cannon that cannot be made fails the whole battery.
            return false;
        }
        cannon->setTurret(turret);
        cannon->setPosition(row.cannonPositionX(i), y);
        cannon->setRotation(row.cannonRotationAt(i));
        addChild(cannon);
        m_cannons.emplace_back(cannon);
    }
    return true;
}

void QBTurretBattery::openFire() {
    // Ends a timed turn as well as any earlier salvo.
    stopAllActions();
    std::vector<eng::FiniteTimeAction*> steps;
    // Cannons fire one after another, the first shot at once. Two cannons of two shots give shot,
    // shot delay, shot, cannon pause, shot, shot delay, shot.
    for (size_t i = 0; i < m_cannons.size(); ++i) {
        QBTurretCannon* cannon = m_cannons[i];
        if (i > 0) {
            steps.push_back(eng::DelayTime::create(kCannonPause));
        }
        for (int shot = 0; shot < cannon->shots(); ++shot) {
            if (shot > 0) {
                steps.push_back(eng::DelayTime::create(cannon->shotDelay()));
            }
            steps.push_back(eng::CallFunc::create([this, cannon] { cannon_OnFire(cannon); }));
        }
    }
    steps.push_back(eng::CallFunc::create([this] { m_turret->battery_OnStartReload(); }));
    // The reload time counts from the last shot, not from the start of the salvo.
    steps.push_back(eng::DelayTime::create(m_reloadTime));
    steps.push_back(eng::CallFunc::create([this] { m_turret->battery_OnCompleteReload(); }));
    runAction(eng::Sequence::create(steps));
}

void QBTurretBattery::cannon_OnFire(QBTurretCannon* cannon) {
    if (m_turret->type() != TurretRocket) {
        cannon->playShotAnimation();
    }
    m_turret->playHeadShotAnimation();
    // Before the turret has joined a battle, a shot plays its animations but launches nothing.
    if (const QBBattleContext* battle = m_turret->battle()) {
        battle->level.addProjectile(m_turret, cannon);
    }
}

void QBTurretBattery::turnTo(float degrees, float seconds) {
    // A turn still under way would pull the rotation towards its old angle, so it is dropped
    // first.
    stopTurning();
    eng::Action* turn = eng::RotateTo::create(seconds, degrees);
    turn->setTag(kTurnTag);
    runAction(turn);
}

void QBTurretBattery::stopTurning() {
    stopActionByTag(kTurnTag);
}
