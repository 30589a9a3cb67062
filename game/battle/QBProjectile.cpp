#include "battle/QBProjectile.h"

#include "battle/QBEnemy.h"
#include "battle/QBLevel.h"
#include "engine/actions/Animate.h"
#include "engine/actions/RepeatForever.h"
#include "engine/base/Random.h"
#include "engine/render/Animation.h"
#include "engine/scene/Director.h"

namespace {
constexpr float kFrameTime = 0.1f;
const char* const kSelfDestructKey = "selfDestruct";
}  // namespace

QBProjectile* QBProjectile::create(Type type, float damage, float speed, const std::string& image,
                                   float speedUnit, bool homing) {
    return eng::makeAutoreleased<QBProjectile>(type, damage, speed, image, speedUnit, homing);
}

QBProjectile::~QBProjectile() = default;

bool QBProjectile::init(Type type, float damage, float speed, const std::string& image,
                        float speedUnit, bool homing) {
    m_type = type;
    m_damage = damage;
    m_speed = speed * speedUnit;
    m_image = image;
    m_homing = homing;
    if (!eng::Sprite::init(image)) {
        return false;
    }
    // The image holds two frames side by side: show the left one and flip between them.
    eng::Texture* tex = texture();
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

bool QBProjectile::launchStep() {
    if (m_launchStepsLeft > 0) {
        --m_launchStepsLeft;
        return true;
    }
    return false;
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
    if (QBLevel* level = QBLevel::levelOf(this)) {
        level->selfDestructRocket(this);
    }
}
