#pragma once
// One finger (or the mouse button) from touch down to touch up, in world points (origin at the
// bottom left). Owned by the TouchDispatcher for the length of the touch.

#include "engine/base/Geometry.h"

namespace eng {

class Touch {
public:
    Touch(int id, Vec2 location)
        : m_id(id), m_location(location), m_previous(location), m_start(location) {}

    int id() const { return m_id; }
    Vec2 location() const { return m_location; }
    Vec2 previousLocation() const { return m_previous; }
    Vec2 startLocation() const { return m_start; }
    Vec2 delta() const { return m_location - m_previous; }

    void moveTo(Vec2 location) {
        m_previous = m_location;
        m_location = location;
    }

private:
    int m_id;
    Vec2 m_location;
    Vec2 m_previous;
    Vec2 m_start;
};

}  // namespace eng
