#pragma once
// Scales a node to a uniform or per-axis scale.

#include "engine/actions/ActionInterval.h"

namespace eng {

class ScaleTo : public ActionInterval {
public:
    static ScaleTo* create(float seconds, float scale);
    static ScaleTo* create(float seconds, float scaleX, float scaleY);
    bool init(double seconds, float scaleX, float scaleY);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    ScaleTo* clone() const override;

private:
    float m_startX = 1, m_startY = 1;
    float m_endX = 1, m_endY = 1;
};

}  // namespace eng
