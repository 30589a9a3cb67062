#pragma once
// What the game is asked to do at launch (the first scene, the window, the store, what drives
// it) and the exit statuses its programs share. The command line fills this in; the
// application delegate and the start scenes only read it.

#include <cstdint>
#include <optional>
#include <string>
#include <utility>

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

    // As --start writes it: "menu", "levels", ..., "level:P:I".
    std::string text() const;

    bool operator==(const StartTarget&) const = default;
};

// The words of --start; a level adds ":PACK:INDEX" to its word.
inline constexpr std::pair<const char*, StartTarget::Kind> kStartWords[] = {
    {"menu", StartTarget::Kind::Menu},         {"levels", StartTarget::Kind::Levels},
    {"bestiary", StartTarget::Kind::Bestiary}, {"survival", StartTarget::Kind::Survival},
    {"level", StartTarget::Kind::Level},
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
