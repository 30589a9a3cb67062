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
// A second change follows the first this often (out of 2).
constexpr int kSecondChangeOdds = 1;
// Further changes tried while the order is still the one it was made from.
constexpr int kVaryTries = 8;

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
    if (m_tried.empty()) {
        return {};
    }
    m_random.seed(seedOf(level, attempt));
    const Tried& from = parent();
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

void AutoPlayCoach::lost(Play play) {
    m_tried.push_back({std::move(play), m_attempt});
}

int AutoPlayCoach::pick(int count) {
    return count <= 1 ? 0 : std::uniform_int_distribution<int>(0, count - 1)(m_random);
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
    int total = 0;
    const int candidates = std::min<int>(static_cast<int>(ranked.size()), std::size(kParentOdds));
    for (int i = 0; i < candidates; ++i) {
        total += kParentOdds[i];
    }
    int roll = pick(total);
    for (int i = 0; i < candidates; ++i) {
        if (roll < kParentOdds[i]) {
            return *ranked[i];
        }
        roll -= kParentOdds[i];
    }
    return *ranked.front();
}

void AutoPlayCoach::vary(AutoPlayBuildOrder& order, const Tried& from) {
    int total = 0;
    for (const auto& [change, odds] : kChanges) {
        total += odds;
    }
    int roll = pick(total);
    Change change = Change::AddUpgrade;
    for (const auto& [c, odds] : kChanges) {
        if (roll < odds) {
            change = c;
            break;
        }
        roll -= odds;
    }
    const std::vector<int> turretSlots(from.play.turretSlots.begin(), from.play.turretSlots.end());
    const std::vector<int> types(from.play.types.begin(), from.play.types.end());
    const auto at = [&](bool end) { return pick(static_cast<int>(order.size()) + (end ? 1 : 0)); };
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
            order.insert(order.begin() + at(true),
                         AutoPlayBuildStep::upgrade(turretSlots[pick(turretSlots.size())]));
            break;
        case Change::AddBuild:
            if (!types.empty()) {
                order.insert(order.begin() + at(true),
                             AutoPlayBuildStep::build(pick(kSlots), types[pick(types.size())]));
            }
            break;
        case Change::Drop:
            order.erase(order.begin() + at(false));
            break;
        case Change::MoveEarlier: {
            const int i = 1 + pick(static_cast<int>(order.size()) - 1);
            std::swap(order[i], order[i - 1]);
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
