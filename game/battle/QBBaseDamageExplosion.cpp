/*
 * Builds the explosion from frames 1 to 9 of its image series, with one static prototype that each
 * create call passes on.
 */
#include "game/battle/QBBaseDamageExplosion.h"

namespace {
constexpr int kFrames[] = {1, 2, 3, 4, 5, 6, 7, 8, 9};
}  // namespace

eng::RefPtr<eng::Animation> QBBaseDamageExplosion::m_animPrototype;

eng::Animation* QBBaseDamageExplosion::animPrototype() {
    return sharedAnimation(m_animPrototype, kFrames, "explosions/exp_");
}

QBBaseDamageExplosion* QBBaseDamageExplosion::create() {
    return eng::makeAutoreleased<QBBaseDamageExplosion>(animPrototype());
}
