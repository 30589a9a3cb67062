#pragma once
// The built-in player of --autoplay: plays a level, the campaign or survival through the same
// taps a player makes, looking at the game only through the state a dump reports. It presses on
// through the tutorial pages and new-turret notices, leaves the battle to AutoPlayStrategy,
// spends a repair from the defeat window when the strategy says so (a play nearly won), and after
// each outcome prints the play's line (AutoPlayReport) and goes on:
//  - a won campaign level leads to the next by the level-complete window's Next level; where
//    that window has none (the last level of a pack) the next level's scene is started the way
//    --start level:P:I starts it, keeping the store;
//  - a lost level is restarted by the defeat window's Restart up to kMaxAttempts plays in all,
//    each following the build order the coach (AutoPlayCoach) has learnt from the plays before,
//    then the campaign goes on to the next level as above (there is no level select to pick it);
//  - survival is played once, until the base falls;
//  - a soak replays survival by the defeat window's Restart until its hours of game time have
//    passed, spending mines and meteors whenever it can, and prints a line each game hour with
//    the process's peak resident memory and one each play with the nodes alive at its start
//    (the scene before it replaced), so leaks and a growing scene graph show.
// A play that neither wins nor loses within kMaxPlayFrames is stopped and reported as timed out.

#include <array>
#include <chrono>
#include <optional>
#include <ostream>

#include "game/autoplay/AutoPlayCoach.h"
#include "game/autoplay/AutoPlayMove.h"
#include "game/autoplay/AutoPlayReport.h"
#include "game/autoplay/AutoPlayStrategy.h"
#include "game/autoplay/AutoPlayView.h"
#include "game/drivers/CommandLine.h"

class GameLoop;
class PlatformRecorder;

class AutoPlayer {
public:
    // Plays of a level before the campaign goes on without it. A level's first play spends no
    // stock (a new player tries a level first with turrets alone); the second may spend one
    // meteor strike or minefield, in an emergency; the kPressingFromAttempt'th presses with half
    // the strikes and minefields held and every repair, and the plays after it with everything
    // (AutoPlayStrategy::StockUse). Stocks are earned by first wins (QBStockRewards), and spread
    // thin over many plays they save none, so a level that has beaten two plays gets them in
    // bulk. Survival, played once, gets one.
    static constexpr int kMaxAttempts = 40;
    static constexpr int kPressingFromAttempt = 3;
    // An hour of game at 60 frames a second.
    static constexpr long long kMaxPlayFrames = 60LL * 60 * 60;

    // The game must already run the target's first scene (CommandLine::startOf).
    AutoPlayer(GameLoop& loop, PlatformRecorder* recorder, const AutoplayTarget& target, int speed,
               std::ostream& out);

    // Plays to the end of the target; returns the exit status (0 whatever was won).
    int run();

private:
    using Clock = std::chrono::steady_clock;
    struct Play {
        int pack = 0;
        int index = 0;
        int attempt = 1;
        long long startFrame = 0;
        Clock::time_point wallStart;
        int wonStatus = 0;            // from the "Level Won" event, once it came
        std::array<int, 3> stocks{};  // meteor strikes, minefields, repairs at its start
    };

    AutoPlayMove decide(const AutoPlayView& view);
    AutoPlayMove onLevelComplete(const AutoPlayView& view);
    AutoPlayMove onDefeat(const AutoPlayView& view);
    // Leaves the current level after its outcome: on to the next one, a restart, or the end.
    AutoPlayMove goOn(const AutoPlayView& view, bool won);
    void beginPlay(const AutoPlayView& view);
    // How a play of a level, its `attempt`th, may spend the `held` meteor strikes and
    // minefields.
    static AutoPlayStrategy::StockUse stockUse(int attempt, bool survival, int held);
    void reportLevel(const AutoPlayView& view, bool won, bool timedOut);
    void reportSurvival(const AutoPlayView& view, bool timedOut);
    bool soaking() const { return m_target.kind == AutoplayTarget::Kind::Soak; }
    // A soak's hour lines, for each game hour that ended by `frame`.
    void reportSoakHours(long long frame);
    // Starts a level's scene as --start level:P:I does; the store stays as it is.
    void startLevelScene(int pack, int index);
    void tap(eng::Vec2 point);
    // The player's tap on button `button` of the open native dialog.
    void answer(int button);
    double wallSince(Clock::time_point start) const;

    GameLoop& m_loop;
    PlatformRecorder* m_recorder;
    AutoplayTarget m_target;
    AutoPlayStrategy m_strategy;
    AutoPlayCoach m_coach;
    AutoPlayReport m_report;
    std::optional<Play> m_play;  // the play under way; empty between an outcome and the next
    int m_nextAttempt = 1;
    bool m_finished = false;
    int m_soakHoursReported = 0;
    int m_soakPlays = 0;
};
