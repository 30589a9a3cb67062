/*
 * Passes the game key, then the environment key, to the platform's init method.
 */
#include "game/services/ox/SWHighway.h"

namespace ox {

void SWHighway::init(const std::string& gameKey, const std::string& environmentKey) {
    callPlatform(kClassPath, kInit, {gameKey, environmentKey});
}

}  // namespace ox
