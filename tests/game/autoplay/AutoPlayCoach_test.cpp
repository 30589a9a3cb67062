// The build orders the autoplayer's coach proposes for the next play of a level it lost.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <utility>
#include <vector>

#include "game/autoplay/AutoPlayCoach.h"
#include "game/catalog/QBTurretTypes.h"

namespace {

using Step = AutoPlayBuildStep;
using Play = AutoPlayCoach::Play;

constexpr std::pair<int, int> kLevel{1, 4};
constexpr std::pair<int, int> kOtherLevel{2, 0};
constexpr int kSlots = 5;
// Enough plays for every kind of change, and for two at once, to turn up many times.
constexpr int kLastAttempt = 200;

// A lost play that built lasers on 1 and 3, upgraded 3 twice and then built a plasma on 2, on a
// level that allows lasers and plasmas.
Play typicalPlay(float score) {
    Play play;
    play.taken = {Step::build(1, TurretLaser), Step::build(3, TurretLaser), Step::upgrade(3),
                  Step::upgrade(3), Step::build(2, TurretPlasma)};
    play.score = score;
    play.turretSlots = {1, 2, 3};
    play.types = {TurretLaser, TurretPlasma};
    return play;
}

// Plays the level once with whatever order the coach gives and loses it as `play`.
void lose(AutoPlayCoach& coach, int attempt, Play play) {
    coach.orderFor(kLevel, attempt);
    coach.lost(std::move(play));
}

TEST(AutoPlayCoach, TheFirstPlayOfALevelChoosesEveryBuyItself) {
    AutoPlayCoach coach;
    EXPECT_TRUE(coach.orderFor(kLevel, 1).empty());
    coach.lost(typicalPlay(3));
    EXPECT_FALSE(coach.orderFor(kLevel, 2).empty());
}

TEST(AutoPlayCoach, ANewLevelForgetsThePlaysOfTheLastOne) {
    AutoPlayCoach coach;
    lose(coach, 1, typicalPlay(3));
    EXPECT_TRUE(coach.orderFor(kOtherLevel, 1).empty());
    // Back on the first level, its plays are gone too.
    EXPECT_TRUE(coach.orderFor(kLevel, 2).empty());

    // A play lost after the switch belongs to the level asked about last.
    AutoPlayCoach switched;
    lose(switched, 1, typicalPlay(3));
    switched.orderFor(kOtherLevel, 1);
    Play other;
    other.taken = {Step::build(4, TurretRocket)};
    other.turretSlots = {4};
    other.types = {TurretRocket};
    switched.lost(other);
    for (const Step& s : switched.orderFor(kOtherLevel, 2)) {
        EXPECT_TRUE(s.kind == Step::Kind::Upgrade ? s.slot == 4 : s.type == TurretRocket);
    }
}

TEST(AutoPlayCoach, AVariationUsesOnlyTheSlotsAndTypesThePlayKnew) {
    struct Case {
        const char* what;
        Play play;
    };
    Play empty;
    Play noTurretStood;  // lost before building anything
    noTurretStood.types = {TurretRocket};
    Play oneStep;
    oneStep.taken = {Step::build(0, TurretLaser)};
    oneStep.turretSlots = {0};
    oneStep.types = {TurretLaser};
    const Case cases[] = {
        {"a typical play", typicalPlay(4.5f)},
        {"a single step", oneStep},
        {"nothing taken, a type allowed", noTurretStood},
        {"nothing taken, nothing known", empty},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        AutoPlayCoach coach;
        lose(coach, 1, c.play);
        for (int attempt = 2; attempt <= kLastAttempt; ++attempt) {
            SCOPED_TRACE(attempt);
            const AutoPlayBuildOrder order = coach.orderFor(kLevel, attempt);
            for (const Step& s : order) {
                if (s.kind == Step::Kind::Upgrade) {
                    EXPECT_TRUE(c.play.turretSlots.count(s.slot)) << "upgrade on " << s.slot;
                } else {
                    EXPECT_GE(s.slot, 0);
                    EXPECT_LT(s.slot, kSlots);
                    EXPECT_TRUE(c.play.types.count(s.type)) << "build of " << s.type;
                }
            }
            if (c.play.turretSlots.empty() && c.play.types.empty()) {
                EXPECT_TRUE(order.empty()) << "nothing to vary with";
            }
        }
    }
}

TEST(AutoPlayCoach, AVariationChangesAFewStepsAndLaterPlaysTryOthers) {
    struct Case {
        const char* what;
        Play play;
    };
    // Lasers only and the same upgrade three times: a retype or a swap of two of its steps
    // changes nothing, so the coach must look further for a change.
    Play oneLaser;
    oneLaser.taken = {Step::build(1, TurretLaser), Step::upgrade(1), Step::upgrade(1),
                      Step::upgrade(1)};
    oneLaser.score = 2;
    oneLaser.turretSlots = {1};
    oneLaser.types = {TurretLaser};
    const Case cases[] = {
        {"a typical play", typicalPlay(4.5f)},
        {"one laser upgraded three times", oneLaser},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        AutoPlayCoach coach;
        lose(coach, 1, c.play);
        std::set<std::vector<std::pair<int, int>>> distinct;
        // Past the plays that open afresh, each varies the best order so far.
        const int first = AutoPlayCoach::kFreshPlays + 1;
        for (int attempt = first; attempt < first + kLastAttempt; ++attempt) {
            SCOPED_TRACE(attempt);
            const AutoPlayBuildOrder order = coach.orderFor(kLevel, attempt);
            EXPECT_NE(order, c.play.taken) << "the lost order played again";
            // Two changes add at most two steps; a cut keeps at least the first.
            EXPECT_GE(order.size(), 1u);
            EXPECT_LE(order.size(), c.play.taken.size() + 2);
            std::vector<std::pair<int, int>> key;
            for (const Step& s : order) {
                key.push_back({s.kind == Step::Kind::Upgrade ? -1 : s.type, s.slot});
            }
            distinct.insert(key);
        }
        EXPECT_GT(distinct.size(), 10u) << "later plays keep to a few orders";
    }
}

TEST(AutoPlayCoach, ThePlaysAfterTheFirstOpenAfreshWithTheUpgradesOfTurretsThatStood) {
    AutoPlayCoach coach;
    const Play play = typicalPlay(4.5f);
    lose(coach, 1, play);
    std::vector<AutoPlayBuildOrder> distinct;
    int upgrades = 0;
    int steps = 0;
    for (int attempt = 2; attempt <= AutoPlayCoach::kFreshPlays; ++attempt) {
        const AutoPlayBuildOrder order = coach.orderFor(kLevel, attempt);
        EXPECT_FALSE(order.empty());
        if (std::find(distinct.begin(), distinct.end(), order) == distinct.end()) {
            distinct.push_back(order);
        }
        for (const Step& s : order) {
            upgrades += s.kind == Step::Kind::Upgrade ? 1 : 0;
            ++steps;
        }
    }
    EXPECT_EQ(distinct.size(), static_cast<size_t>(AutoPlayCoach::kFreshPlays - 1));
    EXPECT_GT(upgrades * 2, steps) << "most steps upgrade a turret that stood";
}

TEST(AutoPlayCoach, TheSameHistoryGivesTheSameOrder) {
    AutoPlayCoach first;
    AutoPlayCoach second;
    for (AutoPlayCoach* coach : {&first, &second}) {
        lose(*coach, 1, typicalPlay(2));
        lose(*coach, 2, typicalPlay(3.5f));
    }
    for (int attempt = 3; attempt <= 40; ++attempt) {
        SCOPED_TRACE(attempt);
        const AutoPlayBuildOrder order = first.orderFor(kLevel, attempt);
        EXPECT_EQ(order, second.orderFor(kLevel, attempt));
        EXPECT_EQ(order, first.orderFor(kLevel, attempt)) << "asked twice";
    }
}

// Plays that each upgraded only one slot of their own: a variation's upgrades name its parent.
Play upgradesOn(int slot, float score) {
    Play play;
    play.taken.assign(6, Step::upgrade(slot));
    play.score = score;
    play.turretSlots = {slot};
    play.types = {TurretLaser};
    return play;
}

// How often each slot's play was the parent of the orders for the attempts after `history`.
std::map<int, int> parents(const std::vector<Play>& history) {
    AutoPlayCoach coach;
    int attempt = 1;
    for (const Play& play : history) {
        lose(coach, attempt++, play);
    }
    std::map<int, int> count;
    for (int next = attempt; next < attempt + kLastAttempt; ++next) {
        for (const Step& s : coach.orderFor(kLevel, next)) {
            if (s.kind == Step::Kind::Upgrade) {
                ++count[s.slot];
                break;
            }
        }
    }
    return count;
}

TEST(AutoPlayCoach, TheBestScoringPlayIsTheParentMostOftenAndOnlyTheTopThreeAreParents) {
    // Played in an order other than their ranking: 4 best, then 2, 0, and 1 and 3 last.
    const std::map<int, int> count =
        parents({upgradesOn(0, 5.25f), upgradesOn(1, 2), upgradesOn(2, 6), upgradesOn(3, 1),
                 upgradesOn(4, 9)});
    EXPECT_GT(count.at(4), count.at(2));
    EXPECT_GT(count.at(2), count.at(0));
    EXPECT_GT(count.at(4), kLastAttempt / 2);
    EXPECT_FALSE(count.count(1));
    EXPECT_FALSE(count.count(3));
}

TEST(AutoPlayCoach, AmongEqualScoresTheLaterPlayRanksFirst) {
    const std::map<int, int> count = parents({upgradesOn(0, 4), upgradesOn(1, 4)});
    EXPECT_GT(count.at(1), count.at(0));
}

}  // namespace
