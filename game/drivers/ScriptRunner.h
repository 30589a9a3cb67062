#pragma once
// Runs a script (see docs/command-line.md) against the running game, reading one line at a
// time so that a tool on the other end of a pipe can read each dump before it sends the next
// command.

#include <istream>
#include <ostream>
#include <string>

#include "engine/base/Geometry.h"
#include "game/drivers/ScriptCommand.h"
#include "game/drivers/ScriptHeader.h"

namespace eng {
class Backend;
class Control;
}  // namespace eng

class GameLoop;
class PlatformRecorder;

class ScriptRunner {
public:
    // `recorder` is the platform's when it records (headless): it holds the sounds, analytics and
    // native dialog that dumps report and `dialog` answers.
    ScriptRunner(GameLoop& loop, eng::Backend& backend, PlatformRecorder* recorder,
                 std::ostream& out, std::ostream& err);

    // Runs every line, then returns the exit status: 0 when the script ends, on `quit`, `end`
    // or when the game is asked to end; 2 for a line that cannot be parsed, a header line after
    // the header, or a recording (a script with a header) that stops before its `end`; 3 when
    // `press` or `dialog` finds nothing to act on; 4 when a `check` finds another state.
    // `header`: what ScriptHeader::read took from the stream's first lines, if it was called.
    // A line over ScriptLineReader::kMaxLineBytes, or a stream that fails, is status 2.
    // `recording` (and any script with a header) is a recording: only the input lines
    // ScriptParser::isRecordingInput names are run; any other stops it with status 2.
    int run(std::istream& in, const ScriptHeader& header = {}, bool recording = false);

    // One command; returns -1 to go on, else the exit status to stop with.
    int execute(const ScriptCommand& command);

    // The first visible, enabled control whose caption is `caption`; when none matches
    // exactly, captions are compared again with the blanks around each line ignored.
    static eng::Control* findControl(const std::string& caption);

    // Hands the director the events a touch line stands for (a tap is a touch that begins and
    // ends), without running the frame that follows it.
    static void dispatchTouch(ScriptCommand::Kind kind, eng::Vec2 point);

private:
    static constexpr int kGoOn = -1;

    void touch(ScriptCommand::Kind kind, eng::Vec2 point);

    GameLoop& m_loop;
    eng::Backend& m_backend;
    PlatformRecorder* m_recorder;
    std::ostream& m_out;
    std::ostream& m_err;
    std::string m_failure;
};
