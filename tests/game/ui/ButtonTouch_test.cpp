// Buttons driven by touches through the director's dispatcher: which handlers fire, in what
// order against the click sound, and how the looks follow the finger.

#include "engine/render/Sprite.h"
#include "game/ui/QBIconButton.h"
#include "game/ui/QBTextButton.h"
#include "tests/game/ui/UiFixture.h"

using ui_test::UiTest;

namespace {

constexpr eng::Color3B kInk{78, 79, 115};
constexpr eng::Color3B kWhite{255, 255, 255};

// Each call makes a new sprite, so a test can hold the normal and highlighted icons apart and ask
// each for its visibility.
eng::Sprite* icon() {
    return eng::Sprite::create(QBUiArt::kIcons, {0, 0, 25, 25});
}

}  // namespace

using ButtonTouchTest = UiTest;

TEST_F(ButtonTouchTest, TapInsideRunsTheActionOnceBeforeTheClick) {
    QBButton* b = show(QBButton::create(60, 40, record()));
    tap(b);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].sender, b);
    EXPECT_EQ(calls[0].event, QBButton::ControlEventTouchUpInside);
    // The bare number is checked beside the named constant, so renumbering the events fails here
    // even if the code still agrees with itself.
    EXPECT_EQ(calls[0].event, 32);
    // The handler from record() counts the clicks at the moment it runs. Zero here together with
    // one after the tap proves the order.
    EXPECT_EQ(calls[0].clicksBefore, 0) << "the game's action runs before the click starts";
    EXPECT_EQ(clicks(), 1);
}

TEST_F(ButtonTouchTest, TouchDownHandlersFireOnPressOnly) {
    // No action is given at creation, so the handler added next is the only one that can write to
    // the call list.
    QBButton* b = show(QBButton::create(60, 40, nullptr));
    b->addHandler(QBButton::ControlEventTouchDown, record());
    down(centreOf(b));
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].event, QBButton::ControlEventTouchDown);
    EXPECT_EQ(calls[0].event, 1);
    up(centreOf(b));
    // The release inside adds no call because nothing listens for it, yet the click still plays:
    // the sound does not depend on there being an action.
    EXPECT_EQ(calls.size(), 1u);
    EXPECT_EQ(clicks(), 1);
}

TEST_F(ButtonTouchTest, TouchesThatMustNotPress) {
    struct Case {
        const char* what;
        bool enabled, visible;
        bool releaseOutside;
    };
    const Case cases[] = {
        {"released outside", true, true, true},
        {"disabled", false, true, false},
        {"hidden", true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        calls.clear();
        QBButton* b = show(QBButton::create(60, 40, record()));
        b->setEnabled(c.enabled);
        b->setVisible(c.visible);
        // The press always starts at the centre, so in the first row only the place of release can
        // stop the action.
        const eng::Vec2 centre = centreOf(b);
        down(centre);
        up(c.releaseOutside ? kOutside : centre);
        EXPECT_TRUE(calls.empty());
        // Unlike the call list, the click count is not reset between rows, so it covers all the
        // rows run so far.
        EXPECT_EQ(clicks(), 0);
        // The next row puts its button in the same place. The one from the first row is enabled
        // and visible and would take the touches meant for it.
        b->removeFromParent();
    }
}

TEST_F(ButtonTouchTest, NoZoomWhilePressed) {
    QBButton* b = show(QBButton::create(60, 40, record()));
    // A scale other than 1 also catches a press or release that sets a fixed scale instead of
    // leaving the button's own alone.
    b->setScale(2);
    down(centreOf(b));
    // This shows that the press was really taken; without it the scale check below would also pass
    // on a button that ignored the touch.
    EXPECT_TRUE(b->isHighlighted());
    EXPECT_EQ(b->scale(), 2);
    up(centreOf(b));
    EXPECT_EQ(b->scale(), 2);
}

TEST_F(ButtonTouchTest, IconLookFollowsTheFinger) {
    eng::Sprite* normal = icon();
    eng::Sprite* highlighted = icon();
    QBIconButton* b = show(QBIconButton::create(normal, highlighted, 0, 0, record()));
    const eng::Vec2 centre = centreOf(b);
    // The pair is (normal visible, highlighted visible). Exactly one must be true at each step, so
    // the icons are neither both drawn nor both hidden.
    auto look = [&] { return std::pair(normal->isVisible(), highlighted->isVisible()); };

    down(centre);
    EXPECT_EQ(look(), std::pair(false, true)) << "pressed";
    move(kOutside);
    EXPECT_EQ(look(), std::pair(true, false)) << "dragged out";
    move(centre);
    EXPECT_EQ(look(), std::pair(false, true)) << "dragged back";
    up(centre);
    EXPECT_EQ(look(), std::pair(true, false)) << "released";
    // Dragging out does not end the touch. Since the finger came back before the release, the
    // action runs, and only once.
    EXPECT_EQ(calls.size(), 1u);
}

TEST_F(ButtonTouchTest, ASingleIconStaysShownWhenPressed) {
    eng::Sprite* normal = icon();
    QBIconButton* b = show(QBIconButton::create(normal, nullptr, 0, 0, record()));
    down(centreOf(b));
    // With no highlighted icon to take its place, hiding the normal one would leave the pressed
    // button blank.
    EXPECT_TRUE(normal->isVisible());
}

TEST_F(ButtonTouchTest, DisabledButtonKeepsItsLook) {
    eng::Sprite* normal = icon();
    eng::Sprite* highlighted = icon();
    QBIconButton* b = show(QBIconButton::create(normal, highlighted, 0, 0, record()));
    b->setEnabled(false);
    EXPECT_EQ(b->controlState(), QBButton::ControlStateDisabled);
    // The highlight is set directly, without a touch, because a disabled button would not react to
    // one. The disabled state has to win over the highlight in choosing the icon.
    b->setHighlighted(true);
    EXPECT_TRUE(normal->isVisible());
    EXPECT_FALSE(highlighted->isVisible());
}

TEST_F(ButtonTouchTest, CaptionColourFollowsTheHighlight) {
    QBTextButton* b = show(QBTextButton::create("Start\nwave", 0, 0, record(), 1, kInk, kWhite));
    down(centreOf(b));
    EXPECT_EQ(b->label()->color(), kWhite);
    move(kOutside);
    EXPECT_EQ(b->label()->color(), kInk);
    // The finger returns before it lifts, so this counts as a release inside: one call, and the
    // colour is back to the resting one.
    move(centreOf(b));
    up(centreOf(b));
    EXPECT_EQ(b->label()->color(), kInk);
    EXPECT_EQ(calls.size(), 1u);
}

TEST_F(ButtonTouchTest, AnActionMayRemoveItsOwnButton) {
    // The button leaves the scene while its own touch is still being handled, and the click comes
    // only after the action. What runs after the handler must therefore cope with a button that
    // has no parent.
    QBButton* b = show(QBButton::create(60, 40, [](eng::Ref* sender, int) {
        static_cast<eng::Node*>(sender)->removeFromParent();
    }));
    tap(b);
    // tap() already runs a frame after each touch; one more shows that nothing left over from the
    // removal goes wrong later.
    frames(1);
    EXPECT_EQ(scene->childCount(), 0u);
    EXPECT_EQ(clicks(), 1) << "the click still plays after the button is gone";
}
