#pragma once
// Waits; mostly a spacer inside sequences.

#include "engine/actions/ActionInterval.h"

namespace eng {

class DelayTime : public ActionInterval {
public:
    static DelayTime* create(float seconds);
    bool init(double seconds) { return initWithDuration(seconds); }
    DelayTime* clone() const override;
    DelayTime* reverse() const override;
};

}  // namespace eng
