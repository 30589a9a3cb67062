#include "game/battle/QBProjectile.h"

#include <algorithm>
#include <cmath>

#include "engine/actions/Animate.h"
#include "engine/actions/RepeatForever.h"
#include "engine/base/Random.h"
#include "engine/render/Animation.h"
#include "engine/scene/Director.h"
#include "game/battle/QBBattleContext.h"
#include "game/battle/QBEnemy.h"
#include "game/battle/QBLevelField.h"
#include "game/battle/QBLevelWorld.h"
#include "game/battle/QBSmokePuff.h"

namespace {
constexpr float kFrameTime = 0.1f;
constexpr float kPi = 3.14159265358979f;
// While launching a homing projectile rises this fraction of its speed each sixtieth of a second.
constexpr float kLaunchLift = 1.f / 250.f;
// Each sixtieth of a second the nose turns this fraction of the way towards the aim.
constexpr float kTurnFraction = 0.1f;
// Without a target the push along the nose is this fraction of the guided one.
constexpr float kLostPush = 0.5f;
const char* const kSelfDestructKey = "selfDestruct";
const char* const kSmokeKey = "smoke";
}  // namespace

QBProjectile* QBProjectile::create(const Def& def) {
    return eng::makeAutoreleased<QBProjectile>(def);
}

QBProjectile::~QBProjectile() = default;

bool QBProjectile::init(const Def& def) {
    m_type = def.type;
    m_damage = def.damage;
    m_speed = def.speed * def.speedUnit;
    m_image = def.image;
    m_homing = def.homing;
    if (!eng::Sprite::init(def.image)) {
        return false;
    }
    // The image holds two frames side by side: show the left one and flip between them.
    eng::Texture* tex = texture();
    tex->setAliasTexParameters();
    const float half = tex->pixelSize().width / 2.f;
    const float height = tex->pixelSize().height;
    setTextureRect({0.f, 0.f, half, height});
    eng::Animation* loop =
        eng::Animation::create({eng::SpriteFrame::create(tex, {0.f, 0.f, half, height}),
                                eng::SpriteFrame::create(tex, {half, 0.f, half, height})},
                               kFrameTime);
    runAction(eng::RepeatForever::create(eng::Animate::create(loop)));
    return true;
}

void QBProjectile::setTarget(QBEnemy* target) {
    m_target = target;
}

int QBProjectile::launchSteps(int ticks) {
    const int used = std::clamp(ticks, 0, m_launchStepsLeft);
    m_launchStepsLeft -= used;
    return used;
}

void QBProjectile::selfDestruct() {
    if (m_selfDestructArmed) {
        return;
    }
    m_selfDestructArmed = true;
    const float visibleHeight = eng::Director::instance().visibleSize().height;
    m_selfDestructHeight = visibleHeight * (0.5f + 0.03f * (eng::Random::next() % 10));
    schedule([this](float) { checkSelfDestructHeight(); }, 0.f, kSelfDestructKey);
}

void QBProjectile::checkSelfDestructHeight() {
    if (position().y < m_selfDestructHeight) {
        return;
    }
    unschedule(kSelfDestructKey);
    if (m_battle) {
        m_battle->field.selfDestructRocket(this);
    }
}

void QBProjectile::steer(int ticks) {
    if (!m_body) {
        return;
    }
    const float push = m_speed * QBLevelWorld::P_2_M;
    const b2Vec2 at = m_body->GetPosition();
    QBEnemy* target = m_target.get();
    if (!target) {
        const float heading = m_body->GetAngle() + kPi / 2.f;
        m_body->ApplyForceToCenter(
            {kLostPush * push * std::cos(heading), kLostPush * push * std::sin(heading)}, true);
        selfDestruct();
    } else if (!target->body()) {
        if (m_battle) {
            m_battle->field.removeProjectile(this);
        }
    } else if (const int climb = launchSteps(ticks)) {
        const float rise = m_speed * kLaunchLift * QBLevelWorld::P_2_M * static_cast<float>(climb);
        m_body->SetTransform({at.x, at.y + rise}, 0.f);
    } else {
        // One second of the ship's flight ahead of it.
        const b2Vec2 t = target->body()->GetPosition();
        const b2Vec2 aim{t.x - target->speed() * QBLevelWorld::P_2_M, t.y};
        float a = std::atan2(aim.y - at.y, aim.x - at.x);
        if (a < 0.f) {
            a += 2.f * kPi;
        }
        // The force pushes over the whole frame's step; the nose turns its fraction once per
        // sixtieth, compounded.
        m_body->ApplyForceToCenter({std::cos(a) * push, std::sin(a) * push}, true);
        const float theta = m_body->GetAngle();
        const float turn = 1.f - std::pow(1.f - kTurnFraction, static_cast<float>(ticks));
        m_body->SetTransform(at, theta + ((a - kPi / 2.f) - theta) * turn);
    }
}

void QBProjectile::startSmokeTracing() {
    m_puffsLeft = kSmokePuffs;
    addTrace();
    schedule([this](float) { addTrace(); }, kSmokeInterval, kSmokeKey);
}

void QBProjectile::addTrace() {
    if (m_puffsLeft <= 0) {
        return;
    }
    if (--m_puffsLeft == 0) {
        unschedule(kSmokeKey);
    }
    QBSmokePuff* puff = QBSmokePuff::create(eng::Random::next() % QBSmokePuff::kFrames);
    if (!m_battle || !puff) {
        return;
    }
    puff->setPosition(position());
    puff->joinBattle(*m_battle);
    m_battle->field.addRocketTrace(puff);
    puff->start();
}
