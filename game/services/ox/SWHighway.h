#pragma once
// The service kit's game-data service on the platform side, started at launch with the
// game's and the environment's keys.

#include <string>

#include "game/services/ox/PlatformMethod.h"

namespace ox {

class SWHighway {
public:
    static constexpr const char* kClassPath = "com/marrowind/oxsw/SWHighway";
    static constexpr PlatformMethod kInit = {"sharedInit",
                                             "(Ljava/lang/String;Ljava/lang/String;)V"};

    static void init(const std::string& gameKey, const std::string& environmentKey);
};

}  // namespace ox
