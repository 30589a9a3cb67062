/*
 * Drives the running game from a script, one line at a time. run() first takes the line the header
 * reader left over, then reads on; it parses each line, holds a recording to the permitted kinds
 * and passes the command to execute(). That returns kGoOn or the exit status to stop with, leaving
 * its reason in m_failure for run() to print beside the line. Touches, keys and background changes
 * reach the game as director events, while frames are advanced through the game loop.
 */
#include "game/drivers/ScriptRunner.h"

#include "engine/input/Control.h"
#include "engine/scene/Director.h"
#include "game/drivers/CommandLine.h"
#include "game/drivers/GameLoop.h"
#include "game/drivers/LevelStateHash.h"
#include "game/drivers/PlatformRecorder.h"
#include "game/drivers/ScriptLineReader.h"
#include "game/drivers/ScriptParser.h"
#include "game/drivers/StateDump.h"
#include "game/drivers/TextParsing.h"
#include "game/services/ox/NativeCallbacks.h"

namespace {

using Kind = ScriptCommand::Kind;

// Script touches use their own id so they never merge with a real finger or the mouse.
constexpr int kScriptTouchId = 1000;

// The caption with blanks trimmed around each line.
std::string looseCaption(const std::string& caption) {
    std::string out;
    size_t start = 0;
    while (true) {
        const size_t end = caption.find('\n', start);
        // On the last line `end` is npos, and the huge count left after the subtraction makes
        // substr take all that remains. " Play \n now" becomes "Play\nnow".
        out += textparsing::trim(std::string_view(caption).substr(start, end - start));
        if (end == std::string::npos) {
            return out;
        }
        out += '\n';
        start = end + 1;
    }
}

void dispatch(eng::InputEvent::Kind kind, eng::Vec2 point = {}) {
    eng::Director::instance().dispatchEvent({kind, kScriptTouchId, point});
}

}  // namespace

ScriptRunner::ScriptRunner(GameLoop& loop, eng::Backend& backend, PlatformRecorder* recorder,
                           std::ostream& out, std::ostream& err)
    : m_loop(loop), m_backend(backend), m_recorder(recorder), m_out(out), m_err(err) {}

eng::Control* ScriptRunner::findControl(const std::string& caption) {
    const std::vector<eng::Control*> controls = StateDump::visibleControls();
    // The exact pass covers the whole list first, so a later control with the exact caption wins
    // over an earlier one that matches only loosely.
    for (const bool loose : {false, true}) {
        const std::string wanted = loose ? looseCaption(caption) : caption;
        for (eng::Control* control : controls) {
            const std::string have = loose ? looseCaption(control->caption()) : control->caption();
            if (control->touchable() && have == wanted) {
                return control;
            }
        }
    }
    return nullptr;
}

void ScriptRunner::dispatchTouch(Kind kind, eng::Vec2 point) {
    using Event = eng::InputEvent::Kind;
    switch (kind) {
        case Kind::Tap:
            dispatch(Event::TouchBegan, point);
            dispatch(Event::TouchEnded, point);
            break;
        case Kind::Down:
            dispatch(Event::TouchBegan, point);
            break;
        case Kind::Cancel:
            dispatch(Event::TouchCancelled, point);
            break;
        case Kind::Move:
            dispatch(Event::TouchMoved, point);
            break;
        // Meant for Up, but any other kind would end a touch here as well, so callers must pass
        // touch kinds only.
        default:
            dispatch(Event::TouchEnded, point);
            break;
    }
}

// Each call costs one frame: a tap takes one, while down, move and up on separate lines take
// three.
void ScriptRunner::touch(Kind kind, eng::Vec2 point) {
    dispatchTouch(kind, point);
    // The touch belongs to the frame that follows it, so its effect is visible to a dump.
    m_loop.step();
}

// Touches, `press` and keys each run one frame. Dialog answers, rewards, background and foreground
// do not step the loop, so a script needs a `frames` line after them to let the game run on.
int ScriptRunner::execute(const ScriptCommand& command) {
    switch (command.kind) {
        case Kind::Frames:
            m_loop.runFixedFrames(command.count);
            return kGoOn;
        case Kind::Tap:
        case Kind::Down:
        case Kind::Move:
        case Kind::Up:
        case Kind::Cancel:
            touch(command.kind, command.point);
            return kGoOn;
        case Kind::Key: {
            eng::InputEvent key{eng::InputEvent::Kind::KeyPressed, 0, {}};
            key.key = static_cast<eng::Key>(command.count);
            eng::Director::instance().dispatchEvent(key);
            m_loop.step();
            return kGoOn;
        }
        case Kind::Press: {
            const eng::Control* control = findControl(command.text);
            if (!control) {
                m_failure = "no visible, enabled control has the caption '" + command.text + "'";
                return ExitTargetMissing;
            }
            // The control is not called directly: a tap at the centre of its box goes through the
            // director, as a tap by coordinates would.
            const eng::Rect box = control->worldBoundingBox();
            touch(Kind::Tap, {box.midX(), box.midY()});
            return kGoOn;
        }
        case Kind::Dialog:
            // Without a recorder there is no dialog to ask about, so a null one is reported the
            // same way.
            if (!m_recorder || !m_recorder->openDialog()) {
                m_failure = "no native dialog is open";
                return ExitTargetMissing;
            }
            // The parser lets 0 to 2 through without knowing the dialog, so a button it lacks is
            // found out only here.
            if (!m_recorder->answerDialog(static_cast<int>(command.count))) {
                m_failure = "the open dialog has no button " + std::to_string(command.count);
                return ExitTargetMissing;
            }
            return kGoOn;
        // Through the platform's own entry points: delivered at the start of the next frame.
        case Kind::RewardVideo:
            Java_com_marrowind_oxads_Ads_sharedOnVideoRewardReceived(
                nullptr, nullptr, command.id, static_cast<int>(command.amount));
            return kGoOn;
        case Kind::RewardOfferWall:
            Java_com_marrowind_oxads_Ads_sharedOnOfferWallSuccess(nullptr, nullptr, command.id,
                                                                  command.amount);
            return kGoOn;
        case Kind::Background:
            dispatch(eng::InputEvent::Kind::Background);
            return kGoOn;
        case Kind::Foreground:
            dispatch(eng::InputEvent::Kind::Foreground);
            return kGoOn;
        case Kind::Dump:
            // std::endl flushes, which a tool on the other end of a pipe needs: it waits for this
            // dump before sending its next command.
            m_out << StateDump::toLine(StateDump::capture(m_recorder)) << std::endl;
            return kGoOn;
        case Kind::Screenshot:
            if (!m_backend.writeScreenshot(command.text)) {
                m_failure = "could not write the screenshot " + command.text;
                return ExitStartupError;
            }
            return kGoOn;
        case Kind::Quit:
        case Kind::End:
            // m_failure stays empty, so run() stops without printing anything.
            return ExitOk;
        // ScriptHeader::read has already taken the first of each, so one that gets here is
        // repeated or comes after another command.
        case Kind::Seed:
        case Kind::Start:
        case Kind::Size:
            m_failure = "a recording's header line belongs before every other line";
            return ExitUsageError;
        case Kind::Check: {
            const std::string found = LevelStateHash::current();
            // Compared as text, which works because the parser admits lower-case digits only.
            if (found != command.text) {
                m_failure = "at frame " + std::to_string(eng::Director::instance().frameCount()) +
                            " the game is not the one recorded (its state's hash is " + found +
                            "): the recording belongs to another build, seed or store";
                return ExitReplayDiverged;
            }
            return kGoOn;
        }
    }
    return kGoOn;
}

int ScriptRunner::run(std::istream& in, const ScriptHeader& header, bool recording) {
    // A recording may be anyone's: it carries inputs only, never a test script's powers.
    const bool inputsOnly = recording || header.isRecording();
    std::optional<std::string> pending = header.pending;
    // With a default header nothing is pending and the number is 1, so a stream that was not read
    // before counts from its first line.
    int number = header.pendingLine;
    ScriptLineReader reader(in);
    std::string text;
    while (true) {
        if (pending) {
            text = std::move(*pending);
            pending.reset();
        } else {
            const ScriptLineReader::Result result = reader.next(text);
            if (auto failure = ScriptHeader::readFailure(result, number, text)) {
                m_err << *failure << '\n';
                return ExitUsageError;
            }
            // Leaves the loop instead of returning, so that the test for a missing `end` below
            // still runs.
            if (result == ScriptLineReader::Result::End) {
                break;
            }
        }
        const ScriptParser::Line line = ScriptParser::parse(text);
        std::string error = line.error;
        if (line.ok() && line.command && inputsOnly &&
            !ScriptParser::isRecordingInput(line.command->kind)) {
            error =
                "a recording holds only the lines --record writes (see Recordings in "
                "docs/command-line.md), not this command";
        }
        if (!error.empty()) {
            m_err << ScriptHeader::lineError(number, text, error) << '\n';
            return ExitUsageError;
        }
        if (line.command) {
            const int status = execute(*line.command);
            if (status != kGoOn) {
                if (!m_failure.empty()) {
                    m_err << ScriptHeader::lineError(number, text, m_failure) << '\n';
                }
                return status;
            }
            // Asked after each command, since any frame it ran may have ended the game. This is a
            // success even in a recording whose `end` has not been reached.
            if (m_loop.ending()) {
                return ExitOk;
            }
        }
        ++number;
    }
    // `end` returns from inside the loop, so a recording gets here only when its stream ran out
    // first.
    if (inputsOnly) {
        m_err << "script line " << number
              << ": the recording stops before its 'end' line: the file was cut short\n";
        return ExitUsageError;
    }
    return ExitOk;
}
