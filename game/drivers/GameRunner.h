#pragma once
// One run of the game from the parsed command line: reads the script and the recording's
// header, has the entry point make the platform (a window, or headless), starts a GameSession
// on it and drives it in real time, from a script or by the built-in player, then quits cleanly
// (store written, textures and scenes released before the platform goes away).

#include <iosfwd>

#include "game/drivers/CommandLine.h"
#include "game/drivers/GamePlatform.h"

class GameRunner {
public:
    GameRunner(const LaunchOptions& options, PlatformFactory makePlatform,
               std::istream& standardInput, std::ostream& out, std::ostream& err);

    // The process exit status (see ExitStatus).
    int run();

private:
    const LaunchOptions& m_options;
    PlatformFactory m_makePlatform;
    std::istream& m_in;
    std::ostream& m_out;
    std::ostream& m_err;
};
