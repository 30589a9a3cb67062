#pragma once
// Half a cosine wave: slow start and slow end.

#include "engine/actions/ActionEase.h"

namespace eng {

class EaseSineInOut : public ActionEase {
public:
    static EaseSineInOut* create(FiniteTimeAction* action);
    bool init(FiniteTimeAction* action) { return initWithAction(action); }
    double ease(double t) const override;
    EaseSineInOut* clone() const override;
};

}  // namespace eng
