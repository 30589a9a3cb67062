#pragma once
// The fountain of white sparks of a turret upgrade: thrown upwards for two seconds, falling
// back and fading. The turret adds it at its origin and takes it away itself once it has risen
// again; the effect does not remove itself.

#include "engine/base/Ref.h"
#include "engine/particles/ParticleSystem.h"
#include "game/battle/QBParticleLook.h"

class QBParticleSparks : public eng::ParticleSystem {
public:
    // Room an upgrade asks for.
    static constexpr unsigned kUpgradeParticles = 100;
    static const QBParticleLook kLook;

    static QBParticleSparks* createWithTotalParticles(unsigned totalParticles);
    using eng::ParticleSystem::init;
    bool init(unsigned totalParticles);

protected:
    QBParticleSparks() = default;
    template <typename T, typename... Args>
    friend T* eng::makeAutoreleased(Args&&... args);
};
