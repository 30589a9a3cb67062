/*
 * Waits without an update of its own, so only its duration matters and its reverse is a plain
 * copy.
 */
#include "engine/actions/DelayTime.h"

namespace eng {

DelayTime* DelayTime::create(float seconds) {
    return makeAutoreleased<DelayTime>(double(seconds));
}

DelayTime* DelayTime::clone() const {
    return makeAutoreleased<DelayTime>(m_duration);
}

DelayTime* DelayTime::reverse() const {
    return clone();
}

}  // namespace eng
