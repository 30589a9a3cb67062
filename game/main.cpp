// Entry point: parses the command line and runs the game on the chosen backend.

#include <iostream>

#include "game/app/CommandLine.h"
#include "game/app/GameRunner.h"

int main(int argc, char** argv) {
    const CommandLine::Result parsed = CommandLine::parse(argc, argv);
    if (!parsed.ok()) {
        std::cerr << "orbit-warden: " << parsed.error << "\nTry 'orbit-warden --help'.\n";
        return ExitUsageError;
    }
    if (parsed.options.help) {
        std::cout << CommandLine::usage();
        return ExitOk;
    }
    return GameRunner(parsed.options, std::cin, std::cout, std::cerr).run();
}
