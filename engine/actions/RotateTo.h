#pragma once
// Rotates a node to an angle (degrees clockwise) the short way round; ends exactly on the
// given angle.

#include "engine/actions/ActionInterval.h"

namespace eng {

class RotateTo : public ActionInterval {
public:
    static RotateTo* create(float seconds, float degrees);
    bool init(double seconds, float degrees);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    RotateTo* clone() const override;

private:
    float m_start = 0;
    float m_end = 0;
};

}  // namespace eng
