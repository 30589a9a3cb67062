/*
 * Runs a sprite through a shared list of frames once and then detaches it from its parent. The
 * list is built on the first request for its slot and reused by later explosions; init() keeps a
 * reference to it, and play() queues its frames with hide() behind them. So init() comes before
 * play(), and the explosion must already stand in its place in the scene, because play() takes the
 * sound's position from there.
 */
#include "game/battle/QBExplosion.h"

#include <string>

#include "engine/actions/Animate.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/Sequence.h"
#include "game/battle/QBParticleExplosion.h"
#include "game/ui/QBUiArt.h"

namespace {
constexpr float kFrameTime = 0.1f;
}  // namespace

void QBExplosion::fillPrototype(std::span<const int> numbers, eng::Animation* animation,
                                const char* prefix) {
    for (int n : numbers) {
        animation->addSpriteFrameWithFile(std::string(prefix) + std::to_string(n) + ".png");
    }
}

eng::Animation* QBExplosion::sharedAnimation(eng::RefPtr<eng::Animation>& slot,
                                             std::span<const int> numbers, const char* prefix) {
    if (!slot) {
        eng::Animation* animation = eng::Animation::create();
        fillPrototype(numbers, animation, prefix);
        animation->setDelayPerUnit(kFrameTime);
        // Filtering is set once here, while the slot is filled; a frame without a texture is
        // skipped.
        for (const eng::RefPtr<eng::SpriteFrame>& frame : animation->frames()) {
            if (frame->texture()) {
                frame->texture()->setAliasTexParameters();
            }
        }
        slot = animation;
    }
    return slot.get();
}

bool QBExplosion::init(eng::Animation* animation) {
    m_animation = animation;
    const bool hasFrames = animation && !animation->frames().empty();
    // With a null or empty animation the explosion still initialises, as a sprite without a
    // picture.
    if (!(hasFrames ? eng::Sprite::init(animation->frames().front().get()) : eng::Sprite::init())) {
        return false;
    }
    QBUiArt::makeCrisp(this);
    return true;
}

void QBExplosion::play(QBSoundManager::SoundType sound) {
    eng::FiniteTimeAction* show = eng::Animate::create(m_animation.get());
    runAction(eng::Sequence::make(show, eng::CallFunc::create([this] { hide(); })));
    const eng::Size size = contentSize();
    const eng::Vec2 centre = convertToWorldSpace({size.width / 2, size.height / 2});
    QBSoundManager::instance()->playExplosionEffect(sound, centre.x);
    if (sound == QBSoundManager::SoundSmallExplosion) {
        // A child, so the sparks go when the explosion does.
        if (QBParticleExplosion* sparks = QBParticleExplosion::create()) {
            addChild(sparks);
        }
    }
}

void QBExplosion::hide() {
    // The callback or the removal may drop the last other reference.
    const eng::RefPtr<QBExplosion> self(this);
    if (m_callback) {
        m_callback(this);
    }
    // The callback may already have detached this explosion, so the parent is checked again.
    if (parent()) {
        removeFromParent(true);
    }
}
