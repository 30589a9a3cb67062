#include "game/services/ox/SWProfile.h"

namespace ox {

void SWProfile::init(const std::string& consumerKey, const std::string& consumerSecret) {
    callPlatform(kClassPath, kInit, {consumerKey, consumerSecret});
}

void SWProfile::postFacebook(const std::string& message, const std::string& link,
                             const std::string& picture) {
    callPlatform(kClassPath, kPostFacebook, {message, link, picture});
}

void SWProfile::postTwitter(const std::string& message, const std::string& link, bool withLink) {
    callPlatform(kClassPath, kPostTwitter, {message, link, withLink});
}

void SWProfile::openAppRatingPage() {
    callPlatform(kClassPath, kOpenAppRatingPage, {});
}

}  // namespace ox
