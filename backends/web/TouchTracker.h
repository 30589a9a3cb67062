#pragma once
// Gives the browser's touches the engine's touch ids as the desktop does: the mouse is touch 0,
// fingers are 1, 2, ... (the lowest id free when the finger went down), followed by the
// browser's identifier. A finger the browser reports twice going down (a lost end) is ended
// first; a move or end of an unknown finger is ignored.

#include <vector>

#include "engine/platform/Backend.h"

namespace eng {

class TouchTracker {
public:
    static constexpr int kMouseId = 0;

    void fingerDown(long identifier, Vec2 at, std::vector<InputEvent>& out);
    void fingerMoved(long identifier, Vec2 at, std::vector<InputEvent>& out);
    // `cancelled`: the browser took the touch away (a gesture, an alert).
    void fingerUp(long identifier, Vec2 at, bool cancelled, std::vector<InputEvent>& out);

    void mouseDown(Vec2 at, std::vector<InputEvent>& out);
    // Moves count only while the button is held.
    void mouseMoved(Vec2 at, std::vector<InputEvent>& out);
    void mouseUp(Vec2 at, std::vector<InputEvent>& out);

    // Every touch still down is cancelled: its end will never arrive (the page was hidden).
    void cancelAll(std::vector<InputEvent>& out);
    size_t fingersDown() const { return m_fingers.size(); }

private:
    struct Finger {
        long identifier;
        int touchId;
        Vec2 at;
    };

    Finger* find(long identifier);
    int freeTouchId() const;

    std::vector<Finger> m_fingers;
    bool m_mouseDown = false;
    Vec2 m_mouseAt;
};

}  // namespace eng
