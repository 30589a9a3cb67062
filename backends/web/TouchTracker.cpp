/*
 * Keeps a list of the fingers that are down and one mouse flag, and appends began, moved, ended or
 * cancelled events to the caller's list. Every event of a touch carries the id given when it
 * began. The last position is stored with each touch so that cancelAll can report one without
 * being given any.
 */
#include "backends/web/TouchTracker.h"

#include <algorithm>

namespace eng {

using Kind = InputEvent::Kind;

TouchTracker::Finger* TouchTracker::find(long identifier) {
    const auto it = std::find_if(m_fingers.begin(), m_fingers.end(), [identifier](const Finger& f) {
        return f.identifier == identifier;
    });
    return it == m_fingers.end() ? nullptr : &*it;
}

// Counts up from 1 until no finger holds the id: with 1 and 3 down the next is 2. It always ends,
// since the list of fingers is finite.
int TouchTracker::freeTouchId() const {
    for (int id = kMouseId + 1;; ++id) {
        const bool taken = std::any_of(m_fingers.begin(), m_fingers.end(),
                                       [id](const Finger& f) { return f.touchId == id; });
        if (!taken) {
            return id;
        }
    }
}

void TouchTracker::fingerDown(long identifier, Vec2 at, std::vector<InputEvent>& out) {
    if (find(identifier)) {
        // Without this end, two entries would share an identifier and find would reach only the
        // first.
        fingerUp(identifier, at, false, out);
    }
    const int id = freeTouchId();
    m_fingers.push_back({identifier, id, at});
    out.push_back({Kind::TouchBegan, id, at});
}

void TouchTracker::fingerMoved(long identifier, Vec2 at, std::vector<InputEvent>& out) {
    if (Finger* finger = find(identifier)) {
        finger->at = at;
        out.push_back({Kind::TouchMoved, finger->touchId, at});
    }
}

void TouchTracker::fingerUp(long identifier, Vec2 at, bool cancelled,
                            std::vector<InputEvent>& out) {
    Finger* finger = find(identifier);
    if (!finger) {
        return;
    }
    out.push_back({cancelled ? Kind::TouchCancelled : Kind::TouchEnded, finger->touchId, at});
    // The pointer from find is turned into an index for erase; it is invalid afterwards, so the
    // event is pushed first.
    m_fingers.erase(m_fingers.begin() + (finger - m_fingers.data()));
}

void TouchTracker::mouseDown(Vec2 at, std::vector<InputEvent>& out) {
    if (m_mouseDown) {
        // A second press without a release ends the first, so each began has its own end.
        mouseUp(at, out);
    }
    m_mouseDown = true;
    m_mouseAt = at;
    out.push_back({Kind::TouchBegan, kMouseId, at});
}

void TouchTracker::mouseMoved(Vec2 at, std::vector<InputEvent>& out) {
    if (m_mouseDown) {
        m_mouseAt = at;
        out.push_back({Kind::TouchMoved, kMouseId, at});
    }
}

void TouchTracker::mouseUp(Vec2 at, std::vector<InputEvent>& out) {
    if (m_mouseDown) {
        m_mouseDown = false;
        out.push_back({Kind::TouchEnded, kMouseId, at});
    }
}

void TouchTracker::cancelAll(std::vector<InputEvent>& out) {
    if (m_mouseDown) {
        m_mouseDown = false;
        out.push_back({Kind::TouchCancelled, kMouseId, m_mouseAt});
    }
    for (const Finger& finger : m_fingers) {
        out.push_back({Kind::TouchCancelled, finger.touchId, finger.at});
    }
    m_fingers.clear();
}

}  // namespace eng
