#pragma once
// The settings of one of the battle's small spark effects, as a table row: everything a
// gravity-mode emitter needs besides its capacity. Both spark effects share the rest of their
// look: the "pixel.png" square, normal blending, constant size, no radial or tangential pull.

#include "engine/base/Geometry.h"
#include "engine/particles/ParticleSystem.h"

struct QBParticleLook {
    static constexpr const char* kTexture = "pixel.png";

    float duration;
    float emissionRate;
    eng::Vec2 gravity;
    float speed, speedVar;
    float angle, angleVar;  // degrees counter-clockwise, 90 straight up
    eng::Vec2 posVar;
    float life, lifeVar;
    float startSize, startSizeVar;
    eng::Color4F startColor, startColorVar;
    eng::Color4F endColor, endColorVar;

    // Gives `system` this look.
    void applyTo(eng::ParticleSystem& system) const;
};
