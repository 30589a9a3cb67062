#pragma once
// What the platform side does with ox::Ads's rewarded video and offer wall when there is no
// phone behind the bridge. Whether a video is ready is fixed when the object is made (never on
// the desktop; --rewarded-video when headless); showing one plays nothing: its reward, if any,
// comes through the native callbacks (a script's `reward` lines). There is no offer wall. The
// handlers stay registered for the object's lifetime.

#include "game/services/ox/HandlerRegistrations.h"

namespace ox {

class AdsRewardHandlers {
public:
    explicit AdsRewardHandlers(bool videoAvailable);

private:
    bool m_videoAvailable;
    HandlerRegistrations m_handlers;
};

}  // namespace ox
