#pragma once
// An action with a known duration, the only kind that can be sequenced, repeated or eased.

#include "engine/actions/Action.h"

namespace eng {

class FiniteTimeAction : public Action {
public:
    float duration() const { return static_cast<float>(m_duration); }
    double preciseDuration() const { return m_duration; }

    // Sets the state `time` seconds after the start (0..duration). Composite actions drive
    // their children through this so that time stays exact in double; time only moves forward
    // between startWithTarget calls. The default maps to update(time / duration).
    virtual void advanceTo(double time);

    // The opposite action (autoreleased), or nullptr when there is none.
    virtual FiniteTimeAction* reverse() const { return nullptr; }
    FiniteTimeAction* clone() const override = 0;

protected:
    void setDuration(double seconds) { m_duration = seconds > 0 ? seconds : 0; }

    double m_duration = 0;
};

}  // namespace eng
