// The removal queue: each item once, in the order queued, and a fresh start after each take.

#include <gtest/gtest.h>

#include "engine/scene/Node.h"
#include "game/battle/QBRemovalList.h"

namespace battle_test {
namespace {

TEST(RemovalList, QueuesEachItemOnceAndStartsAfreshAfterATake) {
    const eng::RefPtr<eng::Node> a(eng::Node::create());
    const eng::RefPtr<eng::Node> b(eng::Node::create());
    QBRemovalList<eng::Node> list;
    EXPECT_TRUE(list.add(a));
    EXPECT_TRUE(list.add(b));
    EXPECT_FALSE(list.add(a));  // a second contact of the same step
    EXPECT_FALSE(list.add(nullptr));
    EXPECT_TRUE(list.contains(a.get()));

    const auto taken = list.take();
    ASSERT_EQ(taken.size(), 2u);
    EXPECT_EQ(taken[0], a);
    EXPECT_EQ(taken[1], b);
    EXPECT_TRUE(list.empty());
    EXPECT_FALSE(list.contains(a.get()));
    EXPECT_TRUE(list.add(a));  // queued again in a later frame
    eng::AutoreleasePool::instance().drain();
}

}  // namespace
}  // namespace battle_test
