#pragma once
// The first lines of a script that say how the game must start: `seed N`, `start WHAT` and
// `size WxH`, as a recorded run begins. They are read before the game starts (the seed and size
// cannot change later), so that `--headless --script FILE` alone replays a recording; options
// given on the command line must agree with them.

#include <istream>
#include <optional>
#include <string>

#include "game/drivers/CommandLine.h"
#include "game/drivers/ScriptLineReader.h"

struct ScriptHeader {
    std::optional<uint32_t> seed;
    std::optional<StartTarget> start;
    std::optional<eng::Size> size;
    int seedLine = 0;
    int startLine = 0;
    int sizeLine = 0;
    // The first line after the header, read but not yet run, and its number.
    std::optional<std::string> pending;
    int pendingLine = 1;
    // Set when a header line cannot be parsed: "script line N: ..."
    std::string error;

    // A script with a header is a recording: it must end with its `end` line.
    bool isRecording() const { return seed || start || size; }

    // Reads header lines (and the blank and comment lines among them) up to the first other
    // line, which it keeps in `pending`.
    static ScriptHeader read(std::istream& in);

    // "script line N: 'TEXT': WHAT", the line quoted as ScriptLineReader::quoted does.
    static std::string lineError(int number, const std::string& text, const std::string& what);
    // The message for a line the reader could not give whole (too long, a read error), if so.
    static std::optional<std::string> readFailure(ScriptLineReader::Result result, int number,
                                                  const std::string& text);

    // Puts the header's values into `options`; an option given on the command line that says
    // otherwise is an error naming the header's line. Empty when they agree.
    std::string applyTo(LaunchOptions& options) const;
};
