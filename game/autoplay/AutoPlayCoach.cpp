#include "game/autoplay/AutoPlayCoach.h"

#include <algorithm>
#include <iterator>

namespace {

constexpr int kSlots = 5;
// How often the parent is the best play, the second or the third (out of their sum).
constexpr int kParentOdds[] = {6, 3, 1};
// The kinds of change, with their odds.
enum class Change { AddUpgrade, AddBuild, Drop, MoveEarlier, Retype, Cut };
constexpr std::pair<Change, int> kChanges[] = {
    {Change::AddUpgrade, 6},  {Change::AddBuild, 3}, {Change::Drop, 3},
    {Change::MoveEarlier, 4}, {Change::Retype, 2},   {Change::Cut, 1},
};
// Early steps decide most (the gold they spend grows into more gold), so half the added steps
// go among the first few, and a step moved earlier may jump far.
constexpr int kEarlySteps = 3;
// A second change follows the first this often (out of 2).
constexpr int kSecondChangeOdds = 1;
// Further changes tried while the order is still the one it was made from.
constexpr int kVaryTries = 8;

constexpr int kFreshStepsLeast = 4;
constexpr int kFreshStepsMore = 8;
constexpr int kFreshUpgradeOdds = 7;  // out of 10

// The styles a play may try.
constexpr float kHomingAccuracies[] = {0.3f, 0.4f, 0.5f, 0.6f, 0.7f};
constexpr float kSaveShares[] = {0.1f, 0.3f, 0.5f, 0.7f};

// Reckoned unsigned: the products wrap for late attempts instead of overflowing an int.
unsigned seedOf(std::pair<int, int> level, int attempt) {
    return static_cast<unsigned>(level.first) * 7919u +
           static_cast<unsigned>(level.second) * 104729u +
           static_cast<unsigned>(attempt) * 15485863u;
}

}  // namespace

AutoPlayBuildOrder AutoPlayCoach::orderFor(std::pair<int, int> level, int attempt) {
    if (level != m_level) {
        m_level = level;
        m_tried.clear();
    }
    m_attempt = attempt;
    m_style = {};
    if (m_tried.empty()) {
        return {};
    }
    m_random.seed(seedOf(level, attempt));
    const Tried& from = parent();
    m_style = from.play.style;
    if (pick(2) == 0) {
        m_style.homingAccuracy = kHomingAccuracies[pick(std::size(kHomingAccuracies))];
        m_style.saveBelowShare = kSaveShares[pick(std::size(kSaveShares))];
    }
    if (attempt <= kFreshPlays) {
        return freshOrder(from);
    }
    AutoPlayBuildOrder order = from.play.taken;
    vary(order, from);
    if (pick(2) < kSecondChangeOdds) {
        vary(order, from);
    }
    // A change can come to nothing (a build retyped to its own type, two equal steps swapped, an
    // added step dropped again): the play that lost is not replayed unchanged.
    for (int tries = 0; order == from.play.taken && tries < kVaryTries; ++tries) {
        vary(order, from);
    }
    return order;
}

AutoPlayBuildOrder AutoPlayCoach::freshOrder(const Tried& from) {
    const std::vector<int> turretSlots(from.play.turretSlots.begin(), from.play.turretSlots.end());
    const std::vector<int> types(from.play.types.begin(), from.play.types.end());
    AutoPlayBuildOrder order;
    const int steps = kFreshStepsLeast + pick(kFreshStepsMore);
    for (int i = 0; i < steps; ++i) {
        if (!turretSlots.empty() && pick(10) < kFreshUpgradeOdds) {
            order.push_back(AutoPlayBuildStep::upgrade(turretSlots[pick(turretSlots.size())]));
        } else if (!types.empty()) {
            order.push_back(AutoPlayBuildStep::build(pick(kSlots), types[pick(types.size())]));
        }
    }
    return order;
}

void AutoPlayCoach::lost(Play play) {
    m_tried.push_back({std::move(play), m_attempt});
}

int AutoPlayCoach::pick(int count) {
    return count <= 1 ? 0 : std::uniform_int_distribution<int>(0, count - 1)(m_random);
}

int AutoPlayCoach::pickByOdds(const std::vector<int>& odds) {
    int total = 0;
    for (const int o : odds) {
        total += o;
    }
    int roll = pick(total);
    for (size_t i = 0; i < odds.size(); ++i) {
        if (roll < odds[i]) {
            return static_cast<int>(i);
        }
        roll -= odds[i];
    }
    return 0;
}

const AutoPlayCoach::Tried& AutoPlayCoach::parent() {
    // Best first; among equals the latest, so the search drifts across a plateau.
    std::vector<const Tried*> ranked;
    for (const Tried& t : m_tried) {
        ranked.push_back(&t);
    }
    std::sort(ranked.begin(), ranked.end(), [](const Tried* a, const Tried* b) {
        return a->play.score != b->play.score ? a->play.score > b->play.score
                                              : a->attempt > b->attempt;
    });
    const size_t candidates = std::min(ranked.size(), std::size(kParentOdds));
    return *ranked[pickByOdds({std::begin(kParentOdds), std::begin(kParentOdds) + candidates})];
}

void AutoPlayCoach::vary(AutoPlayBuildOrder& order, const Tried& from) {
    std::vector<int> odds;
    for (const auto& [kind, o] : kChanges) {
        odds.push_back(o);
    }
    Change change = kChanges[pickByOdds(odds)].first;
    const std::vector<int> turretSlots(from.play.turretSlots.begin(), from.play.turretSlots.end());
    const std::vector<int> types(from.play.types.begin(), from.play.types.end());
    const auto at = [&](bool end) { return pick(static_cast<int>(order.size()) + (end ? 1 : 0)); };
    const auto early = [&]() {
        const int all = static_cast<int>(order.size()) + 1;
        return pick(2) == 0 ? pick(std::min(all, kEarlySteps)) : pick(all);
    };
    // A change that does not apply to this order becomes an added upgrade, which always does
    // once a turret has stood anywhere.
    if ((change == Change::Drop || change == Change::Cut || change == Change::MoveEarlier) &&
        order.size() < 2) {
        change = Change::AddUpgrade;
    }
    if (change == Change::Retype && std::none_of(order.begin(), order.end(), [](const auto& s) {
            return s.kind == AutoPlayBuildStep::Kind::Build;
        })) {
        change = Change::AddUpgrade;
    }
    if (change == Change::AddUpgrade && turretSlots.empty()) {
        change = Change::AddBuild;
    }
    switch (change) {
        case Change::AddUpgrade:
            order.insert(order.begin() + early(),
                         AutoPlayBuildStep::upgrade(turretSlots[pick(turretSlots.size())]));
            break;
        case Change::AddBuild:
            if (!types.empty()) {
                order.insert(order.begin() + early(),
                             AutoPlayBuildStep::build(pick(kSlots), types[pick(types.size())]));
            }
            break;
        case Change::Drop:
            order.erase(order.begin() + at(false));
            break;
        case Change::MoveEarlier: {
            const int i = 1 + pick(static_cast<int>(order.size()) - 1);
            const int to = pick(i);
            std::rotate(order.begin() + to, order.begin() + i, order.begin() + i + 1);
            break;
        }
        case Change::Retype: {
            std::vector<int> builds;
            for (int i = 0; i < static_cast<int>(order.size()); ++i) {
                if (order[i].kind == AutoPlayBuildStep::Kind::Build) {
                    builds.push_back(i);
                }
            }
            if (!types.empty()) {
                order[builds[pick(builds.size())]].type = types[pick(types.size())];
            }
            break;
        }
        case Change::Cut:
            order.resize(1 + pick(static_cast<int>(order.size()) - 1));
            break;
    }
}
