#pragma once
// How the autoplayer's moves reach the game: a press on a control by its caption, a tap on a
// turret, and the frames between two looks at the field. Stateless: what to press is the
// strategy's to decide.

#include "game/autoplay/AutoPlayMove.h"
#include "game/autoplay/AutoPlayView.h"

class AutoPlayTaps {
public:
    // Frames between two looks at the field while nothing needs doing: a tenth of a second.
    static constexpr int kThinkFrames = 6;
    // A turret is picked by a tap a little above its foot, inside the platform.
    static constexpr float kTurretTapLift = 6.f;

    // A tap on the enabled control of `caption`, or a short wait when there is none.
    static AutoPlayMove press(const AutoPlayView& view, const char* caption);
    static AutoPlayMove onTurret(const AutoPlayView::Turret& turret) {
        return AutoPlayMove::tap({turret.position.x, turret.position.y + kTurretTapLift});
    }
};
