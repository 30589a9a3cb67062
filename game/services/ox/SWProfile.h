#pragma once
// The service kit's social profile on the platform side: posts to the player's social
// networks and the store's rating page. Each operation is one static call through the
// engine's native bridge; where the post or page goes is the platform side's (on the desktop,
// a web page in the browser: WebPageHandlers).

#include <string>

#include "game/services/ox/PlatformMethod.h"

namespace ox {

class SWProfile {
public:
    static constexpr const char* kClassPath = "com/marrowind/oxsw/SWProfile";
    static constexpr PlatformMethod kInit = {"sharedInit",
                                             "(Ljava/lang/String;Ljava/lang/String;)V"};
    static constexpr PlatformMethod kPostFacebook = {
        "sharedPostFacebook", "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V"};
    static constexpr PlatformMethod kPostTwitter = {"sharedPostTwitter",
                                                    "(Ljava/lang/String;Ljava/lang/String;Z)V"};
    static constexpr PlatformMethod kOpenAppRatingPage = {"sharedOpenAppRatingPage", "()V"};

    static void init(const std::string& consumerKey, const std::string& consumerSecret);
    // `link` and `picture` are the game's store page and icon addresses.
    static void postFacebook(const std::string& message, const std::string& link,
                             const std::string& picture);
    // `withLink` false posts the message alone.
    static void postTwitter(const std::string& message, const std::string& link, bool withLink);
    static void openAppRatingPage();
};

}  // namespace ox
