#pragma once
// The service kit's core on the platform side, started first at launch with the account's
// secret and the game's title.

#include <string>

#include "game/services/ox/PlatformMethod.h"

namespace ox {

class SWCore {
public:
    static constexpr const char* kClassPath = "com/marrowind/oxsw/SWCore";
    static constexpr PlatformMethod kInit = {"sharedInit",
                                             "(Ljava/lang/String;Ljava/lang/String;)V"};

    static void init(const std::string& customSecret, const std::string& gameTitle);
};

}  // namespace ox
