#pragma once
// One run of the game from the parsed command line: makes the backend (a window, or headless),
// opens the store, launches the application and drives it in real time or from a script, then
// quits cleanly (store written, textures and scenes released before the backend goes away).

#include <iosfwd>

#include "game/app/CommandLine.h"

class GameRunner {
public:
    GameRunner(const LaunchOptions& options, std::istream& standardInput, std::ostream& out,
               std::ostream& err);

    // The process exit status (see ExitStatus).
    int run();

private:
    const LaunchOptions& m_options;
    std::istream& m_in;
    std::ostream& m_out;
    std::ostream& m_err;
};
