/*
 * Turns the program's arguments into a LaunchOptions or one error message, without printing or
 * exiting. The argc/argv overload of parse wraps the real environment and file system in two
 * callbacks and hands over to the pure overload. That one looks each argument up in kOptions,
 * passes its value to apply, then checks combinations, and last fills in defaults that depend on
 * the whole line. The small text parsers return nullopt on refusal and leave the wording to their
 * caller. An empty error string means success, so a refusal has to carry text.
 */
#include "game/drivers/CommandLine.h"

#include <cstdlib>
#include <filesystem>
#include <limits>
#include <string_view>
#include <utility>

#include "game/battle/QBBattleClock.h"
#include "game/drivers/TextParsing.h"

namespace {

// Sizes beyond this are refused: a screenshot of them would need gigabytes.
constexpr int64_t kMaxSide = 16384;

// takesValue decides whether parse consumes a value for the option or refuses one written after an
// equals sign.
struct OptionSpec {
    const char* name;
    bool takesValue;
};

// Names listed here need a matching branch in apply: one without a branch would be accepted and
// change nothing.
constexpr OptionSpec kOptions[] = {
    {"--size", true},     {"--save-dir", true}, {"--assets", true},    {"--headless", false},
    {"--script", true},   {"--seed", true},     {"--start", true},     {"--rewarded-video", true},
    {"--services", true}, {"--help", false},    {"--autoplay", true},  {"--speed", true},
    {"--record", true},   {"--replay", true},   {"--audio-out", true},
};

// Matched from the start of the text; what follows is the number of hours, as in soak:8.
constexpr std::string_view kSoakPrefix = "soak:";
constexpr int kMaxSoakHours = 100;

// The game speeds the autoplayer may choose.
constexpr int kMinSpeed = 1;
// Follows the battle clock's limit, but the refusal text in apply spells the speeds out and has to
// be kept in step by hand.
constexpr int kMaxSpeed = QBBattleClock::kMaxSpeed;

// Compares whole names, so abbreviations are not recognised. The returned pointer refers to the
// constant table and stays valid for the whole run; null means the name is unknown.
const OptionSpec* findOption(std::string_view name) {
    for (const OptionSpec& spec : kOptions) {
        if (name == spec.name) {
            return &spec;
        }
    }
    return nullptr;
}

// Applies one option's value; returns an error message, or an empty string when accepted.
std::string apply(LaunchOptions& o, std::string_view name, const std::string& value) {
    // value is empty for options that take none. For the others it can be empty too, as after
    // "--save-dir=", which is why the text options test for it themselves.
    if (name == "--size") {
        const auto size = CommandLine::parseSize(value);
        if (!size) {
            return "--size wants WIDTHxHEIGHT in points, e.g. 1280x720 (got '" + value + "')";
        }
        o.size = *size;
        // Kept as a flag because the size alone cannot show whether it was asked for or is the
        // default.
        o.sizeGiven = true;
    } else if (name == "--save-dir") {
        if (value.empty()) {
            return "--save-dir wants a directory";
        }
        o.saveDir = value;
    } else if (name == "--assets") {
        if (value.empty()) {
            return "--assets wants a directory";
        }
        o.assetsDir = value;
    } else if (name == "--headless") {
        o.headless = true;
    } else if (name == "--script") {
        if (value.empty()) {
            return "--script wants a file name, or - for standard input";
        }
        o.scriptPath = value;
    } else if (name == "--seed") {
        const auto seed = textparsing::integer(value, 0, std::numeric_limits<uint32_t>::max());
        if (!seed) {
            return "--seed wants a whole number from 0 to 4294967295 (got '" + value + "')";
        }
        // The range passed above ends at the largest uint32_t, so this cast loses nothing.
        o.seed = static_cast<uint32_t>(*seed);
    } else if (name == "--start") {
        const auto start = CommandLine::parseStartTarget(value);
        if (!start) {
            return "--start wants menu, levels, bestiary, survival or level:PACK:INDEX (got '" +
                   value + "')";
        }
        o.start = *start;
        o.startGiven = true;
    } else if (name == "--rewarded-video") {
        if (value != "on" && value != "off") {
            return "--rewarded-video wants on or off (got '" + value + "')";
        }
        o.rewardedVideo = value == "on";
    } else if (name == "--services") {
        if (value.empty()) {
            return "--services wants a file name";
        }
        o.servicesPath = value;
    } else if (name == "--record") {
        if (value.empty()) {
            return "--record wants a file name";
        }
        o.recordPath = value;
    } else if (name == "--replay") {
        if (value.empty()) {
            return "--replay wants the file of a recorded run";
        }
        // Shares scriptPath with --script, so a recording is read from the same place as a script;
        // the replay flag is what tells the two apart.
        o.scriptPath = value;
        o.replay = true;
    } else if (name == "--audio-out") {
        if (value.empty()) {
            return "--audio-out wants a file name";
        }
        o.audioOutPath = value;
    } else if (name == "--help") {
        o.help = true;
    } else if (name == "--autoplay") {
        const auto target = CommandLine::parseAutoplayTarget(value);
        if (!target) {
            return "--autoplay wants level:PACK:INDEX, campaign, survival or soak:HOURS (got '" +
                   value + "')";
        }
        o.autoplay = *target;
    } else if (name == "--speed") {
        const auto speed = textparsing::integer(value, kMinSpeed, kMaxSpeed);
        if (!speed) {
            return "--speed wants 1, 2, 3 or 4 (got '" + value + "')";
        }
        o.speed = static_cast<int>(*speed);
    }
    return {};
}

// The options that only make sense together; an error message, or empty when they fit.
std::string checkCombinations(const LaunchOptions& o, bool speedGiven) {
    // The checks run in order and the first that fails gives the message, so --autoplay without
    // --headless is reported before any other conflict.
    if (o.autoplay && !o.headless) {
        return "--autoplay needs --headless";
    }
    if (o.audioOutPath && !o.headless) {
        return "--audio-out needs --headless (a window plays its sound aloud)";
    }
    // Since --replay fills scriptPath as well, this also refuses --autoplay together with
    // --replay.
    if (o.autoplay && o.scriptPath) {
        return "--autoplay and --script cannot be used together";
    }
    if (o.replay && o.headless) {
        return "--replay plays in a window; replay headless with --headless --script FILE";
    }
    if (o.autoplay && o.recordPath) {
        return "--autoplay and --record cannot be used together";
    }
    // Needs the separate flag because o.speed holds a number either way and cannot tell a given
    // speed from the default.
    if (speedGiven && !o.autoplay) {
        return "--speed needs --autoplay";
    }
    return {};
}

}  // namespace

// Splits at the first x: 1280x720 gives the texts 1280 and 720. Both sides are limited to
// kMaxSide, small enough for a float to hold each whole number exactly.
std::optional<eng::Size> CommandLine::parseSize(const std::string& text) {
    const size_t x = text.find('x');
    if (x == std::string::npos) {
        return std::nullopt;
    }
    const auto w = textparsing::integer(std::string_view(text).substr(0, x), 1, kMaxSide);
    const auto h = textparsing::integer(std::string_view(text).substr(x + 1), 1, kMaxSide);
    if (!w || !h) {
        return std::nullopt;
    }
    return eng::Size(static_cast<float>(*w), static_cast<float>(*h));
}

std::optional<StartTarget> CommandLine::parseStartTarget(const std::string& text) {
    using Kind = StartTarget::Kind;
    for (const auto& [word, kind] : kStartWords) {
        // The word for Level is skipped because a level needs its two numbers; the bare word falls
        // through to the prefix test below and is refused there.
        if (kind != Kind::Level && text == word) {
            return StartTarget{kind, 0, 0};
        }
    }
    // level:P:I — whether that level exists is the level catalogue's question, asked at start.
    const std::string_view prefix = "level:";
    // Searching backwards from position 0 can only match at the very start, so this is a prefix
    // test.
    if (text.rfind(prefix, 0) != 0) {
        return std::nullopt;
    }
    // For level:2:5 the rest is 2:5 and its colon is at position 1, giving pack 2 and index 5. The
    // views point into text, so no copies are made.
    const std::string_view rest = std::string_view(text).substr(prefix.size());
    const size_t colon = rest.find(':');
    if (colon == std::string_view::npos) {
        return std::nullopt;
    }
    const auto pack = textparsing::integer(rest.substr(0, colon), 0, 9999);
    const auto index = textparsing::integer(rest.substr(colon + 1), 0, 9999);
    if (!pack || !index) {
        return std::nullopt;
    }
    return StartTarget{Kind::Level, static_cast<int>(*pack), static_cast<int>(*index)};
}

// Handles campaign and soak itself and leaves the other forms to parseStartTarget, so both options
// read level:PACK:INDEX alike. Start targets other than survival and a level, such as the menu,
// are refused here.
std::optional<AutoplayTarget> CommandLine::parseAutoplayTarget(const std::string& text) {
    using Kind = AutoplayTarget::Kind;
    if (text == "campaign") {
        return AutoplayTarget{Kind::Campaign, 0, 0};
    }
    if (text.starts_with(kSoakPrefix)) {
        const auto hours = textparsing::integer(std::string_view(text).substr(kSoakPrefix.size()),
                                                1, kMaxSoakHours);
        // Once the prefix matches, a bad hour count ends the parse, since no other form begins
        // this way.
        if (!hours) {
            return std::nullopt;
        }
        return AutoplayTarget{Kind::Soak, 0, 0, static_cast<int>(*hours)};
    }
    const auto start = parseStartTarget(text);
    if (start && start->kind == StartTarget::Kind::Survival) {
        return AutoplayTarget{Kind::Survival, 0, 0};
    }
    if (start && start->kind == StartTarget::Kind::Level) {
        return AutoplayTarget{Kind::Level, start->pack, start->index};
    }
    return std::nullopt;
}

// Soak opens the same survival scene as a plain survival run. Campaign leaves the switch and uses
// the final return, which opens pack 0, index 0.
StartTarget CommandLine::startOf(const AutoplayTarget& target) {
    switch (target.kind) {
        case AutoplayTarget::Kind::Level:
            return {StartTarget::Kind::Level, target.pack, target.index};
        case AutoplayTarget::Kind::Survival:
        case AutoplayTarget::Kind::Soak:
            return {StartTarget::Kind::Survival, 0, 0};
        case AutoplayTarget::Kind::Campaign:
            break;
    }
    return {StartTarget::Kind::Level, 0, 0};
}

std::string CommandLine::startTargetText(const StartTarget& target) {
    return target.text();
}

std::string CommandLine::defaultSaveDir(const EnvLookup& env) {
    // Only absolute paths count: the base directory rules call a relative one invalid, and a
    // store under whatever the working directory happens to be is a store the player loses.
    const auto absolute = [&env](const char* name) {
        const auto value = env(name);
        // The conditional applies to the whole chain of tests, so an unset, empty or relative
        // value all come back as an empty string and the caller needs just one check.
        return value && !value->empty() && value->front() == '/' ? *value : std::string();
    };
    // With XDG_DATA_HOME set to "data" and HOME to "/home/player", the first is passed over and
    // the result is /home/player/.local/share/orbit-warden.
    if (const std::string xdg = absolute("XDG_DATA_HOME"); !xdg.empty()) {
        return xdg + "/orbit-warden";
    }
    if (const std::string home = absolute("HOME"); !home.empty()) {
        return home + "/.local/share/orbit-warden";
    }
    return {};
}

// The folder beside the sources is considered only in builds that define OW_SOURCE_DIR, and only
// if it exists at run time. The fallback is relative to the working directory and is returned
// without a check.
std::string CommandLine::defaultAssetsDir(const DirExists& dirExists) {
#ifdef OW_SOURCE_DIR
    const std::string besideSources = std::string(OW_SOURCE_DIR) + "/assets";
    if (dirExists(besideSources)) {
        return besideSources;
    }
#else
    (void)dirExists;
#endif
    return "assets";
}

// Stops at the first error, leaving the options partly filled, so callers must test ok() before
// using them. An option given twice keeps its last value, apart from the script sources, which are
// counted.
CommandLine::Result CommandLine::parse(const std::vector<std::string>& args, const EnvLookup& env,
                                       const DirExists& dirExists) {
    Result result;
    LaunchOptions& o = result.options;
    bool speedGiven = false;
    int scriptSources = 0;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // Both "--name value" and "--name=value" are accepted.
        const size_t eq = arg.find('=');
        // Cutting at the first equals sign turns --size=800x600 into --size, and any later equals
        // sign stays in the value. Without one, eq is npos and substr keeps the whole argument.
        // Arguments not starting with two dashes are looked up uncut.
        const std::string name = arg.rfind("--", 0) == 0 ? arg.substr(0, eq) : arg;
        const OptionSpec* spec = findOption(name);
        if (spec == nullptr) {
            result.error = arg.rfind("-", 0) == 0 ? "unknown option '" + arg + "'"
                                                  : "unexpected argument '" + arg + "'";
            return result;
        }
        std::string value;
        if (eq != std::string::npos) {
            if (!spec->takesValue) {
                result.error = name + " takes no value";
                return result;
            }
            value = arg.substr(eq + 1);
        } else if (spec->takesValue) {
            if (i + 1 >= args.size()) {
                result.error = name + " needs a value";
                return result;
            }
            // Advancing i here keeps the loop from reading the value as an option. The next
            // argument is taken whatever it looks like, which is how a lone dash reaches --script.
            value = args[++i];
        }
        result.error = apply(o, name, value);
        if (!result.ok()) {
            return result;
        }
        speedGiven = speedGiven || name == "--speed";
        // Both options write scriptPath, so a second one would silently replace the first;
        // counting them turns that into an error.
        scriptSources += name == "--script" || name == "--replay" ? 1 : 0;
        if (scriptSources > 1) {
            result.error = "give one of --script and --replay, once";
            return result;
        }
    }
    // Runs after the loop so that the order of options does not matter: --speed 2 may come before
    // the --autoplay it depends on.
    result.error = checkCombinations(o, speedGiven);
    if (!result.ok()) {
        return result;
    }
    if (o.autoplay) {
        // Replaces whatever --start asked for, because the autoplay target decides the first
        // scene.
        o.start = startOf(*o.autoplay);
    }
    // Autoplay and help runs go on with an empty saveDir, so they also work where HOME is not set.
    // For other runs a missing folder is an error.
    if (o.saveDir.empty() && !o.autoplay && !o.help) {
        o.saveDir = defaultSaveDir(env);
        if (o.saveDir.empty()) {
            result.error =
                "no folder for the saved game: HOME (or XDG_DATA_HOME) is not set to an "
                "absolute path; give one with --save-dir DIR";
            return result;
        }
    }
    if (o.assetsDir.empty()) {
        o.assetsDir = defaultAssetsDir(dirExists);
    }
    return result;
}

CommandLine::Result CommandLine::parse(int argc, char** argv) {
    // Skips the program name. With argc 0 both ends are argv itself, which gives an empty list
    // instead of a range that starts past its end.
    std::vector<std::string> args(argv + (argc > 0 ? 1 : 0), argv + argc);
    const EnvLookup env = [](const std::string& name) -> std::optional<std::string> {
        const char* value = std::getenv(name.c_str());
        // Copies the text at once, since getenv's buffer belongs to the environment. A variable
        // set to nothing becomes an empty string, not nullopt; defaultSaveDir treats the two
        // alike.
        return value ? std::optional<std::string>(value) : std::nullopt;
    };
    const DirExists dirExists = [](const std::string& path) {
        std::error_code ec;
        // The overload with an error code returns false when the path cannot be examined, where
        // the other one would throw.
        return std::filesystem::is_directory(path, ec);
    };
    return parse(args, env, dirExists);
}

// Written by hand, independently of kOptions, so a new option needs its lines here too. The
// adjacent literals join into one string, so each printed line needs its own newline; an entry may
// span two literals, as --rewarded-video does.
std::string CommandLine::usage() {
    return "Usage: orbit-warden [options]\n"
           "\n"
           "Without options the game opens a 1280x720 window and plays.\n"
           "\n"
           "  --size WxH               visible size in points (default 1280x720)\n"
           "  --save-dir DIR           where the saved progress lives (default\n"
           "                           $XDG_DATA_HOME/orbit-warden, else\n"
           "                           ~/.local/share/orbit-warden)\n"
           "  --assets DIR             the asset folder (default: the one in the source tree,\n"
           "                           else ./assets)\n"
           "  --headless               no window and no audio device; fixed 1/60 s frames\n"
           "  --script FILE            run the commands of FILE (- for standard input), then quit\n"
           "  --seed N                 seed the random generator with N instead of the time\n"
           "  --start WHAT             first scene: menu (default), levels, bestiary, survival,\n"
           "                           or level:PACK:INDEX\n"
           "  --rewarded-video on|off  whether a rewarded video is reported available (default "
           "off)\n"
           "  --autoplay TARGET        (with --headless) the built-in player plays level:P:I,\n"
           "                           campaign or survival and prints one JSON line a level\n"
           "  --speed 1|2              (with --autoplay) the game speed the player chooses\n"
           "  --services FILE          the services' settings (default: services.json in the\n"
           "                           save directory; without one the services run empty)\n"
           "  --record FILE            write the run (window or headless) as a script that\n"
           "                           --headless --script FILE replays to the same end\n"
           "  --replay FILE            play a recorded run in a window at normal speed\n"
           "  --audio-out FILE         (with --headless) mix the run's sound into a WAV file\n"
           "  --help                   show this text\n"
           "\n"
           "Script commands: frames N, seconds S, tap X Y, down X Y, move X Y, up X Y,\n"
           "press TEXT, dialog N, reward video ID AMOUNT, reward offerwall NETWORK AMOUNT,\n"
           "background, foreground, dump, screenshot FILE, quit; # starts a comment.\n"
           "Recorded runs add: seed N, start WHAT, size WxH (header), cancel X Y,\n"
           "check HASH, end.\n"
           "\n"
           "Keys in the window: Esc closes the open window, pauses the level or goes back;\n"
           "Space starts the next wave; F toggles x2; M mines; R meteor strike; H repair;\n"
           "F11 or Alt+Enter toggles fullscreen.\n"
           "See docs/command-line.md.\n";
}
