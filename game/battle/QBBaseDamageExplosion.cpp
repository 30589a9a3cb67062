#include "game/battle/QBBaseDamageExplosion.h"

#include <string>

#include "engine/actions/Animate.h"
#include "engine/actions/RemoveSelf.h"
#include "engine/actions/Sequence.h"
#include "engine/render/Animation.h"

namespace {

constexpr int kFrames = 9;
constexpr float kFrameTime = 0.1f;

std::string frameName(int n) {
    return "explosions/exp_" + std::to_string(n) + ".png";
}

// Shared by every explosion of this kind, built by the first one.
eng::Animation* animation() {
    static eng::RefPtr<eng::Animation> shared;
    if (!shared) {
        shared = eng::Animation::create();
        for (int n = 1; n <= kFrames; ++n) {
            shared->addSpriteFrameWithFile(frameName(n));
        }
        shared->setDelayPerUnit(kFrameTime);
    }
    return shared.get();
}

}  // namespace

QBBaseDamageExplosion* QBBaseDamageExplosion::create() {
    return eng::makeAutoreleased<QBBaseDamageExplosion>(frameName(1));
}

void QBBaseDamageExplosion::play(QBSoundManager::SoundType sound) {
    runAction(eng::Sequence::make(eng::Animate::create(animation()), eng::RemoveSelf::create()));
    QBSoundManager::instance()->playExplosionEffect(sound);
}
