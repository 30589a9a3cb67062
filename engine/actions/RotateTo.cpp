#include "engine/actions/RotateTo.h"

#include <cmath>

#include "engine/actions/Tween.h"
#include "engine/scene/Node.h"

namespace eng {

RotateTo* RotateTo::create(float seconds, float degrees) {
    return makeAutoreleased<RotateTo>(double(seconds), degrees);
}

bool RotateTo::init(double seconds, float degrees) {
    m_end = degrees;
    return initWithDuration(seconds);
}

void RotateTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // Start from the turn of the current angle that lies within half a turn of the end.
    float difference = std::fmod(m_end - target->rotation(), 360.f);
    if (difference > 180.f) {
        difference -= 360.f;
    } else if (difference < -180.f) {
        difference += 360.f;
    }
    m_start = m_end - difference;
}

void RotateTo::update(float t) {
    if (m_target) {
        m_target->setRotation(tween::lerp(m_start, m_end, t));
    }
}

RotateTo* RotateTo::clone() const {
    return makeAutoreleased<RotateTo>(m_duration, m_end);
}

}  // namespace eng
