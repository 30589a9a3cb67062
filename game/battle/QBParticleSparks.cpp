/*
 * Builds an emitter whose capacity comes from the caller and whose look comes from one constant
 * row.
 */
#include "game/battle/QBParticleSparks.h"

// At 50 sparks a second living 1.5 seconds, about 75 are alive at once, which fits the 100 an
// upgrade asks for.
const QBParticleLook QBParticleSparks::kLook{
    .duration = 2.f,
    .emissionRate = 50.f,
    .gravity = {0.f, -300.f},
    .speed = 80.f,
    .speedVar = 80.f,
    .angle = 90.f,
    .angleVar = 90.f,
    .posVar = {5.f, 0.f},
    .life = 1.5f,
    .lifeVar = 0.f,
    .startSize = 1.f,
    .startSizeVar = 1.f,
    .startColor = {1.f, 1.f, 1.f, 1.f},
    .startColorVar = {0.1f, 0.1f, 0.1f, 0.f},
    .endColor = {0.2f, 0.3f, 0.5f, 0.f},
    .endColorVar = {0.f, 0.f, 0.f, 0.f},
};

QBParticleSparks* QBParticleSparks::createWithTotalParticles(unsigned totalParticles) {
    return eng::makeAutoreleased<QBParticleSparks>(totalParticles);
}

bool QBParticleSparks::init(unsigned totalParticles) {
    if (!ParticleSystem::init(totalParticles)) {
        return false;
    }
    kLook.applyTo(*this);
    return true;
}
