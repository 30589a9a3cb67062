#pragma once
// Touch areas a fingertip can hit: every button of a window (or any subtree) gets a touch area
// of at least kMinTouch screen points each way around its art, as far as its neighbours and
// the box it must stay in leave room. The art keeps its size and its place on screen; only the
// tappable area (the button's content size, which the dump reports) grows.
//
// Two neighbours share the room between their pictures at its middle, so grown areas never
// overlap; a button that cannot reach kMinTouch is left as large as the room allows.

#include <vector>

#include "engine/base/Geometry.h"
#include "engine/scene/Node.h"

class QBTouchTargets {
public:
    // The least side of a tappable area, in screen points: a fingertip on a phone held sideways.
    static constexpr float kMinTouch = 44;
    // The same with the player's bigger touch areas setting on.
    static constexpr float kLargeTouch = 56;
    // What the settings ask for now: kMinTouch, or kLargeTouch with the bigger touch areas.
    static float minTouch();

    // The touch boxes for buttons whose art covers `arts` (screen points), each centred on its
    // art, at least the art and at most `least` each way, inside `bounds` and clear of one
    // another. A side the room cannot give is kept to the art's (or to the room's).
    static std::vector<eng::Rect> fit(const std::vector<eng::Rect>& arts, const eng::Rect& bounds,
                                      float least = kMinTouch);

    // Grows the touch areas of every visible button under `root` so, with `bounds` in screen
    // points, to the least side the settings ask for unless told another. Can be run again after
    // the subtree is scaled, gains buttons or the setting changes.
    static void grow(eng::Node* root, const eng::Rect& bounds, float least = minTouch());
};
