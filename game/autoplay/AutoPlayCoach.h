#pragma once
// What the autoplayer learns from losing a level: the build orders its plays of the level
// followed, and how far each got (the ships destroyed). The first play has no order (the
// strategy chooses every buy itself); the next few open with orders drawn afresh (kFreshPlays),
// and each later one follows a variation of one of the best orders so far: a step moved
// earlier, dropped, or added, an upgrade put before a new turret, a turret of another type. So a
// level that beat the player is replayed differently each time, the way a player tries another
// opening after a defeat, and what got further is kept.
//
// The variations come from a generator of the coach's own, seeded by the level and the play's
// number, never from the game's: the same seed and target still give the same run.

#include <random>
#include <set>
#include <utility>
#include <vector>

#include "game/autoplay/AutoPlayBuildOrder.h"
#include "game/autoplay/AutoPlayStyle.h"

class AutoPlayCoach {
public:
    // Plays up to this one, after the first, open in a way of their own (steps drawn afresh,
    // most of them upgrades of turrets that stood) before the best of all is varied: the
    // player's own first choice is often a poor place to start from.
    static constexpr int kFreshPlays = 16;

    // What a play of the level showed the player.
    struct Play {
        AutoPlayBuildOrder taken;   // what its gold went to, in order
        float score = 0.f;          // how far it got: the ships destroyed, and a fraction for
                                    // how nearly the ship that brought the base down was
        std::set<int> turretSlots;  // slots a turret stood on at some time
        std::set<int> types;        // turret types the level allows
        AutoPlayStyle style;        // the judgements it played by
    };

    // The order play number `attempt` (1 for the first) of level (pack, index) follows; a new
    // level forgets the plays of the last one.
    AutoPlayBuildOrder orderFor(std::pair<int, int> level, int attempt);
    // The style that play follows: the default for the first play, else the parent's or,
    // every other time, one of its own.
    AutoPlayStyle styleFor() const { return m_style; }
    // Records a lost play of the level orderFor was last asked about.
    void lost(Play play);

private:
    struct Tried {
        Play play;
        int attempt = 0;
    };

    // One of the best plays so far, the very best most often.
    const Tried& parent();
    void vary(AutoPlayBuildOrder& order, const Tried& from);
    // An order drawn afresh, from what `from` showed of the level.
    AutoPlayBuildOrder freshOrder(const Tried& from);
    int pick(int count);
    // An index into `odds`, each drawn that often out of their sum.
    int pickByOdds(const std::vector<int>& odds);

    std::pair<int, int> m_level{-1, -1};
    int m_attempt = 0;
    std::vector<Tried> m_tried;
    std::mt19937 m_random;
    AutoPlayStyle m_style;
};
