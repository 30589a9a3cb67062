#pragma once
// One thing the autoplayer does next: tap a point, or let some frames run.

#include "engine/base/Geometry.h"

struct AutoPlayMove {
    enum class Kind { Wait, Tap };
    Kind kind = Kind::Wait;
    eng::Vec2 point;  // for Tap, in points, origin bottom-left
    int frames = 1;   // for Wait

    static AutoPlayMove tap(eng::Vec2 at) { return {Kind::Tap, at, 1}; }
    static AutoPlayMove wait(int frames) { return {Kind::Wait, {}, frames}; }
    bool operator==(const AutoPlayMove&) const = default;
};
