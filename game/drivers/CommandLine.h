#pragma once
// The options the game is started with. Parsing is pure (no I/O, no globals) so that every
// accepted and refused form can be tested; main() prints the message and picks the exit status.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Geometry.h"
#include "game/app/LaunchOptions.h"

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
