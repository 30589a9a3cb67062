/*
 * Blends a node's opacity from the value it has when the action starts to a fixed end value, so a
 * restarted action fades from wherever the node is then.
 */
#include "engine/actions/FadeTo.h"

#include "engine/actions/Tween.h"
#include "engine/scene/Node.h"

namespace eng {

FadeTo* FadeTo::create(float seconds, uint8_t opacity) {
    return makeAutoreleased<FadeTo>(double(seconds), opacity);
}

bool FadeTo::init(double seconds, uint8_t opacity) {
    m_end = opacity;
    return initWithDuration(seconds);
}

void FadeTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_start = target->opacity();
}

void FadeTo::update(float t) {
    if (m_target) {
        m_target->setOpacity(tween::lerp(m_start, m_end, t));
    }
}

FadeTo* FadeTo::clone() const {
    // The double duration is passed straight on; create would narrow it to float.
    return makeAutoreleased<FadeTo>(m_duration, m_end);
}

}  // namespace eng
