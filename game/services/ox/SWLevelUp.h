#pragma once
// The service kit's level service on the platform side. The game keeps its own progress
// through the levels, so at launch the service is started with one world and told to open
// every level: it never locks one the game has opened.

#include "game/services/ox/PlatformMethod.h"

namespace ox {

class SWLevelUp {
public:
    static constexpr const char* kClassPath = "com/marrowind/oxsw/SWLevelUp";
    static constexpr PlatformMethod kInit = {"sharedInit", "(I)V"};
    static constexpr PlatformMethod kForceOpenAllLevels = {"sharedForceOpenAllLevels", "()V"};

    static void init(int worlds);
    static void forceOpenAllLevels();
};

}  // namespace ox
