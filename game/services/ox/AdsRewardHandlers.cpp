/*
 * Answers the video and named-event calls where no phone does, by logging them. Availability is
 * stored before the handlers that read it are registered, and those handlers capture this, so the
 * object must not move while they are.
 */
#include "game/services/ox/AdsRewardHandlers.h"

#include "engine/base/Log.h"
#include "game/services/ox/Ads.h"

namespace ox {

AdsRewardHandlers::AdsRewardHandlers(bool videoAvailable) : m_videoAvailable(videoAvailable) {
    m_handlers.add(Ads::kClassPath, Ads::kIsRewardedVideoAvailable,
                   [this](const auto&) { return eng::BridgeValue{m_videoAvailable}; });
    // No reward is issued from here, even when a video counts as available; code waiting for one
    // must not expect it from this call.
    m_handlers.addVoid(Ads::kClassPath, Ads::kShowRewardedVideo, [this](const auto& args) {
        const int id = std::get<int>(args[0]);
        if (m_videoAvailable) {
            eng::log("rewarded video of network %d shown; its reward comes from the platform", id);
        } else {
            eng::log("rewarded video of network %d: none to show here", id);
        }
    });
    m_handlers.addVoid(Ads::kClassPath, Ads::kOnEvent, [](const auto& args) {
        eng::log("platform event '%s': nothing answers it here", textArg(args[0]).c_str());
    });
}

}  // namespace ox
