#pragma once
// Slow start and slow end: t^rate for the first half, mirrored for the second.

#include "engine/actions/ActionEase.h"

namespace eng {

class EaseInOut : public ActionEase {
public:
    static EaseInOut* create(FiniteTimeAction* action, float rate);
    bool init(FiniteTimeAction* action, float rate);
    double ease(double t) const override;
    EaseInOut* clone() const override;

private:
    double m_rate = 2;
};

}  // namespace eng
