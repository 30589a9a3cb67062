/*
 * Saves the node's visibility at the start, toggles it according to the fraction of time passed,
 * and writes the saved value back both at the end of the run and on a stop.
 */
#include "engine/actions/Blink.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Node.h"

namespace eng {

Blink* Blink::create(float seconds, unsigned times) {
    return makeAutoreleased<Blink>(double(seconds), times);
}

bool Blink::init(double seconds, unsigned times) {
    // At least one blink, since update divides by this count.
    m_times = std::max(1u, times);
    return initWithDuration(seconds);
}

void Blink::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_originalVisible = target->isVisible();
}

void Blink::update(float t) {
    if (!m_target) {
        return;
    }
    if (t >= 1.f) {
        m_target->setVisible(m_originalVisible);
        return;
    }
    // Each of the `times` slices is hidden for its first half and shown for the second.
    const float slice = 1.f / float(m_times);
    // With 2 times a slice is 0.5: t = 0.1 leaves 0.1, hidden; t = 0.8 leaves 0.3, above 0.25,
    // shown.
    m_target->setVisible(std::fmod(t, slice) > slice * 0.5f);
}

void Blink::stop() {
    if (m_target) {
        m_target->setVisible(m_originalVisible);
    }
    ActionInterval::stop();
}

Blink* Blink::clone() const {
    return makeAutoreleased<Blink>(m_duration, m_times);
}

}  // namespace eng
