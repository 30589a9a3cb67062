/*
 * Answers share and rating requests with a log line and nothing else; the caller gets no result to
 * check.
 */
#include "game/services/ox/SWProfile.h"

#include "engine/base/Log.h"

namespace ox {

void SWProfile::postFacebook(const std::string& message, const std::string& link,
                             const std::string& picture) {
    eng::log("share: not connected yet; facebook post '%s' (%s, %s) dropped", message.c_str(),
             link.c_str(), picture.c_str());
}

void SWProfile::postTwitter(const std::string& message, const std::string& link, bool withLink) {
    // The link is printed in both cases; when withLink is false, a note that the post goes without
    // it follows.
    eng::log("share: not connected yet; twitter post '%s' (%s%s) dropped", message.c_str(),
             link.c_str(), withLink ? "" : ", without the link");
}

void SWProfile::openAppRatingPage() {
    eng::log("rating: not connected yet; the rating page was not opened");
}

}  // namespace ox
