#pragma once
// Moves a node's position to a point in a straight line.

#include "engine/actions/ActionInterval.h"
#include "engine/base/Geometry.h"

namespace eng {

class MoveTo : public ActionInterval {
public:
    static MoveTo* create(float seconds, Vec2 position);
    bool init(double seconds, Vec2 position);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    MoveTo* clone() const override;

private:
    Vec2 m_start;
    Vec2 m_end;
};

}  // namespace eng
