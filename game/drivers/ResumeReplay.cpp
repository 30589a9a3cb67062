/*
 * Rebuilds a level by running its recorded commands through the live director, at a fixed step per
 * tick. run() silences the director's own input, waits for the level to be on stage, then plays
 * the commands in order and compares the state hash at each check. The result is an empty string
 * on success, or else the reason it stopped. Touches and `frames` advance the game; the other
 * lines act between ticks, as the recorder counted them.
 */
#include "game/drivers/ResumeReplay.h"

#include <utility>

#include "engine/scene/Director.h"
#include "game/drivers/GameLoop.h"
#include "game/drivers/LevelStateHash.h"
#include "game/drivers/ScriptRunner.h"
#include "game/services/ox/Ads.h"
#include "game/services/ox/Helper.h"

namespace {

using Kind = ScriptCommand::Kind;

// An upper bound: a level already on stage gets no extra tick, which would shift the inputs after
// it by a frame.
constexpr int kTicksToStage = 2;

// The director takes no input of its own while the replay runs, and gets back what it had.
class QuietInput {
public:
    QuietInput() : m_saved(eng::Director::instance().eventSource()) {
        eng::Director::instance().setEventSource([](std::vector<eng::InputEvent>&) {});
    }
    ~QuietInput() { eng::Director::instance().setEventSource(std::move(m_saved)); }
    QuietInput(const QuietInput&) = delete;
    QuietInput& operator=(const QuietInput&) = delete;

private:
    eng::Director::EventSource m_saved;
};

}  // namespace

ResumeReplay::ResumeReplay(TickHook afterTick, DialogHook dialogAnswered)
    : m_afterTick(std::move(afterTick)), m_dialogAnswered(std::move(dialogAnswered)) {}

void ResumeReplay::tick() {
    if (eng::Director::instance().advance(GameLoop::kFixedFrame) && m_afterTick) {
        m_afterTick();
    }
}

std::string ResumeReplay::run(const std::function<bool()>& onStage,
                              const std::vector<ScriptCommand>& commands) {
    // Lives until run() returns, so every way out, the early errors too, gives the director its
    // source back.
    const QuietInput quiet;
    eng::Director& director = eng::Director::instance();
    // A scene replaced between ticks goes on stage at the end of the next one.
    for (int i = 0; i < kTicksToStage && !onStage(); ++i) {
        tick();
    }
    if (!onStage()) {
        return "its level did not come on stage";
    }
    for (const ScriptCommand& command : commands) {
        switch (command.kind) {
            case Kind::Frames:
                for (long long i = 0; i < command.count; ++i) {
                    tick();
                }
                break;
            case Kind::Tap:
            case Kind::Down:
            case Kind::Move:
            case Kind::Up:
            case Kind::Cancel:
                // The touch is handed in and then one tick runs, matching the recorder's count:
                // `frames 10` followed by `tap` makes 11 ticks.
                ScriptRunner::dispatchTouch(command.kind, command.point);
                tick();
                break;
            case Kind::Background:
            case Kind::Foreground:
                director.dispatchEvent({command.kind == Kind::Background
                                            ? eng::InputEvent::Kind::Background
                                            : eng::InputEvent::Kind::Foreground,
                                        0,
                                        {}});
                break;
            case Kind::Dialog:
                // The dialog was never shown: its answer goes straight to the game.
                if (m_dialogAnswered) {
                    // Told before the callback below, so the observer hears the answer before the
                    // game acts on it.
                    m_dialogAnswered(static_cast<int>(command.count));
                }
                ox::Helper::shared()->onDialogBoxCallback(static_cast<int>(command.count));
                break;
            // As the platform's answers are delivered: between frames, to every observer.
            case Kind::RewardVideo:
                ox::Ads::shared()->onVideoRewardReceived(command.id,
                                                         static_cast<int>(command.amount));
                break;
            case Kind::RewardOfferWall:
                ox::Ads::shared()->onOfferWallSuccess(command.id, command.amount);
                break;
            case Kind::Check:
                // Stops at the first difference, as later inputs would land in a game other than
                // the recorded one.
                if (const std::string found = LevelStateHash::current(); found != command.text) {
                    return "the state after " + std::to_string(director.frameCount()) +
                           " frames is not the one " + "recorded (" + found + ", not " +
                           command.text + ")";
                }
                break;
            case Kind::End:
                // The empty string means success; commands after `end` are not run.
                return {};
            default:
                return "a line that is not a recording's";
        }
        if (director.isEnding()) {
            return "the game was asked to end";
        }
    }
    // Reached when the list runs out, an empty one included: success is reported at `end` alone.
    return "the recording has no end";
}
