// The desktop's entry point: parses the command line and runs the game in a window, or
// headless.

#include <iostream>
#include <memory>
#include <string>

#include "entry/desktop/DesktopPlatform.h"
#include "entry/desktop/HeadlessPlatform.h"
#include "game/drivers/CommandLine.h"
#include "game/drivers/GameRunner.h"

namespace {

// Handed to GameRunner as the factory for its platform. A null result comes with the reason in
// `error`.
std::unique_ptr<GamePlatform> makePlatform(const LaunchOptions& options, std::string& error) {
    if (options.headless) {
        auto platform = HeadlessPlatform::create(static_cast<int>(options.size.width),
                                                 static_cast<int>(options.size.height));
        // With no platform, control falls through to the return below, which then yields null. The
        // audio case needs its own return, since there a platform exists and must be dropped.
        if (!platform) {
            error = "cannot open the offscreen surface";
        } else if (options.audioOutPath &&
                   !platform->headless().startAudioOut(*options.audioOutPath)) {
            error = "cannot create the audio file " + *options.audioOutPath;
            return nullptr;
        }
        return platform;
    }
    std::string why;
    auto platform = DesktopPlatform::create(options, why);
    if (!platform) {
        // `why` may still be empty, and then the message ends without a colon.
        error = "cannot open a window" + (why.empty() ? std::string() : ": " + why);
    }
    return platform;
}

}  // namespace

int main(int argc, char** argv) {
    const CommandLine::Result parsed = CommandLine::parse(argc, argv);
    // A bad command line is reported on stderr before help is considered; requested help goes to
    // stdout and counts as success.
    if (!parsed.ok()) {
        std::cerr << "orbit-warden: " << parsed.error << "\nTry 'orbit-warden --help'.\n";
        return ExitUsageError;
    }
    if (parsed.options.help) {
        std::cout << CommandLine::usage();
        return ExitOk;
    }
    return GameRunner(parsed.options, makePlatform, std::cin, std::cout, std::cerr).run();
}
