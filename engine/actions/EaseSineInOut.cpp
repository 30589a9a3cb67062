/*
 * Eases an inner action along a cosine: t = 0 gives 0, 0.25 gives about 0.146 and 1 gives 1.
 */
#include "engine/actions/EaseSineInOut.h"

#include <cmath>
#include <numbers>

namespace eng {

EaseSineInOut* EaseSineInOut::create(FiniteTimeAction* action) {
    return makeAutoreleased<EaseSineInOut>(action);
}

double EaseSineInOut::ease(double t) const {
    return 0.5 * (1.0 - std::cos(std::numbers::pi * t));
}

EaseSineInOut* EaseSineInOut::clone() const {
    return create(m_inner->clone());
}

}  // namespace eng
