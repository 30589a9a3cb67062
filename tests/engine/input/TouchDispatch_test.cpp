// Dispatch between one-by-one handlers and all-at-once layers, and menus of sprite items.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/Menu.h"
#include "engine/input/MenuItemSprite.h"
#include "engine/input/Touch.h"
#include "engine/input/TouchButton.h"
#include "engine/scene/Layer.h"
#include "support/EngineFixture.h"

using namespace eng;

namespace {

using Kind = InputEvent::Kind;

// A layer that writes down what it was given.
class RecordingLayer : public Layer {
public:
    // The new layer belongs to the autorelease pool until a scene or a RefPtr takes a reference.
    static RecordingLayer* create() { return makeAutoreleased<RecordingLayer>(); }
    void onTouchesBegan(const std::vector<Touch*>& t) override { note("began", t); }
    void onTouchesMoved(const std::vector<Touch*>& t) override { note("moved", t); }
    void onTouchesEnded(const std::vector<Touch*>& t) override { note("ended", t); }
    void onTouchesCancelled(const std::vector<Touch*>& t) override { note("cancelled", t); }

    // One entry per call, as phase and number of touches: two fingers reported together give a
    // single "began:2", not two entries.
    std::vector<std::string> log;
    // Locations of the last touch in the latest call, overwritten by the next one.
    Vec2 lastStart, lastLocation, lastPrevious;

private:
    // Needs at least one touch, since it reads the last element. Locations are copied out so that
    // the test does not hold on to Touch objects after the call.
    void note(const char* phase, const std::vector<Touch*>& touches) {
        log.push_back(std::string(phase) + ":" + std::to_string(touches.size()));
        lastStart = touches.back()->startLocation();
        lastLocation = touches.back()->location();
        lastPrevious = touches.back()->previousLocation();
    }
};

class TouchDispatch : public testing_support::EngineFixture {};

TEST_F(TouchDispatch, LayersGetTouchesTogetherWithTheirLocations) {
    RecordingLayer* layer = RecordingLayer::create();
    layer->setTouchEnabled(true);
    scene->addChild(layer);
    backend.touch(Kind::TouchBegan, {10, 10}, 1);
    backend.touch(Kind::TouchBegan, {20, 20}, 2);
    // Both fingers went down before this frame, so they arrive in one call.
    frames(1);
    backend.touch(Kind::TouchMoved, {15, 12}, 1);
    frames(1);
    EXPECT_EQ(layer->lastStart, Vec2(10, 10));
    // This is the finger's first move, so its previous location is still the place where it
    // started.
    EXPECT_EQ(layer->lastPrevious, Vec2(10, 10));
    EXPECT_EQ(layer->lastLocation, Vec2(15, 12));
    backend.touch(Kind::TouchEnded, {15, 12}, 1);
    backend.touch(Kind::TouchEnded, {20, 20}, 2);
    frames(1);
    EXPECT_EQ(layer->log, (std::vector<std::string>{"began:2", "moved:1", "ended:2"}));
    // Ended touches must be forgotten, or their ids would stay active for good.
    EXPECT_EQ(director().touchDispatcher().activeTouchCount(), 0u);
}

TEST_F(TouchDispatch, LayerGetsOnlyTouchesNoControlSwallowed) {
    RecordingLayer* layer = RecordingLayer::create();
    layer->setTouchEnabled(true);
    scene->addChild(layer);
    TouchButton* button = TouchButton::create(box({100, 40}));
    button->setPosition(200, 100);
    scene->addChild(button);
    backend.tap({200, 100});  // on the button: swallowed
    frames(1);
    EXPECT_TRUE(layer->log.empty());
    backend.tap({400, 300});  // nowhere near it
    frames(1);
    // A tap begins and ends within one frame, yet the layer still gets two calls in the right
    // order.
    EXPECT_EQ(layer->log, (std::vector<std::string>{"began:1", "ended:1"}));
}

TEST_F(TouchDispatch, OnlyRunningVisibleTouchEnabledLayersTakePart) {
    struct Case {
        const char* name;
        bool touchEnabled, visible, inScene;
        bool expectTouches;
    };
    for (const Case& c :
         {Case{"Enabled", true, true, true, true}, Case{"NotEnabled", false, true, true, false},
          Case{"Invisible", true, false, true, false},
          Case{"NotInScene", true, true, false, false}}) {
        SCOPED_TRACE(c.name);
        // Owned here because the NotInScene row has no parent to keep the layer alive.
        RefPtr<RecordingLayer> layer = RecordingLayer::create();
        layer->setTouchEnabled(c.touchEnabled);
        layer->setVisible(c.visible);
        if (c.inScene) {
            scene->addChild(layer);
        }
        backend.tap({1, 1});
        frames(1);
        EXPECT_EQ(!layer->log.empty(), c.expectTouches);
        // Takes the layer out before the next row, so it does not receive that row's tap. In the
        // NotInScene row it is called on a layer without a parent.
        layer->removeFromParent();
    }
}

TEST_F(TouchDispatch, NonSwallowingHandlerSharesTheTouch) {
    // Returning true claims the touch, so the end of it is delivered here too. Claiming is
    // separate from swallowing, which is chosen when the delegate is added.
    struct Watcher : TargetedTouchDelegate {
        int began = 0, ended = 0;
        bool onTouchBegan(Touch*) override {
            ++began;
            return true;
        }
        void onTouchEnded(Touch*) override { ++ended; }
    } watcher;
    Node* anchor = Node::create();
    scene->addChild(anchor);
    // Asked before every control (lower priority value), but lets the touch through.
    director().touchDispatcher().addTargetedDelegate(&watcher, anchor, -100, false);
    TouchButton* button = TouchButton::create(box({100, 40}));
    button->setPosition(200, 100);
    scene->addChild(button);
    int ups = 0;
    button->onTouchUpInside([&](TouchButton*) { ++ups; });
    backend.tap({200, 100});
    frames(1);
    EXPECT_EQ(watcher.began, 1);
    EXPECT_EQ(watcher.ended, 1);
    EXPECT_EQ(ups, 1);
    // The watcher lives on the stack and must be taken off the dispatcher before it goes out of
    // scope.
    director().touchDispatcher().removeDelegate(&watcher);
}

TEST_F(TouchDispatch, TouchInProgressIsCancelledWhenTheSceneIsReplaced) {
    TouchButton* button = TouchButton::create(box({100, 40}));
    button->setPosition(200, 100);
    scene->addChild(button);
    // Lets the button be inspected after its scene has been replaced.
    RefPtr<TouchButton> hold(button);
    int ups = 0;
    button->onTouchUpInside([&](TouchButton*) { ++ups; });
    backend.touch(Kind::TouchBegan, {200, 100});
    frames(1);
    EXPECT_TRUE(button->isPushed());
    director().replaceScene(Scene::create());
    frames(1);
    // The new scene has no such button, so the old one must be told that its press is over, and
    // the dispatcher must drop the touch.
    EXPECT_FALSE(button->isPushed());
    EXPECT_EQ(director().touchDispatcher().activeTouchCount(), 0u);
    // The finger lifts only now, on a touch that was already dropped, and must not fire the
    // button.
    backend.touch(Kind::TouchEnded, {200, 100});
    frames(1);
    EXPECT_EQ(ups, 0);
}

// Menus: items 80 x 30 at (100, 100) and (100, 200); the menu sits at the origin.
class MenuTest : public testing_support::EngineFixture {
protected:
    // The base set-up runs first because the scene must exist before the menu is added to it.
    // Callbacks capture the index by value, so an activation records which item fired: 0 for the
    // lower one at y 100, 1 for the upper at y 200.
    void SetUp() override {
        EngineFixture::SetUp();
        for (int i = 0; i < 2; ++i) {
            items[i] = MenuItemSprite::create(box({80, 30}), box({80, 30}), box({80, 30}),
                                              [this, i](MenuItem*) { activated.push_back(i); });
            items[i]->setPosition(100, 100 + 100 * i);
        }
        menu = Menu::make(items[0], items[1]);
        scene->addChild(menu);
    }

    // Plain pointers that do not own; the items live through the menu, and the menu through the
    // scene.
    MenuItemSprite* items[2] = {};
    Menu* menu = nullptr;
    std::vector<int> activated;
};

TEST_F(MenuTest, ActivatesTheItemTheTouchEndsOn) {
    struct Case {
        const char* name;
        std::vector<std::pair<Kind, Vec2>> steps;
        std::vector<int> expected;
    };
    const Vec2 first{100, 100}, second{100, 200}, nowhere{300, 150};
    // The item under the finger at the end is the one activated, provided the touch began on an
    // item. SlideToTheOther therefore gives 1, while StartOffTheItems gives nothing although it
    // ends on the first item.
    for (const Case& c :
         {Case{"TapFirst", {{Kind::TouchBegan, first}, {Kind::TouchEnded, first}}, {0}},
          Case{"TapSecond", {{Kind::TouchBegan, second}, {Kind::TouchEnded, second}}, {1}},
          Case{
              "ReleaseOffTheItems",
              {{Kind::TouchBegan, first}, {Kind::TouchMoved, nowhere}, {Kind::TouchEnded, nowhere}},
              {}},
          Case{"SlideToTheOther",
               {{Kind::TouchBegan, first}, {Kind::TouchMoved, second}, {Kind::TouchEnded, second}},
               {1}},
          Case{"StartOffTheItems",
               {{Kind::TouchBegan, nowhere}, {Kind::TouchMoved, first}, {Kind::TouchEnded, first}},
               {}}}) {
        SCOPED_TRACE(c.name);
        // The rows share one menu and one list, so activations of the row before must not carry
        // over.
        activated.clear();
        gesture(c.steps);
        EXPECT_EQ(activated, c.expected);
        EXPECT_FALSE(items[0]->isSelected());
        EXPECT_FALSE(items[1]->isSelected());
    }
}

TEST_F(MenuTest, SelectionShowsTheSelectedImage) {
    backend.touch(Kind::TouchBegan, {100, 100});
    frames(1);
    EXPECT_TRUE(items[0]->isSelected());
    EXPECT_TRUE(items[0]->selectedImage()->isVisible());
    EXPECT_FALSE(items[0]->normalImage()->isVisible());
    // Goes straight from one item to the other, so a single move has to deselect the first and
    // select the second.
    backend.touch(Kind::TouchMoved, {100, 200});
    frames(1);
    EXPECT_FALSE(items[0]->isSelected());
    EXPECT_TRUE(items[0]->normalImage()->isVisible());
    EXPECT_TRUE(items[1]->isSelected());
    // Lifts the finger so that the test does not finish with a touch still in progress.
    backend.touch(Kind::TouchEnded, {100, 200});
    frames(1);
}

TEST_F(MenuTest, DisabledItemsAndMenusIgnoreTouchesAndLetThemThrough) {
    RecordingLayer* below = RecordingLayer::create();
    below->setTouchEnabled(true);
    // Drawn below the menu with z -1, the layer records what the menu does not claim.
    scene->addChild(below, -1);
    items[0]->setEnabled(false);
    EXPECT_TRUE(items[0]->disabledImage()->isVisible());
    EXPECT_FALSE(items[0]->normalImage()->isVisible());
    gesture({{Kind::TouchBegan, {100, 100}}, {Kind::TouchEnded, {100, 100}}});
    EXPECT_TRUE(activated.empty());
    EXPECT_EQ(below->log.size(), 2u) << "not claimed, so the layer below has it";

    menu->setEnabled(false);
    // Aimed at the second item, which is itself still enabled, so only the menu's own switch can
    // stop it.
    gesture({{Kind::TouchBegan, {100, 200}}, {Kind::TouchEnded, {100, 200}}});
    EXPECT_TRUE(activated.empty());
    menu->setEnabled(true);
    // The same gesture now works, which shows that the switch blocked it before and that switching
    // the menu back on is enough.
    gesture({{Kind::TouchBegan, {100, 200}}, {Kind::TouchEnded, {100, 200}}});
    EXPECT_EQ(activated, std::vector<int>{1});
}

TEST_F(MenuTest, AlignsItemsAroundItsOrigin) {
    // Two items 30 high with a gap of 10 take up 70, so the first is centred at 35 - 15 = 20 and
    // the second at -20.
    menu->alignItemsVertically(10);
    EXPECT_EQ(items[0]->position(), Vec2(0, 20));
    EXPECT_EQ(items[1]->position(), Vec2(0, -20));
    // Two items 80 wide with a gap of 20 take up 180, putting the centres at -90 + 40 = -50 and at
    // 50. The y values left by the vertical layout must return to 0.
    menu->alignItemsHorizontally(20);
    EXPECT_EQ(items[0]->position(), Vec2(-50, 0));
    EXPECT_EQ(items[1]->position(), Vec2(50, 0));
}

TEST_F(MenuTest, ItemsAreControlsWithCaptions) {
    items[1]->setCaption("Play");
    // Read through the base class, as code that knows only controls would see the item.
    const Control* control = items[1];
    EXPECT_EQ(control->caption(), "Play");
    EXPECT_STREQ(control->kind(), "MenuItemSprite");
    EXPECT_TRUE(control->touchable());
    menu->setVisible(false);
    // The item itself is still visible and enabled; hiding the menu above it is enough to make it
    // untouchable.
    EXPECT_FALSE(control->touchable());
}

}  // namespace
