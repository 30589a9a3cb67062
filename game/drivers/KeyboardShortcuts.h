#pragma once
// The desktop's keys, each a press of the button it stands for (the first visible, enabled
// control with one of its captions), so a key makes exactly the checks, sounds and analytics of
// a tap, and a recording of it is a tap: Esc closes the open window, else pauses the level,
// else goes back in a menu; Space starts the next wave; F toggles x2; M, R and H call the
// minefield, the meteor strike and a repair. A key whose button is not there does nothing.

#include <string>
#include <vector>

#include "engine/platform/Backend.h"

class KeyboardShortcuts {
public:
    // The captions `key` presses, tried in order.
    static const std::vector<std::string>& captionsFor(eng::Key key);
    // Taps the button `key` stands for; false when none is on screen.
    static bool press(eng::Key key);
    // Makes press() the director's key handler.
    static void install();
};
