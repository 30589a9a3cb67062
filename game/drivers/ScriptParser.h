#pragma once
// Turns script lines into commands. Pure: the runner reads lines and executes what this returns.

#include <optional>
#include <string>
#include <string_view>

#include "game/drivers/ScriptCommand.h"

class ScriptParser {
public:
    struct Line {
        std::optional<ScriptCommand> command;  // empty for blank lines and comments
        std::string error;                     // set when the line cannot be parsed
        bool ok() const { return error.empty(); }
    };

    static Line parse(std::string_view line);

    // Whether a recording may hold the command: the lines --record writes (the header, frames,
    // the touches, background and foreground, dialog answers, checks, dump and end). Taps by
    // caption, keys, rewards, screenshots and quit are a test script's alone: a recording
    // someone shares must not write files, grant gold or act on anything but its inputs.
    static bool isRecordingInput(ScriptCommand::Kind kind);

    // Frames of 1/60 s that cover `seconds`, rounding up; 1.1 s is 66 frames, not 67.
    static long long framesForSeconds(double seconds);
    // "\n" becomes a line break and "\\" a backslash; other characters stay as written.
    static std::string unescape(std::string_view text);
};
