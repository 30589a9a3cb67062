#pragma once
// A frame-animated explosion: a sprite that plays its class's animation once with a sound and
// then takes itself off the screen. Each kind (QBSmallExplosion, QBDeathExplosion1,
// QBDeathExplosion2, QBBaseDamageExplosion) shares one animation among all its explosions.
//
// An optional completion callback runs when the last frame is over, before the explosion
// removes itself, so the callback may chain the next explosion while this one is still shown.

#include <functional>
#include <span>

#include "engine/base/Ref.h"
#include "engine/render/Animation.h"
#include "engine/render/Sprite.h"
#include "game/shell/QBSoundManager.h"

class QBExplosion : public eng::Sprite {
public:
    using Callback = std::function<void(QBExplosion*)>;

    // `target` is not retained: explosions live inside their target's subtree (a ship's effects
    // node), so the target outlives them.
    template <typename T>
    void addCallback(T* target, void (T::*function)(QBExplosion*)) {
        m_callback = [target, function](QBExplosion* explosion) { (target->*function)(explosion); };
    }
    bool hasCallback() const { return static_cast<bool>(m_callback); }

    // Plays the animation once, then hide(). Plays the explosion sound of `sound` (none for
    // SoundNone); a small explosion (SoundSmallExplosion) also throws a burst of sparks.
    void play(QBSoundManager::SoundType sound);
    // The end of the animation: the callback, then removal from the parent.
    void hide();

    eng::Animation* animation() const { return m_animation.get(); }

    // Adds, for each number in order, the whole image prefix + number + ".png" as a frame.
    static void fillPrototype(std::span<const int> numbers, eng::Animation* animation,
                              const char* prefix);

protected:
    QBExplosion() = default;
    template <typename T, typename... Args>
    friend T* eng::makeAutoreleased(Args&&... args);

    using eng::Sprite::init;
    // Shows the animation's first frame, pixel-art filtered.
    bool init(eng::Animation* animation);

    // The kind's shared animation in `slot`, built on first use: the frames `numbers` of
    // `prefix`, 0.1 s each, one loop.
    static eng::Animation* sharedAnimation(eng::RefPtr<eng::Animation>& slot,
                                           std::span<const int> numbers, const char* prefix);

private:
    eng::RefPtr<eng::Animation> m_animation;
    Callback m_callback;
};
