#pragma once
// The big explosion of a ship hitting the base, and of meteor and mine hits: nine frames
// ("explosions/exp_1.png" to "exp_9.png"), 0.1 s each, played once with its sound; then the
// explosion removes itself.

#include "engine/render/Sprite.h"
#include "game/app/QBSoundManager.h"

class QBBaseDamageExplosion : public eng::Sprite {
public:
    static QBBaseDamageExplosion* create();
    void play(QBSoundManager::SoundType sound);

protected:
    QBBaseDamageExplosion() = default;
    template <typename T, typename... Args>
    friend T* eng::makeAutoreleased(Args&&... args);
};
