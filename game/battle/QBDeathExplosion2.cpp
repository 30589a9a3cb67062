/*
 * Plays frames 5 to 9 of the series begun by QBDeathExplosion1, under the same name prefix but
 * with its own prototype.
 */
#include "game/battle/QBDeathExplosion2.h"

namespace {
constexpr int kFrames[] = {5, 6, 7, 8, 9};
}  // namespace

eng::RefPtr<eng::Animation> QBDeathExplosion2::m_animPrototype;

eng::Animation* QBDeathExplosion2::animPrototype() {
    return sharedAnimation(m_animPrototype, kFrames, "explosions/exp_2_");
}

QBDeathExplosion2* QBDeathExplosion2::create() {
    return eng::makeAutoreleased<QBDeathExplosion2>(animPrototype());
}
