#pragma once
// Moves a node's position by an offset. If something else moves the node at the same time
// (another MoveBy, say) the offsets add up; otherwise it ends exactly at start + offset.

#include "engine/actions/ActionInterval.h"
#include "engine/base/Geometry.h"

namespace eng {

class MoveBy : public ActionInterval {
public:
    static MoveBy* create(float seconds, Vec2 offset);
    bool init(double seconds, Vec2 offset);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    MoveBy* clone() const override;
    // The same move backwards: MoveBy(duration, -offset).
    MoveBy* reverse() const override;

    Vec2 offset() const { return m_offset; }

private:
    Vec2 m_offset;
    Vec2 m_start;
    Vec2 m_lastSet;
};

}  // namespace eng
