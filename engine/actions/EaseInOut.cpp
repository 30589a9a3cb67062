/*
 * Bends the time of an inner action with a power curve whose two halves meet at 0.5.
 */
#include "engine/actions/EaseInOut.h"

#include <cmath>

namespace eng {

EaseInOut* EaseInOut::create(FiniteTimeAction* action, float rate) {
    return makeAutoreleased<EaseInOut>(action, rate);
}

bool EaseInOut::init(FiniteTimeAction* action, float rate) {
    m_rate = rate;
    return initWithAction(action);
}

// With rate 2, t = 0.25 gives 0.125 and t = 0.75 gives 0.875, its mirror image.
double EaseInOut::ease(double t) const {
    if (t < 0.5) {
        return 0.5 * std::pow(2.0 * t, m_rate);
    }
    return 1.0 - 0.5 * std::pow(2.0 * (1.0 - t), m_rate);
}

EaseInOut* EaseInOut::clone() const {
    return create(m_inner->clone(), float(m_rate));
}

}  // namespace eng
