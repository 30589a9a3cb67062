/*
 * Turns calls for posts, the rating page and more games into web pages. A handler picks its
 * setting's pattern and names the arguments as fields; open fills the pattern and passes the
 * address to the backend. When a step cannot go on, open logs the setting's name and returns.
 */
#include "game/services/ox/WebPageHandlers.h"

#include "engine/base/Log.h"
#include "engine/platform/Backend.h"
#include "engine/platform/Platform.h"
#include "game/services/ox/Ads.h"
#include "game/services/ox/SWProfile.h"
#include "game/services/ox/WebAddress.h"

namespace ox {

// The handlers capture this, so the object must stay at one address; the non-copyable m_handlers
// member ensures that, and unregisters them when the object goes.
WebPageHandlers::WebPageHandlers(const QBServicesConfig& config) : m_config(config) {
    m_handlers.addVoid(SWProfile::kClassPath, SWProfile::kPostTwitter, [this](const auto& args) {
        const bool withLink = std::get<bool>(args[2]);
        // The link field is given even when it is not wanted, as empty text. Leaving it out would
        // make fill refuse a pattern that contains {link}.
        open("shareTwitter", m_config.shareTwitter,
             {{"text", textArg(args[0])}, {"link", withLink ? textArg(args[1]) : ""}});
    });
    m_handlers.addVoid(SWProfile::kClassPath, SWProfile::kPostFacebook, [this](const auto& args) {
        open("shareFacebook", m_config.shareFacebook,
             {{"text", textArg(args[0])},
              {"link", textArg(args[1])},
              {"picture", textArg(args[2])}});
    });
    m_handlers.addVoid(SWProfile::kClassPath, SWProfile::kOpenAppRatingPage,
                       [this](const auto&) { open("ratingPage", m_config.ratingPage, {}); });
    m_handlers.addVoid(Ads::kClassPath, Ads::kChartboostMoreApps, [this](const auto& args) {
        open("moreGames.page", m_config.moreGamesPage, {{"location", textArg(args[0])}});
    });
}

void WebPageHandlers::open(const char* setting, const std::string& pattern,
                           const std::map<std::string, std::string>& values) {
    // Checked apart from fill, which also returns nothing for an empty pattern, so that the log
    // can tell an unset address from a malformed one.
    if (pattern.empty()) {
        eng::log("services: no %s address in the settings; nothing opened", setting);
        return;
    }
    const std::optional<std::string> address = WebAddress::fill(pattern, values);
    if (!address) {
        eng::log(
            "services: the %s setting is not an https address with known fields; nothing "
            "opened",
            setting);
        return;
    }
    eng::Backend* backend = eng::Platform::backend();
    if (!backend) {
        eng::log("services: no platform to open the %s page", setting);
        return;
    }
    backend->openUrl(*address);
}

}  // namespace ox
