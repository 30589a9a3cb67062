#pragma once
// The service kit's social profile: posts to the player's social networks. Not connected to a
// platform yet: each post only says in the log that it went nowhere, so a share button works
// without a phone behind it.

#include <string>

namespace ox {

class SWProfile {
public:
    static void postFacebook(const std::string& message, const std::string& link,
                             const std::string& picture);
    static void postTwitter(const std::string& message, const std::string& link, bool withLink);
    // The platform store's page where the player rates the game.
    static void openAppRatingPage();
};

}  // namespace ox
