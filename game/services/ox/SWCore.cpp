/*
 * Passes the secret, then the title, to the platform's init method.
 */
#include "game/services/ox/SWCore.h"

namespace ox {

void SWCore::init(const std::string& customSecret, const std::string& gameTitle) {
    callPlatform(kClassPath, kInit, {customSecret, gameTitle});
}

}  // namespace ox
