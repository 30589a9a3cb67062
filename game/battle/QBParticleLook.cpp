/*
 * Copies a row of spark settings into an emitter and adds the texture and fixed choices that the
 * rows do not carry.
 */
#include "game/battle/QBParticleLook.h"

#include "engine/render/TextureCache.h"

void QBParticleLook::applyTo(eng::ParticleSystem& system) const {
    system.setDuration(duration);
    system.setEmissionRate(emissionRate);
    system.setGravity(gravity);
    system.setSpeed(speed, speedVar);
    system.setAngle(angle, angleVar);
    system.setPosVar(posVar);
    system.setLife(life, lifeVar);
    system.setStartSize(startSize, startSizeVar);
    system.setEndSize(eng::ParticleSystem::kStartSizeEqualToEndSize);
    system.setStartColor(startColor, startColorVar);
    system.setEndColor(endColor, endColorVar);
    system.setBlendAdditive(false);
    // If the picture cannot be loaded the emitter keeps whatever texture it had, and the caller is
    // not told.
    if (eng::Texture* texture = eng::TextureCache::instance().addImage(kTexture)) {
        texture->setAliasTexParameters();
        system.setTexture(texture);
    }
}
