#pragma once
// One thing the autoplayer does next: tap a point, answer the open native dialog with one of its
// buttons (the player's tap on it), or let some frames run.

#include "engine/base/Geometry.h"

struct AutoPlayMove {
    enum class Kind { Wait, Tap, Answer };
    Kind kind = Kind::Wait;
    eng::Vec2 point;  // for Tap, in points, origin bottom-left
    int frames = 1;   // for Wait
    int button = 0;   // for Answer, the dialog button's index

    static AutoPlayMove tap(eng::Vec2 at) { return {Kind::Tap, at, 1, 0}; }
    static AutoPlayMove wait(int frames) { return {Kind::Wait, {}, frames, 0}; }
    static AutoPlayMove answer(int button) { return {Kind::Answer, {}, 1, button}; }
    bool operator==(const AutoPlayMove&) const = default;
};
