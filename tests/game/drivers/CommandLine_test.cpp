/*
 * Pins how an argument list turns into launch options, with the environment and the file system
 * replaced by lambdas, so that neither the machine's variables nor its folders affect a result.
 * Most tests go through the local parse helper, which supplies a fixed HOME and a file system
 * without folders; those about the save or assets folder call CommandLine directly with their own
 * lookups. A result is either ok, with options to compare, or carries an error text that has to
 * name the option to blame. Start and autoplay targets are compared as whole structs, so an
 * unexpected pack, index or count also fails.
 */
#include "game/drivers/CommandLine.h"

#include <gtest/gtest.h>

#include <map>

namespace {

using Kind = StartTarget::Kind;

// The lambda owns a copy of the map, so the lookup stays valid after the argument is gone. An
// absent name gives nullopt while a name set to "" gives an empty string, two cases the save
// folder test needs to tell apart.
CommandLine::EnvLookup envOf(std::map<std::string, std::string> vars) {
    return [vars](const std::string& name) -> std::optional<std::string> {
        auto it = vars.find(name);
        return it == vars.end() ? std::nullopt : std::optional<std::string>(it->second);
    };
}

// Answers no to every folder, which makes the assets default fall back to the relative "assets"
// wherever the test runs.
const CommandLine::DirExists kNoDirs = [](const std::string&) { return false; };

// HOME is set because without a home or a --save-dir an ordinary run is refused, and each test
// using this helper would then fail for that reason. The arguments start at the first option, with
// no program name before them.
CommandLine::Result parse(std::vector<std::string> args) {
    return CommandLine::parse(args, envOf({{"HOME", "/home/p"}}), kNoDirs);
}

TEST(CommandLine, DefaultsWithoutOptions) {
    const auto r = parse({});
    ASSERT_TRUE(r.ok()) << r.error;
    EXPECT_EQ(r.options.size, eng::Size(1280, 720));
    EXPECT_FALSE(r.options.headless);
    EXPECT_FALSE(r.options.scriptPath);
    EXPECT_FALSE(r.options.seed);
    EXPECT_EQ(r.options.start, StartTarget{});
    EXPECT_FALSE(r.options.rewardedVideo);
    EXPECT_FALSE(r.options.servicesPath);
    EXPECT_EQ(r.options.saveDir, "/home/p/.local/share/orbit-warden");
    EXPECT_EQ(r.options.assetsDir, "assets");
}

TEST(CommandLine, EveryOptionInBothSpellings) {
    // The first pass gives "--size", "1280x900" as two arguments, the second "--size=1280x900" as
    // one; both have to end in the same options.
    for (const bool joined : {false, true}) {
        std::vector<std::string> args;
        auto add = [&](std::string name, std::string value) {
            if (joined) {
                args.push_back(name + "=" + value);
            } else {
                args.push_back(name);
                args.push_back(value);
            }
        };
        add("--size", "1280x900");
        add("--save-dir", "/tmp/s");
        add("--assets", "/tmp/a");
        // Takes no value, so it is pushed the same way in both passes; "--headless=1" is among the
        // refused cases below. It also has to be present here because --audio-out is refused
        // without it.
        args.push_back("--headless");
        // A lone dash is a value here, not an option, although it begins like one.
        add("--script", "-");
        // The largest 32-bit unsigned value, 2^32 - 1; one more, 4294967296, is refused in the
        // next test.
        add("--seed", "4294967295");
        add("--start", "level:2:10");
        add("--rewarded-video", "on");
        add("--services", "/etc/ow.json");
        add("--audio-out", "/tmp/run.wav");
        const auto r = parse(args);
        ASSERT_TRUE(r.ok()) << r.error;
        EXPECT_EQ(r.options.size, eng::Size(1280, 900));
        EXPECT_EQ(r.options.saveDir, "/tmp/s");
        EXPECT_EQ(r.options.assetsDir, "/tmp/a");
        EXPECT_TRUE(r.options.headless);
        EXPECT_EQ(r.options.scriptPath, "-");
        EXPECT_EQ(r.options.seed, 4294967295u);
        // The inner parentheses keep the commas of the braces from splitting the macro's
        // arguments.
        EXPECT_EQ(r.options.start, (StartTarget{Kind::Level, 2, 10}));
        EXPECT_TRUE(r.options.rewardedVideo);
        EXPECT_EQ(r.options.servicesPath, "/etc/ow.json");
        EXPECT_EQ(r.options.audioOutPath, "/tmp/run.wav");
    }
}

// The name expected in the error is not always the option given: "--autoplay campaign" alone has
// to mention --headless, the option it lacks, and "--speed 2" without an autoplay has to mention
// --autoplay.
TEST(CommandLine, RefusesBadOptionsNamingThem) {
    struct Case {
        std::vector<std::string> args;
        std::string mentions;
    };
    // Values are refused whole, not cut to their valid part: "12abc" is no seed and "1280x720x3"
    // no size. Both ends of a range are tried, such as a soak of 0 and of 101, or a speed of 0 and
    // of 5. An empty value counts as missing in either spelling.
    const Case cases[] = {
        {{"--bogus"}, "--bogus"},
        {{"-h"}, "-h"},
        {{"stray"}, "stray"},
        {{"--size"}, "--size"},
        {{"--size", "1280"}, "--size"},
        {{"--size", "0x720"}, "--size"},
        {{"--size", "1280x-1"}, "--size"},
        {{"--size", "1280x720x3"}, "--size"},
        {{"--size", "12a0x720"}, "--size"},
        {{"--size", "99999x720"}, "--size"},
        {{"--seed", "-1"}, "--seed"},
        {{"--seed", "4294967296"}, "--seed"},
        {{"--seed", "12abc"}, "--seed"},
        {{"--start", "options"}, "--start"},
        {{"--start", "level:1"}, "--start"},
        {{"--start", "level:1:x"}, "--start"},
        {{"--start", "level::3"}, "--start"},
        {{"--rewarded-video", "yes"}, "--rewarded-video"},
        {{"--headless=1"}, "--headless"},
        {{"--script", ""}, "--script"},
        {{"--save-dir="}, "--save-dir"},
        {{"--headless", "--autoplay", "menu"}, "--autoplay"},
        {{"--headless", "--autoplay", "level:0"}, "--autoplay"},
        {{"--headless", "--autoplay", "soak:0"}, "--autoplay"},
        {{"--headless", "--autoplay", "soak:101"}, "--autoplay"},
        {{"--headless", "--autoplay", "soak:"}, "--autoplay"},
        {{"--autoplay", "campaign"}, "--headless"},
        {{"--headless", "--autoplay", "campaign", "--script", "-"}, "--script"},
        {{"--headless", "--autoplay", "campaign", "--speed", "5"}, "--speed"},
        {{"--headless", "--autoplay", "campaign", "--speed", "0"}, "--speed"},
        {{"--headless", "--speed", "2"}, "--autoplay"},
        {{"--services", ""}, "--services"},
        {{"--audio-out", "run.wav"}, "--headless"},
        {{"--headless", "--audio-out="}, "--audio-out"},
    };
    for (const Case& c : cases) {
        const auto r = parse(c.args);
        EXPECT_FALSE(r.ok()) << c.args[0];
        EXPECT_NE(r.error.find(c.mentions), std::string::npos) << r.error;
    }
}

// Each target is taken both ways, from text and back to the same text, so a change to one
// direction has to be matched in the other.
TEST(CommandLine, StartTargets) {
    const std::pair<std::string, StartTarget> cases[] = {
        {"menu", {Kind::Menu, 0, 0}},         {"levels", {Kind::Levels, 0, 0}},
        {"bestiary", {Kind::Bestiary, 0, 0}}, {"survival", {Kind::Survival, 0, 0}},
        {"level:1:3", {Kind::Level, 1, 3}},
    };
    for (const auto& [text, target] : cases) {
        EXPECT_EQ(CommandLine::parseStartTarget(text), target) << text;
        EXPECT_EQ(CommandLine::startTargetText(target), text);
    }
}

TEST(CommandLine, SaveDirFollowsAnAbsoluteXdgThenAnAbsoluteHomeElseTheRunIsRefused) {
    const struct {
        std::map<std::string, std::string> env;
        const char* saveDir;  // "": no folder, the run is refused
    } cases[] = {
        {{{"XDG_DATA_HOME", "/x"}, {"HOME", "/h"}}, "/x/orbit-warden"},
        // Empty or relative values are invalid: they count as unset.
        {{{"XDG_DATA_HOME", ""}, {"HOME", "/h"}}, "/h/.local/share/orbit-warden"},
        {{{"XDG_DATA_HOME", "data"}, {"HOME", "/h"}}, "/h/.local/share/orbit-warden"},
        {{{"XDG_DATA_HOME", "./x"}, {"HOME", "home"}}, ""},
        {{{"HOME", ""}}, ""},
        {{}, ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CommandLine::defaultSaveDir(envOf(c.env)), c.saveDir) << c.saveDir;
        // The same environment goes through a full parse: --headless alone does not lift the need
        // for a save folder, so parsing succeeds exactly where the table names one.
        const auto r = CommandLine::parse({"--headless"}, envOf(c.env), kNoDirs);
        EXPECT_EQ(r.ok(), *c.saveDir != '\0') << r.error;
        if (!r.ok()) {
            // The refusal has to point to the option with which the player can get past it.
            EXPECT_NE(r.error.find("--save-dir"), std::string::npos) << r.error;
        }
    }
    // Without a home, a folder given, an autoplay's own store and --help still run.
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"--save-dir", "s"},
          std::vector<std::string>{"--headless", "--autoplay", "campaign"},
          std::vector<std::string>{"--help"}}) {
        EXPECT_TRUE(CommandLine::parse(args, envOf({}), kNoDirs).ok()) << args[0];
    }
}

// An autoplay sets the start target itself: a campaign begins at level 0:0, and a soak begins in
// survival with its number kept as the fourth field, 4 for "soak:4".
TEST(CommandLine, AutoplayTargetsChooseTheFirstSceneAndAFreshStore) {
    using Auto = AutoplayTarget::Kind;
    struct Case {
        std::string text;
        AutoplayTarget target;
        StartTarget start;
    };
    const Case cases[] = {
        {"campaign", {Auto::Campaign, 0, 0}, {Kind::Level, 0, 0}},
        {"survival", {Auto::Survival, 0, 0}, {Kind::Survival, 0, 0}},
        {"level:1:7", {Auto::Level, 1, 7}, {Kind::Level, 1, 7}},
        {"soak:4", {Auto::Soak, 0, 0, 4}, {Kind::Survival, 0, 0}},
    };
    for (const Case& c : cases) {
        const auto r = parse({"--headless", "--autoplay", c.text, "--speed", "4"});
        ASSERT_TRUE(r.ok()) << r.error;
        EXPECT_EQ(r.options.autoplay, c.target) << c.text;
        EXPECT_EQ(r.options.start, c.start) << c.text;
        EXPECT_EQ(r.options.speed, 4);
        // No --save-dir: the player's own store is not the one played on.
        EXPECT_EQ(r.options.saveDir, "") << c.text;
    }
    // A folder given explicitly still wins over the autoplay's empty one, and the speed is 1 when
    // none is given.
    const auto kept = parse({"--headless", "--autoplay", "campaign", "--save-dir", "/tmp/s"});
    EXPECT_EQ(kept.options.saveDir, "/tmp/s");
    EXPECT_EQ(kept.options.speed, 1);
}

TEST(CommandLine, AssetsDefaultPrefersTheSourceTree) {
    // Every folder exists for this lookup, so the source tree's assets are taken; with kNoDirs the
    // same default is "assets".
    const auto r =
        CommandLine::parse({}, envOf({{"HOME", "/h"}}), [](const std::string&) { return true; });
    EXPECT_EQ(r.options.assetsDir, std::string(OW_SOURCE_DIR) + "/assets");
}

TEST(CommandLine, HelpIsAcceptedAndUsageListsEveryOption) {
    EXPECT_TRUE(parse({"--help"}).options.help);
    // This list is written by hand, so a new option is covered only once it is added here.
    for (const char* name :
         {"--size", "--save-dir", "--assets", "--headless", "--script", "--seed", "--start",
          "--rewarded-video", "--services", "--autoplay", "--speed", "--audio-out", "--help"}) {
        EXPECT_NE(CommandLine::usage().find(name), std::string::npos) << name;
    }
}

}  // namespace
