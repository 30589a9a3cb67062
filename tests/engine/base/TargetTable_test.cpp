// The scheduler's and action manager's table: after a sweep every live record is found by its
// target, in its old order, however the dead ones died.

#include "engine/base/TargetTable.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace {

// Puts records keyed by target address through removals and one sweep, then compares iteration and
// lookup with what should be left. A case gives five fates: the first loop applies them and builds
// the expected order, the second looks the targets up again. Killing goes through the table while
// marking sets the record's flag directly, and the sweep has to clear out both.
struct Target {};

struct Record {
    Target* target = nullptr;
    bool paused = false;
    bool dead = false;
    int id = 0;
};

using Table = eng::TargetTable<Target, Record>;

// How each of five records goes before the sweep.
enum Fate { Lives, Killed, MarkedDead, KilledThenAddedAgain };

// The fate at index i belongs to target i, whose record starts with id i.
struct Case {
    const char* name;
    std::array<Fate, 5> fates;
};

std::vector<int> ids(Table& table) {
    std::vector<int> out;
    for (const Record& record : table) {
        out.push_back(record.id);
    }
    return out;
}

TEST(TargetTable, SweepKeepsTheLiveRecordsInOrderAndFindsEachByItsTarget) {
    const Case cases[] = {
        {"none dead", {Lives, Lives, Lives, Lives, Lives}},
        {"first dead", {Killed, Lives, Lives, Lives, Lives}},
        {"last dead", {Lives, Lives, Lives, Lives, MarkedDead}},
        {"every other", {Killed, Lives, MarkedDead, Lives, Killed}},
        {"all dead", {MarkedDead, Killed, MarkedDead, Killed, Killed}},
        {"added again", {Lives, KilledThenAddedAgain, Killed, Lives, KilledThenAddedAgain}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Declared before the table so that the targets outlive the pointers it holds. Target is
        // empty, but array elements still have distinct addresses, which is enough for a key.
        std::array<Target, 5> targets;
        Table table;
        for (int i = 0; i < 5; ++i) {
            table.add(&targets[i]).id = i;
        }
        std::vector<int> expected;
        std::vector<int> again;
        for (int i = 0; i < 5; ++i) {
            Record* record = table.find(&targets[i]);
            switch (c.fates[i]) {
                case Lives:
                    expected.push_back(i);
                    break;
                case Killed:
                    table.kill(*record);
                    break;
                case MarkedDead:
                    record->dead = true;
                    break;
                case KilledThenAddedAgain:
                    table.kill(*record);
                    // Added under the same target before the sweep runs. The id 10 + i tells the
                    // new record from the killed one, so a lookup that lands on the old entry
                    // shows up.
                    table.add(&targets[i]).id = 10 + i;
                    again.push_back(10 + i);
                    break;
            }
        }
        // Re-added records come after the survivors. For "added again" the survivors are 0 and 3
        // and the newcomers 11 and 14, giving 0, 3, 11, 14.
        expected.insert(expected.end(), again.begin(), again.end());

        table.sweep();

        EXPECT_EQ(ids(table), expected);
        for (int i = 0; i < 5; ++i) {
            const Record* found = table.find(&targets[i]);
            switch (c.fates[i]) {
                case Lives:
                    ASSERT_NE(found, nullptr) << i;
                    EXPECT_EQ(found->id, i);
                    break;
                case Killed:
                case MarkedDead:
                    EXPECT_EQ(found, nullptr) << i;
                    break;
                case KilledThenAddedAgain:
                    ASSERT_NE(found, nullptr) << i;
                    EXPECT_EQ(found->id, 10 + i);
                    break;
            }
        }
        // A target swept away can come back, at the end.
        if (!table.find(&targets[0])) {
            // Reached when target 0 was killed or marked. In "all dead" this also covers adding to
            // a table that the sweep has emptied.
            table.add(&targets[0]).id = 20;
            table.sweep();
            ASSERT_NE(table.find(&targets[0]), nullptr);
            EXPECT_EQ(table.find(&targets[0])->id, 20);
            EXPECT_EQ(ids(table).back(), 20);
        }
    }
}

}  // namespace
