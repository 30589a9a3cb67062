#pragma once
// What the game needs of the platform it runs on, beyond the engine's backend: where its
// analytics go, how its frames are paced, and, where the platform records instead of playing,
// the record. One is made per run by an entry point (see entry/), so a new platform is a new
// entry point and touches no file of the game.

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "game/drivers/CommandLine.h"

namespace eng {
class Backend;
}
class PlatformRecorder;

class GamePlatform {
public:
    virtual ~GamePlatform() = default;

    // Installed for the engine for as long as the game runs on this platform.
    virtual eng::Backend& backend() = 0;
    // Non-null only where the platform records instead of playing (headless).
    virtual PlatformRecorder* recorder() { return nullptr; }

    // One analytics event (kind "engagement" or "logged"), with the parameters put before it.
    virtual void sendAnalytics(const std::string& kind, const std::string& name,
                               const std::map<std::string, std::string>& params) = 0;

    // After each scripted tick: holds the ticks to 60 a second where someone watches them.
    virtual void waitForNextFrame() {}
    // After each displayed frame of a real-time run: a pause where nothing else paces it.
    virtual void waitForDisplay() {}
    // Scripts and recordings need the layouts they were made on: the visible size stops
    // following the window from now on.
    virtual void keepVisibleSize() {}
    // The run is over: the platform keeps what it remembers between runs.
    virtual void finish() {}
};

// Makes the platform a run asks for; nullptr, with `error` saying why, when it cannot be made.
using PlatformFactory =
    std::function<std::unique_ptr<GamePlatform>(const LaunchOptions& options, std::string& error)>;
