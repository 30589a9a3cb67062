#pragma once
// The options the game is started with. Parsing is pure (no I/O, no globals) so that every
// accepted and refused form can be tested; main() prints the message and picks the exit status.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Geometry.h"

// Exit statuses shared by main() and the script runner.
enum ExitStatus : int {
    ExitOk = 0,
    ExitStartupError = 1,   // e.g. the font cannot be loaded
    ExitUsageError = 2,     // a bad option or an unparsable script line
    ExitTargetMissing = 3,  // a script named a control or dialog that is not there
    ExitReplayDiverged = 4  // a recorded run's check found the game in another state
};

// The first scene asked for with --start.
struct StartTarget {
    enum class Kind { Menu, Levels, Bestiary, Survival, Level };
    Kind kind = Kind::Menu;
    int pack = 0;   // only for Level
    int index = 0;  // only for Level

    bool operator==(const StartTarget&) const = default;
};

// What --autoplay plays: one campaign level, the whole campaign in order, survival, or a soak:
// survival replayed for `hours` of game time, spending mines and meteors whenever it can.
struct AutoplayTarget {
    enum class Kind { Level, Campaign, Survival, Soak };
    Kind kind = Kind::Campaign;
    int pack = 0;   // only for Level
    int index = 0;  // only for Level
    int hours = 0;  // only for Soak

    bool operator==(const AutoplayTarget&) const = default;
};

struct LaunchOptions {
    eng::Size size{1280.f, 720.f};
    // Empty only for --autoplay without --save-dir: the player then plays on a fresh store of
    // its own, so a run is repeatable and never touches the player's progress.
    std::string saveDir;
    std::string assetsDir;
    bool headless = false;
    std::optional<std::string> scriptPath;  // "-" means standard input
    std::optional<uint32_t> seed;
    StartTarget start;
    bool rewardedVideo = false;
    // The services' settings; nullopt means services.json in saveDir.
    std::optional<std::string> servicesPath;
    bool help = false;
    std::optional<AutoplayTarget> autoplay;
    int speed = 1;  // the game speed the autoplayer chooses: 1, or 2 (x2 at every wave)
    // Whether --size and --start were given (a recorded script's header must agree with them).
    bool sizeGiven = false;
    bool startGiven = false;
    // --record: where the run is written as a replayable script.
    std::optional<std::string> recordPath;
    // --replay FILE: the script is a recording to be played in a window at normal speed.
    bool replay = false;
    // --audio-out FILE (headless only): the run's sound, mixed, written there as a WAV file.
    std::optional<std::string> audioOutPath;
    // Set by entry points, not by options: where anybody may write the start target (a page's
    // address), it opens only what the player's store has unlocked; and a battle left for the
    // background comes back under its pause window (a phone's player may be away for long).
    bool startHonoursLocks = false;
    bool pauseOnReturn = false;
};

class CommandLine {
public:
    // Reads an environment variable; returns nullopt when it is unset.
    using EnvLookup = std::function<std::optional<std::string>(const std::string&)>;
    // Tells whether a directory exists (used to find the default asset folder).
    using DirExists = std::function<bool(const std::string&)>;

    struct Result {
        LaunchOptions options;
        std::string error;  // empty when the command line was accepted
        bool ok() const { return error.empty(); }
    };

    // args excludes the program name.
    static Result parse(const std::vector<std::string>& args, const EnvLookup& env,
                        const DirExists& dirExists);
    // The same, with the process environment and file system.
    static Result parse(int argc, char** argv);

    static std::string usage();
    // $XDG_DATA_HOME/orbit-warden, else $HOME/.local/share/orbit-warden; a relative or empty
    // value is ignored. Empty when neither gives a folder.
    static std::string defaultSaveDir(const EnvLookup& env);
    static std::string defaultAssetsDir(const DirExists& dirExists);

    static std::optional<StartTarget> parseStartTarget(const std::string& text);
    // The --start text for `target`, as parseStartTarget reads it.
    static std::string startTargetText(const StartTarget& target);
    static std::optional<eng::Size> parseSize(const std::string& text);
    static std::optional<AutoplayTarget> parseAutoplayTarget(const std::string& text);
    // The first scene an autoplay run opens.
    static StartTarget startOf(const AutoplayTarget& target);
};
