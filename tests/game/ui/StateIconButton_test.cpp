// The toggle button: each tap inside flips its state and fires once; anything else leaves it.

#include "engine/render/Sprite.h"
#include "game/ui/QBStateIconButton.h"
#include "tests/game/ui/UiFixture.h"

using ui_test::UiTest;

// Tests of the toggle share one pair of icon sprites as members, so the look helpers can check
// them without being handed them. Each makeToggle call replaces the pair, so the helpers speak
// only of the toggle made last.
class StateIconButtonTest : public UiTest {
protected:
    QBStateIconButton* makeToggle(bool pushed) {
        normal = eng::Sprite::create(QBUiArt::kIcons, {111, 162, 26, 23});
        highlighted = eng::Sprite::create(QBUiArt::kIcons, {159, 162, 26, 23});
        QBStateIconButton* t =
            show(QBStateIconButton::create(normal, highlighted, 40, 40, record()));
        // The starting state is set after the handler is attached. That leaves the call list
        // empty, because setPushed does not count as a press.
        t->setPushed(pushed);
        return t;
    }
    // The toggle shows its pushed look: highlighted icon and highlighted state.
    bool looksPushed(const QBStateIconButton* t) const {
        return !normal->isVisible() && highlighted->isVisible() && t->isHighlighted();
    }
    // This is not simply the opposite of looksPushed: icons and highlight that disagree, or two
    // visible icons, satisfy neither helper.
    bool looksNormal(const QBStateIconButton* t) const {
        return normal->isVisible() && !highlighted->isVisible() && !t->isHighlighted();
    }

    // Both pointers are null until makeToggle has run, so it must be called before either look
    // helper.
    eng::Sprite* normal = nullptr;
    eng::Sprite* highlighted = nullptr;
};

TEST_F(StateIconButtonTest, SetPushedShowsTheState) {
    QBStateIconButton* t = makeToggle(false);
    EXPECT_FALSE(t->isPushed());
    EXPECT_TRUE(looksNormal(t));
    t->setPushed(true);
    EXPECT_TRUE(t->isPushed());
    EXPECT_TRUE(looksPushed(t));
    t->setPushed(false);
    EXPECT_TRUE(looksNormal(t));
    EXPECT_TRUE(calls.empty()) << "setting the state is not a press";
}

TEST_F(StateIconButtonTest, TwoTapsInsideFireTwiceAndEndUnpushed) {
    QBStateIconButton* t = makeToggle(false);
    tap(t);
    EXPECT_TRUE(t->isPushed());
    EXPECT_TRUE(looksPushed(t));
    // The second tap starts from the pushed look and has to undo the first, so the toggle ends
    // where it began after false, true, false.
    tap(t);
    EXPECT_FALSE(t->isPushed());
    EXPECT_TRUE(looksNormal(t));
    ASSERT_EQ(calls.size(), 2u);
    for (const auto& call : calls) {
        EXPECT_EQ(call.event, QBButton::ControlEventTouchUpInside);
        EXPECT_EQ(call.sender, t);
    }
    EXPECT_EQ(clicks(), 2);
}

TEST_F(StateIconButtonTest, ReleasingOutsideLeavesTheStateAsItWas) {
    // Both starts are needed. From normal, the press has already shown the pushed look and the
    // release outside must take it back; from pushed, the look must stay.
    for (bool pushed : {false, true}) {
        SCOPED_TRACE(pushed ? "from pushed" : "from normal");
        calls.clear();
        QBStateIconButton* t = makeToggle(pushed);
        down(centreOf(t));
        up(kOutside);
        EXPECT_EQ(t->isPushed(), pushed);
        EXPECT_TRUE(pushed ? looksPushed(t) : looksNormal(t));
        EXPECT_TRUE(calls.empty());
        // The next toggle is put in the same place, and this one would otherwise still be there to
        // take its touches.
        t->removeFromParent();
    }
    EXPECT_EQ(clicks(), 0);
}

TEST_F(StateIconButtonTest, TheLookDoesNotFollowTheFinger) {
    QBStateIconButton* t = makeToggle(false);
    // The toggle now has two recording handlers, so a complete press writes two calls: one when
    // the finger goes down and one when it lifts inside.
    t->addHandler(QBButton::ControlEventTouchDown, record());
    down(centreOf(t));
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].event, QBButton::ControlEventTouchDown);
    EXPECT_TRUE(looksPushed(t)) << "a press shows the pushed look at once";
    move(kOutside);
    // A plain icon button goes back to its normal icon here; the toggle waits for the release to
    // settle its look.
    EXPECT_TRUE(looksPushed(t)) << "moving out changes nothing";
    move(centreOf(t));
    up(centreOf(t));
    EXPECT_TRUE(t->isPushed());
    EXPECT_EQ(calls.size(), 2u);
}

TEST_F(StateIconButtonTest, PressingAPushedToggleKeepsItsLookUntilRelease) {
    QBStateIconButton* t = makeToggle(true);
    down(centreOf(t));
    // The pushed look is the same as the pressed one, so nothing can be seen to change until the
    // release switches the toggle off.
    EXPECT_TRUE(looksPushed(t));
    up(centreOf(t));
    EXPECT_FALSE(t->isPushed());
    EXPECT_TRUE(looksNormal(t));
    ASSERT_EQ(calls.size(), 1u);
}

TEST_F(StateIconButtonTest, DisabledOrHiddenTogglesIgnoreTouches) {
    QBStateIconButton* t = makeToggle(false);
    t->setEnabled(false);
    tap(t);
    // Enabling it again first means that only being hidden can stop the second tap.
    t->setEnabled(true);
    t->setVisible(false);
    tap(centreOf(t));
    EXPECT_FALSE(t->isPushed());
    EXPECT_TRUE(calls.empty());
}

TEST_F(StateIconButtonTest, TheStateSurvivesDisablingAndLeavingTheScene) {
    // A menu disables its switches while a window is open, and the pause window holding the
    // switches is taken down and shown again: neither may switch a toggle off.
    QBStateIconButton* t = makeToggle(true);
    t->setEnabled(false);
    EXPECT_TRUE(t->isPushed());
    t->setEnabled(true);
    // The scene may hold the only other reference, so without this one the toggle could be
    // destroyed by the removal and the lines below would use a dead object.
    eng::RefPtr<QBStateIconButton> keep(t);
    t->removeFromParent();
    scene->addChild(t);
    EXPECT_TRUE(t->isPushed());
    EXPECT_TRUE(looksPushed(t));
    // The tap shows that the toggle still receives touches after its return, and that it flips
    // from the state it kept.
    tap(t);
    EXPECT_FALSE(t->isPushed());
    EXPECT_EQ(calls.size(), 1u);
}

TEST_F(StateIconButtonTest, ADisabledToggleStillShowsAStateSetOnIt) {
    QBStateIconButton* t = makeToggle(false);
    t->setEnabled(false);
    t->setPushed(true);
    // Only the icons are checked, not looksPushed, which would also require the highlighted state
    // of a toggle that is disabled.
    EXPECT_FALSE(normal->isVisible());
    EXPECT_TRUE(highlighted->isVisible());
}
