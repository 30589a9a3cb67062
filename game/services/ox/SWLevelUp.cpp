/*
 * Passes the world count and the open-all request on to the platform, keeping no state here.
 */
#include "game/services/ox/SWLevelUp.h"

namespace ox {

void SWLevelUp::init(int worlds) {
    callPlatform(kClassPath, kInit, {worlds});
}

void SWLevelUp::forceOpenAllLevels() {
    callPlatform(kClassPath, kForceOpenAllLevels, {});
}

}  // namespace ox
