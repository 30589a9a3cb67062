/*
 * Maps time through a power curve for the inner action it wraps.
 */
#include "engine/actions/EaseOut.h"

#include <cmath>

namespace eng {

EaseOut* EaseOut::create(FiniteTimeAction* action, float rate) {
    return makeAutoreleased<EaseOut>(action, rate);
}

bool EaseOut::init(FiniteTimeAction* action, float rate) {
    m_rate = rate;
    return initWithAction(action);
}

// With rate 2, t = 0.5 gives 1 - 0.25 = 0.75: half the time covers three quarters of the way.
double EaseOut::ease(double t) const {
    return 1.0 - std::pow(1.0 - t, m_rate);
}

EaseOut* EaseOut::clone() const {
    return create(m_inner->clone(), float(m_rate));
}

}  // namespace eng
