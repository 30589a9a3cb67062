/*
 * Turns elapsed time into a frame index and sets that frame on the target sprite. Starting shows a
 * frame at once, and later advances touch the sprite just when the index changes. On a target that
 * is not a Sprite, the time runs but nothing is shown.
 */
#include "engine/actions/Animate.h"

#include <cmath>
#include <vector>

#include "engine/render/Sprite.h"

namespace eng {

Animate* Animate::create(Animation* animation) {
    return makeAutoreleased<Animate>(animation);
}

bool Animate::init(Animation* animation) {
    if (!animation) {
        return false;
    }
    m_animation = animation;
    return initWithDuration(animation->durationPerLoop() * animation->loops());
}

void Animate::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_sprite = dynamic_cast<Sprite*>(target);
    // No index equals -1, so the first advance sets a frame whatever the sprite showed before.
    m_shown = -1;
    m_original =
        (m_sprite && m_animation->restoreOriginalFrame()) ? m_sprite->spriteFrame() : nullptr;
    advanceTo(0);
}

void Animate::stop() {
    // Runs both when the action finishes and when it is removed early, so the original frame comes
    // back in either case.
    if (m_sprite && m_original) {
        m_sprite->setSpriteFrame(m_original.get());
    }
    m_original.reset();
    m_sprite = nullptr;
    ActionInterval::stop();
}

size_t Animate::frameIndexAt(double time) const {
    const size_t count = m_animation->frames().size();
    const double delay = m_animation->delayPerUnit();
    if (delay <= 0 || time >= m_duration - kTimeEpsilon) {
        return count - 1;  // the end of the last loop shows the last frame
    }
    const auto unit = static_cast<size_t>(std::floor((time + kTimeEpsilon) / delay));
    return unit % count;
}

void Animate::advanceTo(double time) {
    if (!m_sprite || m_animation->frames().empty()) {
        return;
    }
    const size_t index = frameIndexAt(time);
    if (static_cast<int>(index) != m_shown) {
        m_shown = static_cast<int>(index);
        m_sprite->setSpriteFrame(m_animation->frames()[index].get());
    }
}

void Animate::update(float t) {
    advanceTo(static_cast<double>(t) * m_duration);
}

Animate* Animate::clone() const {
    return create(m_animation.get());
}

Animate* Animate::reverse() const {
    std::vector<SpriteFrame*> frames;
    for (auto it = m_animation->frames().rbegin(); it != m_animation->frames().rend(); ++it) {
        frames.push_back(it->get());
    }
    Animation* reversed =
        Animation::create(frames, m_animation->delayPerUnit(), m_animation->loops());
    // Set separately because create() is given just the frames, delay and loop count.
    reversed->setRestoreOriginalFrame(m_animation->restoreOriginalFrame());
    return create(reversed);
}

}  // namespace eng
