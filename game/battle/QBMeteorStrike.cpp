/*
 * Spreads a strike's meteors over time and draws each one's look, speed, place and heading at
 * random. The launch actions call back through the level, and each call builds one projectile, has
 * the level put it on the field and then pushes its body once. The height bound uses the same
 * height formula as the launches, so the two must change together.
 */
#include "game/battle/QBMeteorStrike.h"

#include <algorithm>
#include <cmath>

#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/Sequence.h"
#include "engine/render/Texture.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "game/battle/QBBase.h"
#include "game/battle/QBLevel.h"
#include "game/battle/QBProjectile.h"
#include "game/battle/QBRandomDraw.h"

namespace {

constexpr int kImages = 5;
constexpr int kHeightSteps = 10;
constexpr int kDelaySteps = 10;
constexpr float kDelaysPerSecond = 5.f;  // launches come 0 to 1.8 s after the strike
constexpr int kCells = 20;               // columns over 0.8 of the width
constexpr int kCellSteps = 10;           // places across a column
constexpr float kSpreadWidth = 0.8f;
constexpr int kSpeedSteps = 10;
constexpr float kBaseSpeed = 0.15f;  // fractions of the speed unit
constexpr float kSpeedStepsPerUnit = 100.f;
constexpr int kAngleSteps = 40;
constexpr int kLowestAngle = 50;  // degrees below the horizontal
constexpr float kRadToDeg = 57.29578f;

std::string imageOf(int k) {
    return "asteroids/asteroid_" + std::to_string(k + 1) + ".png";
}

// A meteor starts at the g-th of ten heights between H and 1.18 H, just above the screen.
float launchHeight(float H, int g) {
    return H * (1.1f + 0.2f * g / 10.f - 0.1f);
}

}  // namespace

void QBMeteorStrike::launch() {
    QBLevel* level = &m_level;
    for (int i = 0; i < kMeteors; ++i) {
        // The level runs the action and is also what the callback captures, so the callback needs
        // no pointer to this object. Delays are multiples of 0.2 s, so several meteors can start
        // together.
        level->runAction(eng::Sequence::make(
            eng::DelayTime::create(QBRandomDraw::below(kDelaySteps) / kDelaysPerSecond),
            eng::CallFunc::create([level] { level->addMeteor(); })));
    }
}

void QBMeteorStrike::addMeteor() {
    const eng::Size v = eng::Director::instance().visibleSize();
    const std::string image = imageOf(QBRandomDraw::below(kImages));
    // Ranges from 0.15 to 0.24 of the speed unit.
    const float speed = kBaseSpeed + QBRandomDraw::below(kSpeedSteps) / kSpeedStepsPerUnit;
    QBProjectile* meteor = QBProjectile::create({.type = QBProjectile::Meteor,
                                                 .damage = kDamage,
                                                 .speed = speed,
                                                 .image = image,
                                                 .speedUnit = m_level.base()->speedUnit()});
    if (!meteor) {
        return;
    }
    // Scaled before the launch, since a body does not follow later changes of the sprite's size.
    meteor->setScale(static_cast<float>(m_level.levelScale()));
    // Each column is 0.04 of the width: cell 10 with f 0.5 gives x = 0.42 of it.
    const float step = kSpreadWidth * v.width / kCells;
    const float f = QBRandomDraw::fraction(kCellSteps);
    const int cell = QBRandomDraw::below(kCells);
    const int g = QBRandomDraw::below(kHeightSteps);
    const eng::Vec2 at{(cell + f) * step, launchHeight(v.height, g)};
    m_level.launchProjectile(meteor, at, 0.f);
    // 50 to 89 degrees, so the cosine stays positive and every meteor drifts right.
    const float a = static_cast<float>(QBRandomDraw::below(kAngleSteps) + kLowestAngle) / kRadToDeg;
    // Moving bodies weigh 1, so this impulse is the velocity in metres per second. The body must
    // exist by now, hence the launch first.
    const float impulse = meteor->speed() * QBLevel::P_2_M;
    meteor->body()->ApplyLinearImpulseToCenter({std::cos(a) * impulse, -std::sin(a) * impulse},
                                               true);
}

float QBMeteorStrike::highestTop(float visibleHeight, int levelScale) {
    float tallest = 0.f;
    for (int k = 0; k < kImages; ++k) {
        if (eng::Texture* t = eng::TextureCache::instance().addImage(imageOf(k))) {
            tallest = std::max(tallest, static_cast<float>(t->pixelsHigh()));
        }
    }
    // With a height of 1000, a tallest image of 64 and scale 2, this is 1180 + 64 = 1244.
    return launchHeight(visibleHeight, kHeightSteps - 1) + tallest * levelScale / 2.f;
}
