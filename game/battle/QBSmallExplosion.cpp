/*
 * Plays a fixed, non-contiguous choice of numbered explosion frames, handing one shared animation
 * to each flash it creates.
 */
#include "game/battle/QBSmallExplosion.h"

namespace {
constexpr int kFrames[] = {1, 3, 4, 8, 9};
}  // namespace

eng::RefPtr<eng::Animation> QBSmallExplosion::m_animPrototype;

eng::Animation* QBSmallExplosion::animPrototype() {
    return sharedAnimation(m_animPrototype, kFrames, "explosions/exp_2_");
}

QBSmallExplosion* QBSmallExplosion::create() {
    return eng::makeAutoreleased<QBSmallExplosion>(animPrototype());
}
