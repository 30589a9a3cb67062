#pragma once
// The burst of orange sparks thrown by a hit a ship survives: seven sparks in every direction,
// pulled down and fading to a transparent grey-blue. It does not remove itself; it lives as a
// child of the small explosion and goes with it.

#include "engine/base/Ref.h"
#include "engine/particles/ParticleSystem.h"
#include "game/battle/QBParticleLook.h"

class QBParticleExplosion : public eng::ParticleSystem {
public:
    static constexpr unsigned kTotalParticles = 7;
    static const QBParticleLook kLook;

    static QBParticleExplosion* create();
    bool init() override;

protected:
    QBParticleExplosion() = default;
    template <typename T, typename... Args>
    friend T* eng::makeAutoreleased(Args&&... args);
};
