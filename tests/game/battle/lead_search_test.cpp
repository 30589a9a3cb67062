// The lead search on its own: where a battery turns to meet a ship, from places and speeds.

#include <gtest/gtest.h>

#include <cmath>

#include "game/battle/QBLeadSearch.h"

namespace {

// The battery's rotation for an aim computed and followed at the same places.
float rotationFor(const QBLeadSearch::Input& in) {
    return QBLeadSearch::aimOffset(in) - QBLeadSearch::direct(in.battery, in.target);
}

TEST(QBLeadSearch, TurnsToMeetTheShipOrLeadsItByTheWholeSweep) {
    struct Case {
        const char* what;
        QBLeadSearch::Input in;
        float rotation;  // degrees clockwise from straight up
    };
    const Case cases[] = {
        // One degree off already meets it within half a percent of the width (4 points).
        {"a ship at rest straight above", {{0, 0}, {0, 200}, 0, 0.5f, 800}, 1},
        {"a ship at rest up to the right", {{0, 0}, {200, 200}, 0, 0.5f, 800}, 45},
        // The predicted drift of a flying ship outruns every shot: the search sweeps its
        // whole fifty degrees, which leaves the aim five degrees ahead of the bearing.
        {"a flying ship straight above", {{0, 0}, {0, 200}, 38.5f, 0.5f, 800}, -5},
        {"a flying ship up to the right", {{100, 64}, {300, 264}, 38.5f, 0.3f, 800}, 40},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_NEAR(rotationFor(c.in), c.rotation, 1e-3);
    }
}

TEST(QBLeadSearch, AStepWhoseShotFliesLevelIsAMissNotADivisionByZero) {
    // A ship level with the battery, to its left: the sweep starts at -45 degrees and passes
    // -90, where the shot does not climb at all. That step is missed like the others and the
    // sweep goes on to its end.
    const QBLeadSearch::Input in{{300, 100}, {100, 100}, 38.5f, 0.5f, 800};
    EXPECT_FLOAT_EQ(QBLeadSearch::direct(in.battery, in.target), 45);
    const float offset = QBLeadSearch::aimOffset(in);
    ASSERT_TRUE(std::isfinite(offset));
    EXPECT_FLOAT_EQ(offset, -static_cast<float>(QBLeadSearch::kMaxSteps));
    // The same with the ship at rest: still no hit, still no NaN.
    EXPECT_FLOAT_EQ(QBLeadSearch::aimOffset({{300, 100}, {100, 100}, 0, 0.5f, 800}), -50);
}

}  // namespace
