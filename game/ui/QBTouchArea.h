#pragma once
// The one rule for how large a tappable area is: at least a fingertip on a phone held
// sideways (44 points), or 56 with the player's bigger touch areas setting, around the art,
// which keeps its size. Callers give each button the screen scale it is drawn at and place
// their neighbours far enough apart for the larger size.

#include "engine/base/Geometry.h"
#include "engine/input/TouchButton.h"

class QBTouchArea {
public:
    // The least side of a tappable area, in points.
    static constexpr float kMinTouch = 44;
    // The same with the bigger touch areas setting on.
    static constexpr float kLargeTouch = 56;
    // What the player's settings ask for now: kMinTouch or kLargeTouch.
    static float minTouch();
    // `art` (in the button's own units) grown to a touch area of at least minTouch() points
    // on screen when the button is drawn at `screenScale`.
    static eng::Size touchSize(eng::Size art, float screenScale);
    // Gives `button`, drawn at `screenScale` on screen, that touch area around its art.
    static void fit(eng::TouchButton* button, float screenScale);
    // The same, kept inside `room` (in the button's parent's space, the button placed
    // already): the area grows towards an edge only as far as the edge, never below the art.
    static void fitWithin(eng::TouchButton* button, float screenScale, const eng::Rect& room);
};
