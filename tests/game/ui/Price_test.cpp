// Price tags and the buttons that carry them: text, colour rule, layout, affordability.

#include <string>

#include "engine/render/Sprite.h"
#include "game/ui/QBIconButtonWithPrice.h"
#include "game/ui/QBPrice.h"
#include "game/ui/QBSellButton.h"
#include "tests/game/ui/UiFixture.h"

using ui_test::kGlyph;
using ui_test::UiTest;

namespace {

constexpr eng::Color3B kRed{255, 55, 55};
constexpr eng::Color3B kWhite{255, 255, 255};

// Callers pass 105 and 155, so the two 40x40 pieces do not overlap and both stay inside the
// fixture's icon atlas.
eng::Sprite* icon(float x) {
    return eng::Sprite::create(QBUiArt::kIcons, {x, 5, 40, 40});
}

}  // namespace

using PriceTest = UiTest;

TEST_F(PriceTest, TextAndColourFollowTheGold) {
    struct Case {
        int amount;
        bool gain;
        int gold;
        const char* text;
        eng::Color3B colour;
    };
    const Case cases[] = {
        {100, false, 99, "100", kRed},     // one short
        {100, false, 100, "100", kWhite},  // exactly enough
        {100, true, 0, "+100", kWhite},    // a gain is never red
        {0, false, 0, "0", kWhite},
        {12345, false, 20000, "12345", kWhite},  // no digit grouping
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text + std::string(" with gold ") + std::to_string(c.gold));
        // The gold must be set before the tag is created, since the colour is compared with the
        // gold held at that moment. Red needs both a cost and too little gold: 99 against 100 is
        // red, 100 against 100 is white.
        setGold(c.gold);
        QBPrice* p = QBPrice::create(c.amount, false, c.gain);
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->label()->string(), c.text);
        EXPECT_EQ(p->label()->color(), c.colour);
    }
}

TEST_F(PriceTest, ReserveGoldCountsTowardsAffordability) {
    QBPlayerInfo::instance()->reserveGold(60);
    // The reserve stays when the level gold is set, and the two are added: 40 + 60 = 100 just
    // covers the price, 39 + 60 = 99 does not.
    setGold(40);
    EXPECT_EQ(QBPrice::create(100, false, false)->label()->color(), kWhite);
    setGold(39);
    EXPECT_EQ(QBPrice::create(100, false, false)->label()->color(), kRed);
}

TEST_F(PriceTest, CoinAndNumberAreCentredOnTheOrigin) {
    for (bool framed : {false, true}) {
        SCOPED_TRACE(framed ? "framed" : "plain");
        // The tag is put at (100, 100), so that point is the origin around which everything below
        // is measured.
        QBPrice* p = show(QBPrice::create(250, framed, false), {100, 100});
        const float labelWidth = 3 * kGlyph;
        const eng::Rect coin = p->coin()->worldBoundingBox();
        const eng::Rect label = p->label()->worldBoundingBox();
        EXPECT_EQ(coin.size, eng::Size(9, 9));
        // Coin and number are centred as one row, not each by itself. Three digits are 24 wide, so
        // the row is 9 + 24 = 33: the coin starts at 83.5, the number follows without a gap at
        // 92.5 and ends at 116.5.
        EXPECT_FLOAT_EQ(coin.minX(), 100 - (9 + labelWidth) / 2);
        EXPECT_FLOAT_EQ(label.minX(), coin.maxX());
        EXPECT_FLOAT_EQ(label.maxX(), 100 + (9 + labelWidth) / 2);
        EXPECT_FLOAT_EQ(coin.midY(), 100);
        EXPECT_FLOAT_EQ(label.midY(), 100);
        if (framed) {
            ASSERT_NE(p->frame(), nullptr);
            const eng::Rect frame = p->frame()->worldBoundingBox();
            // The frame adds 4 on each side of the row: 33 + 8 = 41 wide, and 9 + 8 = 17 high
            // around the coin.
            EXPECT_EQ(frame.size, eng::Size(9 + labelWidth + 8, 17));
            EXPECT_FLOAT_EQ(frame.midX(), 100);
            EXPECT_FLOAT_EQ(frame.midY(), 100);
            EXPECT_EQ(p->children().front(), p->frame()) << "the frame is drawn behind";
        } else {
            EXPECT_EQ(p->frame(), nullptr);
        }
    }
}

TEST_F(PriceTest, AnUnaffordableButtonShowsItsPressedLookAndCannotBePressed) {
    struct Case {
        int gold;
        bool pressable;
    };
    // The price is 40, so these two amounts lie on either side of the limit.
    for (const Case& c : {Case{39, false}, Case{40, true}}) {
        SCOPED_TRACE(c.gold);
        // This has to come before create, because the button decides there whether it can be
        // afforded.
        setGold(c.gold);
        calls.clear();
        eng::Sprite* normal = icon(105);
        eng::Sprite* highlighted = icon(155);
        auto* b = show(QBIconButtonWithPrice::create(normal, highlighted, 40, 50, 50, record()));
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(b->isEnabled(), c.pressable);
        EXPECT_EQ(normal->isVisible(), c.pressable);
        EXPECT_EQ(highlighted->isVisible(), !c.pressable);
        EXPECT_EQ(b->priceNode()->label()->color(), c.pressable ? kWhite : kRed);
        // The tag is centred on the 50 wide button and its origin lies 10 below the bottom edge,
        // so it is drawn outside the button's own box.
        EXPECT_EQ(b->priceNode()->position(), eng::Vec2(25, -10));

        tap(b);
        EXPECT_EQ(calls.size(), c.pressable ? 1u : 0u);
        // For the affordable button this means that the normal look is back after the release; for
        // the other one the touch must not clear the pressed look it was built with.
        EXPECT_EQ(highlighted->isVisible(), !c.pressable) << "the look stays after a tap";
        // The next button stands in the same place, so the old one must not be left there to
        // receive its tap.
        b->removeFromParent();
    }
}

TEST_F(PriceTest, AffordabilityIsJudgedOnlyWhenBuilt) {
    setGold(10);
    auto* b = show(QBIconButtonWithPrice::create(icon(105), icon(155), 40, 50, 50, record()));
    // The gold now covers the price of 40 many times over, but the button neither watches the gold
    // nor checks it again on a touch. Code that changes the gold cannot expect existing buttons to
    // follow.
    setGold(1000);
    tap(b);
    EXPECT_FALSE(b->isEnabled());
    EXPECT_TRUE(calls.empty());
}

TEST_F(PriceTest, SellButtonShowsAGainAndAlwaysPresses) {
    // With no gold at all, a cost of 100 would be red and would disable the button, so this proves
    // that a sale is treated as a gain.
    setGold(0);
    QBSellButton* b = show(QBSellButton::create(100, 0, 0, record()));
    ASSERT_NE(b, nullptr);
    EXPECT_TRUE(b->isEnabled());
    EXPECT_EQ(b->priceNode()->label()->string(), "+100");
    EXPECT_EQ(b->priceNode()->label()->color(), kWhite);
    // The sell button asks for the framed kind of tag.
    EXPECT_NE(b->priceNode()->frame(), nullptr);
    EXPECT_EQ(b->priceNode()->position(), eng::Vec2(25, -10));
    tap(b);
    EXPECT_EQ(calls.size(), 1u);
}
