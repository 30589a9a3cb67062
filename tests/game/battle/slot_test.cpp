// Turret slots in a running level: the states and their buttons, the platform's moves in real
// time, the area coming and going with turrets, and the touch switch.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/text/Label.h"
#include "game/battle/BattleFixture.h"
#include "game/battle/QBTurret.h"
#include "game/battle/QBTurretSlot.h"
#include "game/battle/QBTurretSlotArea.h"

namespace battle_test {
namespace {

// The fixture's platform picture is 40 x 20.
constexpr float kPlatformH = 20;

// Each test gets its own started level and works on slot 2, which begins empty with its free
// button showing. Tests change the slot through its own methods or through the level, then let
// frames run before looking at the platform.
class SlotTest : public BattleTest {
protected:
    void SetUp() override {
        BattleTest::SetUp();
        start(0, 0);
        slot = gui()->getSlot(2);
        ASSERT_TRUE(slot);
    }
    // Counts how often the area occurs among the children instead of asking whether it is there,
    // so an area added twice would show up as 2.
    int areasIn(const QBTurretSlot* s) const {
        return static_cast<int>(std::count(s->children().begin(), s->children().end(), s->area()));
    }
    QBTurretSlot* slot = nullptr;
};

TEST_F(SlotTest, EmptyingASlotWithNoBuildingPlaceLeftPutsItUpForSale) {
    ASSERT_EQ(slot->state(), QBTurretSlot::Free);
    EXPECT_EQ(slot->area()->shownButton(), slot->area()->freeButton());
    // The outcome of emptying a slot depends on the level's count of free slots at the time of the
    // call: with 0 the slot goes up for sale, with 1 the same call makes it free.
    level->setFreeSlots(0);
    slot->put(nullptr);
    EXPECT_EQ(slot->state(), QBTurretSlot::ForSale);
    EXPECT_EQ(slot->area()->shownButton(), slot->area()->forSaleButton());
    // Longer than the half second the platform takes, so it has come to rest and its position can
    // be compared exactly.
    seconds(0.6);
    EXPECT_EQ(slot->platform()->position(), eng::Vec2(0, -kPlatformH)) << "lowered";

    level->setFreeSlots(1);
    slot->put(nullptr);
    EXPECT_EQ(slot->state(), QBTurretSlot::Free);
    seconds(0.6);
    EXPECT_EQ(slot->platform()->position(), eng::Vec2(0, 0)) << "raised";
}

TEST_F(SlotTest, TheAreaIsAddedBackOnceHoweverOftenTheSlotIsEmptied) {
    slot->put(nullptr);
    slot->put(nullptr);
    EXPECT_EQ(areasIn(slot), 1);

    // Putting up a turret takes the area out of the slot's children. Emptying the slot twice
    // afterwards must bring it back once, just as it does for a slot that never held a turret.
    level->addTurretToSlot(QBTurretTypes::TurretLaser, slot->tag(), 1);
    ASSERT_TRUE(slot->turret());
    EXPECT_EQ(slot->state(), QBTurretSlot::Occupied);
    EXPECT_EQ(areasIn(slot), 0) << "an occupied slot cannot be tapped";

    slot->put(nullptr);
    slot->put(nullptr);
    EXPECT_EQ(areasIn(slot), 1);
    EXPECT_FALSE(slot->turret());
}

TEST_F(SlotTest, StatesWithoutAButtonLeaveTheShownOneAndMoveTargetsLeaveThePlatform) {
    QBTurretSlotArea* area = slot->area();
    // None of these values has a button of its own, so the free button stays. The child count of 1
    // also shows that no second button was laid beside it.
    for (int state : {static_cast<int>(QBTurretSlot::Occupied), 0, 99}) {
        area->updateState(state);
        EXPECT_EQ(area->shownButton(), area->freeButton()) << state;
        EXPECT_EQ(area->childCount(), 1u) << state;
    }
    // The platform is lowered first so that the next state has something to disturb: if becoming a
    // move target raised it, it would stand at 0 after the wait and not at -20.
    slot->state(QBTurretSlot::ForSale);
    seconds(0.6);
    slot->state(QBTurretSlot::MoveTarget);
    EXPECT_EQ(area->shownButton(), area->moveTargetButton());
    EXPECT_EQ(area->childCount(), 1u);
    seconds(0.6);
    EXPECT_EQ(slot->platform()->position(), eng::Vec2(0, -kPlatformH));
}

TEST_F(SlotTest, ThePlatformTakesHalfARealSecondAtDoubleSpeed) {
    level->setGameSpeed(2.f);
    slot->hidePlatform();
    // If the move followed the game speed, it would be over after 0.25 s and the platform would
    // already be at -20. Strictly between the two ends, it is still on its way; 0.27 s more makes
    // 0.52 s, just past the half second.
    seconds(0.25);
    const float halfway = slot->platform()->position().y;
    EXPECT_LT(halfway, 0.f);
    EXPECT_GT(halfway, -kPlatformH);
    seconds(0.27);
    EXPECT_EQ(slot->platform()->position(), eng::Vec2(0, -kPlatformH));
}

TEST_F(SlotTest, SwitchingTouchesOffLeavesMoveTargetsTappable) {
    QBTurretSlotArea* area = slot->area();
    area->setTouchEnabled(false);
    tap(area->freeButton());
    EXPECT_FALSE(gui()->pressedSlot());

    slot->state(QBTurretSlot::ForSale);
    tap(area->forSaleButton());
    EXPECT_FALSE(gui()->pressedSlot());

    // The taps that must be ignored come first, while no slot has been pressed yet. From here on
    // the pressed slot is set, which is why the last tap goes to another slot: pressing this one
    // again would prove nothing.
    slot->state(QBTurretSlot::MoveTarget);
    tap(area->moveTargetButton());
    EXPECT_EQ(gui()->pressedSlot(), slot);

    area->setTouchEnabled(true);
    QBTurretSlot* other = gui()->getSlot(4);
    tap(other->area()->freeButton());
    EXPECT_EQ(gui()->pressedSlot(), other);
}

TEST_F(SlotTest, TheForSaleButtonCarriesTheSlotPrice) {
    std::vector<std::string> texts;
    // A std::function and not a plain auto lambda, because the body calls itself by name to go
    // down the node tree.
    std::function<void(const eng::Node*)> collect = [&](const eng::Node* n) {
        if (const auto* label = dynamic_cast<const eng::Label*>(n)) {
            texts.push_back(label->string());
        }
        for (const eng::Node* c : n->children()) {
            collect(c);
        }
    };
    collect(slot->area()->forSaleButton());
    // Comparing the whole list also requires that the price is the only label anywhere under the
    // button.
    EXPECT_EQ(texts, std::vector<std::string>{std::to_string(level->slotPrice())});
}

}  // namespace
}  // namespace battle_test
