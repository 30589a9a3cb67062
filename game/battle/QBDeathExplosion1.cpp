/*
 * Plays frames 1 to 4 of the image series that QBDeathExplosion2 continues from frame 5, sharing
 * one static prototype between instances.
 */
#include "game/battle/QBDeathExplosion1.h"

namespace {
constexpr int kFrames[] = {1, 2, 3, 4};
}  // namespace

eng::RefPtr<eng::Animation> QBDeathExplosion1::m_animPrototype;

eng::Animation* QBDeathExplosion1::animPrototype() {
    return sharedAnimation(m_animPrototype, kFrames, "explosions/exp_2_");
}

QBDeathExplosion1* QBDeathExplosion1::create() {
    return eng::makeAutoreleased<QBDeathExplosion1>(animPrototype());
}
