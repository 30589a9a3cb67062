/*
 * Runs whole plays without a person: each turn captures a state dump, reads it into a view, picks
 * one move and carries it out, which also moves the game on. Windows that end, introduce or
 * interrupt a battle are handled here, and the battle itself is left to the strategy. The play
 * under way is held in m_play from the first look at a level without an outcome window until its
 * result is reported. A result must be reported before m_play is cleared, because the report reads
 * the attempt, start times and stocks from it.
 */
#include "game/autoplay/AutoPlayer.h"

#include <sys/resource.h>

#include <algorithm>
#include <array>
#include <string>
#include <utility>

#include "engine/platform/Backend.h"
#include "engine/scene/Director.h"
#include "engine/scene/Node.h"
#include "game/app/StartScenes.h"
#include "game/autoplay/AutoPlayCaptions.h"
#include "game/catalog/QBLevelsHelper.h"
#include "game/drivers/GameLoop.h"
#include "game/drivers/PlatformRecorder.h"
#include "game/drivers/StateDump.h"
#include "game/shell/QBAppSettings.h"
#include "game/ui/hud/QBLevelLoseWindow.h"

namespace {

using namespace autoplay;

// Its own touch id, like the script runner's, so it never merges with another finger.
constexpr int kPlayerTouchId = 1001;
// How long to wait while a window counts down or a scene is being replaced.
constexpr int kWaitFrames = 30;

// These strings are compared with the dump's text exactly, so a renamed window, label or event
// must be renamed here too.
constexpr const char* kCompleteWindow = "QBLevelCompleteWindow";
constexpr const char* kDefeatWindow = "QBLevelLoseWindow";
constexpr const char* kNewTurretsWindow = "QBNewTurretsWindow";
constexpr const char* kScoreLabel = "Total score: ";
constexpr const char* kWonEvent = "Level Won";
constexpr const char* kStatusParam = "level status";

// The button that moves each tutorial page on.
constexpr std::pair<const char*, const char*> kTutorialOnward[] = {
    {"QBTutorialWindow1", "Next"},      {"QBTutorialWindow2", "Next"},
    {"QBTutorialWindow3", "To battle"}, {"QBTutorialWindow4", "Ok"},
    {"QBTutorialWindow5", "Ok"},
};

// The rating names of the "Level Won" event, by status (2 one star ... 5 perfect).
constexpr std::pair<const char*, int> kStatusNames[] = {
    {"1 star", 2}, {"2 stars", 3}, {"3 stars", 4}, {"perfect", 5}};

// A name missing from the table gives 0, which none of the listed ratings uses.
int statusNamed(const std::string& name) {
    for (const auto& [text, status] : kStatusNames) {
        if (name == text) {
            return status;
        }
    }
    return 0;
}

// The whole number at the start of `text` after `prefix`, or 0.
int numberAfter(const std::string* text, size_t prefix = 0) {
    // A null label, or one with nothing left after the prefix, ends here, so callers can pass a
    // failed label lookup straight in.
    if (!text || text->size() <= prefix) {
        return 0;
    }
    // Parsing stops at the first character that is no digit, so "1250 pts" gives 1250. Text
    // without a leading number and a number too large for an int both throw, and both become 0.
    try {
        return std::stoi(text->substr(prefix));
    } catch (const std::exception&) {
        return 0;
    }
}

// Null for a class outside the table, including the empty one of a look with no window open.
const char* tutorialOnward(const std::string& windowClass) {
    for (const auto& [page, caption] : kTutorialOnward) {
        if (windowClass == page) {
            return caption;
        }
    }
    return nullptr;
}

// Waits 30 frames where AutoPlayTaps::press waits 6, since these windows may keep a button
// disabled for a while.
AutoPlayMove pressIfThere(const AutoPlayView& view, const char* caption) {
    if (const AutoPlayView::Control* c = view.enabledControl(caption)) {
        return AutoPlayMove::tap(c->centre);
    }
    return AutoPlayMove::wait(kWaitFrames);
}

}  // namespace

// Only a soak run lets the strategy spend its stocks freely.
AutoPlayer::AutoPlayer(GameLoop& loop, PlatformRecorder* recorder, const AutoplayTarget& target,
                       int speed, std::ostream& out)
    : m_loop(loop),
      m_recorder(recorder),
      m_target(target),
      m_strategy(speed, target.kind == AutoplayTarget::Kind::Soak),
      m_report(out) {
    // Beyond x2 the speed button cycles only with the setting on, as a player would set it.
    if (speed > 2) {
        QBAppSettings::instance()->fasterSpeeds(true);
    }
}

double AutoPlayer::wallSince(Clock::time_point start) const {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// Both touch events go out before the single step, so a tap begins and ends within one frame.
void AutoPlayer::tap(eng::Vec2 point) {
    eng::Director& director = eng::Director::instance();
    director.dispatchEvent({eng::InputEvent::Kind::TouchBegan, kPlayerTouchId, point});
    director.dispatchEvent({eng::InputEvent::Kind::TouchEnded, kPlayerTouchId, point});
    m_loop.step();
}

// Without a recorder nothing is answered, but the step is still taken so that the loop does not
// stand still.
void AutoPlayer::answer(int button) {
    if (m_recorder) {
        m_recorder->answerDialog(button);
    }
    m_loop.step();
}

// The move returned together with m_finished is still carried out before the loop ends, hence the
// one-frame waits that go with it. The exit code says nothing about won or lost plays.
int AutoPlayer::run() {
    const Clock::time_point start = Clock::now();
    while (!m_finished && !m_loop.ending()) {
        // The player reads no projectile: its dumps leave them out.
        const AutoPlayView view = AutoPlayView::fromDump(
            StateDump::capture(m_recorder, StateDump::Detail::WithoutProjectiles));
        const AutoPlayMove move = decide(view);
        if (move.kind == AutoPlayMove::Kind::Tap) {
            tap(move.point);
        } else if (move.kind == AutoPlayMove::Kind::Answer) {
            answer(move.button);
        } else {
            m_loop.runFixedFrames(move.frames);
        }
    }
    m_report.finish(wallSince(start));
    return ExitOk;
}

// Needs a view with a level. The attempt number comes from goOn, which sets it before the level is
// started again, and the stocks are noted before the play can spend any.
void AutoPlayer::beginPlay(const AutoPlayView& view) {
    Play play;
    play.pack = view.level->pack;
    play.index = view.level->index;
    play.attempt = m_nextAttempt;
    play.startFrame = view.frame;
    play.wallStart = Clock::now();
    play.stocks = {view.level->meteors, view.level->mines, view.level->healths};
    m_play = play;
    AutoPlayBuildOrder order = m_coach.orderFor({play.pack, play.index}, play.attempt);
    m_strategy.startLevel(
        stockUse(play.attempt, view.level->freeMode, view.level->meteors + view.level->mines),
        std::move(order), m_coach.styleFor());
    if (soaking()) {
        m_report.soakPlayStarted(++m_soakPlays, eng::Node::liveCount());
    }
}

// The budget grows with the attempts, and the second value tells whether the play presses. With 5
// held, attempts before the pressing one get 0, 1, 2 and so on, the pressing one gets 3, and later
// ones all 5. Survival has a fixed budget of 1, whatever is held.
AutoPlayStrategy::StockUse AutoPlayer::stockUse(int attempt, bool survival, int held) {
    if (survival) {
        return {1, false};
    }
    if (attempt > kPressingFromAttempt) {
        return {held, true};
    }
    // Rounded up, so that a single stock can still be spent.
    if (attempt == kPressingFromAttempt) {
        return {(held + 1) / 2, true};
    }
    return {std::min(held, attempt - 1), false};
}

// An hour is 216000 frames at 60 a second, so game time is counted, not wall time. The loop
// catches up when one move ran past more than one hour mark, and stops at the target's hours.
void AutoPlayer::reportSoakHours(long long frame) {
    constexpr long long kFramesPerHour = 60LL * 60 * 60;
    while (m_soakHoursReported < m_target.hours &&
           frame >= (m_soakHoursReported + 1) * kFramesPerHour) {
        // ru_maxrss is the peak so far, so it never falls, and its unit differs between platforms.
        rusage usage{};
        ::getrusage(RUSAGE_SELF, &usage);
        m_report.soakHour(++m_soakHoursReported, usage.ru_maxrss, eng::Node::liveCount());
    }
}

void AutoPlayer::startLevelScene(int pack, int index) {
    const StartTarget target{StartTarget::Kind::Level, pack, index};
    eng::Director::instance().replaceScene(StartScenes::create(target));
}

// The order of the checks matters: outcome windows come before the time limit, so a finished play
// is not reported as timed out, and the limit comes before the other windows, so a play stuck in
// one still ends.
AutoPlayMove AutoPlayer::decide(const AutoPlayView& view) {
    if (!view.level) {
        // Not in a battle: only a scene on its way in; nothing here leads anywhere else.
        return AutoPlayMove::wait(kWaitFrames);
    }
    if (soaking()) {
        reportSoakHours(view.frame);
    }
    const bool outcome = view.windowClass == kCompleteWindow || view.windowClass == kDefeatWindow;
    // Beginning a play while the old outcome window is still up would report the same result
    // again.
    if (!m_play) {
        if (outcome) {
            return AutoPlayMove::wait(1);  // the old level, still going
        }
        beginPlay(view);
    }
    // Read before the outcome is handled, since the win may be reported in this very look; m_play
    // keeps a status that arrived earlier.
    for (const AutoPlayView::Event& event : view.analytics) {
        if (event.name == kWonEvent && event.params.contains(kStatusParam)) {
            m_play->wonStatus = statusNamed(event.params[kStatusParam].get<std::string>());
        }
    }
    if (view.windowClass == kCompleteWindow) {
        return onLevelComplete(view);
    }
    if (view.windowClass == kDefeatWindow) {
        return onDefeat(view);
    }
    // A timed-out survival play ends the run, while a timed-out level counts as a lost attempt.
    if (view.frame - m_play->startFrame > kMaxPlayFrames) {
        if (view.level->freeMode) {
            reportSurvival(view, true);
            m_finished = true;
            return AutoPlayMove::wait(1);
        }
        reportLevel(view, false, true);
        return goOn(view, false);
    }
    if (const char* onward = tutorialOnward(view.windowClass)) {
        return pressIfThere(view, onward);
    }
    // The notice is read while it is up, because later looks no longer show it.
    if (view.windowClass == kNewTurretsWindow) {
        m_strategy.noteNotice(view);
        return pressIfThere(view, kClose);
    }
    return m_strategy.next(view);
}

AutoPlayMove AutoPlayer::onLevelComplete(const AutoPlayView& view) {
    reportLevel(view, true, false);
    return goOn(view, true);
}

// A repair leaves m_play in place, so the battle goes on as the same attempt.
AutoPlayMove AutoPlayer::onDefeat(const AutoPlayView& view) {
    // While it counts down, a repair in stock brings the base back and the battle goes on.
    if (m_strategy.repairs(*view.level) && view.enabledControl(kRestore)) {
        return pressIfThere(view, kRestore);
    }
    // Nothing is reported until Restart can be pressed, which keeps each defeat to one report.
    if (!view.enabledControl(kRestart)) {
        return AutoPlayMove::wait(kWaitFrames);
    }
    if (view.level->freeMode) {
        reportSurvival(view, false);
        m_play.reset();
        if (soaking() && m_soakHoursReported < m_target.hours) {
            return pressIfThere(view, kRestart);
        }
        m_finished = true;
        return AutoPlayMove::wait(1);
    }
    reportLevel(view, false, false);
    return goOn(view, false);
}

// The play is copied first, as its level and attempt are needed after m_play is cleared; clearing
// it lets the next battle look begin a new one.
AutoPlayMove AutoPlayer::goOn(const AutoPlayView& view, bool won) {
    const Play play = *m_play;
    m_play.reset();
    if (!won && play.attempt < kMaxAttempts) {
        m_nextAttempt = play.attempt + 1;
        if (const AutoPlayView::Control* restart = view.enabledControl(kRestart)) {
            return AutoPlayMove::tap(restart->centre);
        }
        // Reached when no Restart button is enabled, as can happen after a timeout in mid-battle.
        startLevelScene(play.pack, play.index);
        return AutoPlayMove::wait(1);
    }
    // Either won or out of attempts: a campaign moves on from a level it could not win, and the
    // count starts afresh.
    m_nextAttempt = 1;
    const auto next = QBLevelsHelper::instance()->nextLevel(play.pack, play.index);
    if (m_target.kind != AutoplayTarget::Kind::Campaign || !next) {
        m_finished = true;
        return AutoPlayMove::wait(1);
    }
    // After a loss the next level is started directly, even if such a button is there.
    if (const AutoPlayView::Control* button = view.enabledControl(kNextLevel); button && won) {
        return AutoPlayMove::tap(button->centre);
    }
    startLevelScene(next->first, next->second);
    return AutoPlayMove::wait(1);
}

void AutoPlayer::reportLevel(const AutoPlayView& view, bool won, bool timedOut) {
    const AutoPlayView::Level& level = *view.level;
    if (!won) {
        // Ships destroyed, and how nearly the last one that hit the base was.
        const float score = static_cast<float>(level.killed) + 1.f - m_strategy.frontShipHealth();
        // Only losses teach the coach, timeouts included. With 12 ships destroyed and the front
        // one at a quarter of its health the score is 12.75, so near misses rank between whole
        // kills.
        m_coach.lost({m_strategy.taken(), score, m_strategy.turretSlots(),
                      m_strategy.allowedTypes(), m_strategy.style()});
    }
    AutoPlayReport::LevelPlay line;
    line.level = QBLevelsHelper::getLevelName(level.pack, level.index);
    line.attempt = m_play->attempt;
    line.won = won;
    line.status = won ? m_play->wonStatus : 0;
    line.score = won ? numberAfter(view.labelAfter(kScoreLabel)) : 0;
    line.baseHealth = level.baseHealth;
    line.killed = level.killed;
    line.enemiesTotal = level.enemiesTotal;
    line.frames = view.frame - m_play->startFrame;
    line.wallSeconds = wallSince(m_play->wallStart);
    line.timedOut = timedOut;
    line.sold = m_strategy.turretsSold();
    line.stocks = m_play->stocks;
    m_report.levelPlayed(line);
}

// Here the score shares one label with its prefix, which is skipped by length; without that label
// the score is 0.
void AutoPlayer::reportSurvival(const AutoPlayView& view, bool timedOut) {
    const AutoPlayView::Level& level = *view.level;
    AutoPlayReport::SurvivalPlay line;
    line.secondsSurvived = level.secondsSurvived;
    const std::string prefix = QBLevelLoseWindow::kScorePrefix;
    line.score = numberAfter(view.labelStartingWith(prefix), prefix.size());
    line.killed = level.killed;
    line.frames = view.frame - m_play->startFrame;
    line.wallSeconds = wallSince(m_play->wallStart);
    line.timedOut = timedOut;
    m_report.survivalPlayed(line);
}
