/*
 * Makes an autoreleased particle burst, applying one fixed look once the base class has
 * initialised.
 */
#include "game/battle/QBParticleExplosion.h"

// Emitting 20 a second for 0.3 s gives about 6 particles; 90 degrees give or take 180 sends them
// in every direction, fading to zero alpha over 1.5 s.
const QBParticleLook QBParticleExplosion::kLook{
    .duration = 0.3f,
    .emissionRate = 20.f,
    .gravity = {0.f, -500.f},
    .speed = 200.f,
    .speedVar = 0.f,
    .angle = 90.f,
    .angleVar = 180.f,
    .posVar = {0.f, 0.f},
    .life = 1.5f,
    .lifeVar = 0.f,
    .startSize = 5.f,
    .startSizeVar = 0.f,
    .startColor = {1.f, 0.4f, 0.1f, 1.f},
    .startColorVar = {0.f, 0.f, 0.f, 0.f},
    .endColor = {0.2f, 0.3f, 0.5f, 0.f},
    .endColorVar = {0.f, 0.f, 0.f, 0.f},
};

QBParticleExplosion* QBParticleExplosion::create() {
    return eng::makeAutoreleased<QBParticleExplosion>();
}

bool QBParticleExplosion::init() {
    if (!ParticleSystem::init(kTotalParticles)) {
        return false;
    }
    kLook.applyTo(*this);
    return true;
}
