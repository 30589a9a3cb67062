/*
 * A caption with no enabled control yields a six-frame wait, so the caller looks again soon.
 */
#include "game/autoplay/AutoPlayTaps.h"

#include <algorithm>

AutoPlayMove AutoPlayTaps::press(const AutoPlayView& view, const char* caption) {
    if (const AutoPlayView::Control* c = view.enabledControl(caption)) {
        return AutoPlayMove::tap(c->centre);
    }
    return AutoPlayMove::wait(kThinkFrames);
}
