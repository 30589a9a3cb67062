#include "game/autoplay/AutoPlayTaps.h"

#include <algorithm>

AutoPlayMove AutoPlayTaps::press(const AutoPlayView& view, const char* caption) {
    if (const AutoPlayView::Control* c = view.enabledControl(caption)) {
        return AutoPlayMove::tap(c->centre);
    }
    return AutoPlayMove::wait(kThinkFrames);
}

int AutoPlayTaps::thinkFrames(const AutoPlayView::Level& level) {
    return level.gameSpeed > 1.f ? std::max(1, static_cast<int>(kThinkFrames / level.gameSpeed))
                                 : kThinkFrames;
}
