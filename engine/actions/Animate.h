#pragma once
// Flips a sprite through an animation's frames. Frame k of a loop appears exactly when
// k x delay seconds of that loop have passed (within the engine's time tolerance), and the last
// frame stays when the action ends, unless the animation restores the original picture. On a
// node that is not a sprite it only takes its time.

#include "engine/actions/ActionInterval.h"
#include "engine/render/Animation.h"

namespace eng {

class Sprite;

class Animate : public ActionInterval {
public:
    static Animate* create(Animation* animation);
    bool init(Animation* animation);

    void startWithTarget(Node* target) override;
    void stop() override;
    void advanceTo(double time) override;
    void update(float t) override;
    Animate* clone() const override;
    // The frames in reverse order.
    Animate* reverse() const override;

    Animation* animation() const { return m_animation.get(); }
    // Index of the frame shown now, -1 before the first.
    int currentFrameIndex() const { return m_shown; }

private:
    size_t frameIndexAt(double time) const;

    RefPtr<Animation> m_animation;
    RefPtr<SpriteFrame> m_original;
    Sprite* m_sprite = nullptr;
    int m_shown = -1;
};

}  // namespace eng
