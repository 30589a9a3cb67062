#include "engine/actions/FiniteTimeAction.h"

namespace eng {

void FiniteTimeAction::advanceTo(double time) {
    // The end is passed as exactly 1 so that end values are reached exactly.
    if (m_duration <= 0 || time >= m_duration) {
        update(1.f);
    } else {
        update(static_cast<float>(time > 0 ? time / m_duration : 0.0));
    }
}

}  // namespace eng
