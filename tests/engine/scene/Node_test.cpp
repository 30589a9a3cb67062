// The scene graph: drawing order, transforms, colour cascade, hierarchy and running state.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/render/DrawList.h"
#include "support/EngineFixture.h"
#include "support/NamedCase.h"
#include "support/TrackedNode.h"

using namespace eng;
using testing_support::TrackedNode;

namespace {

// Tracked nodes made through named() write their names into the shared log as they are drawn, so
// the log holds the drawing order of the last build.
class NodeTest : public testing_support::EngineFixture {
protected:
    std::vector<std::string> drawn() {
        // Clearing first keeps the names of an earlier build out of the result, so drawn() can be
        // called repeatedly in one test.
        log.clear();
        DrawList list;
        director().buildDrawList(list);
        return log;
    }
    // The tracked nodes the visible walk meets, which must be the ones drawn, in order.
    std::vector<std::string> walked() {
        std::vector<std::string> names;
        scene->forEachVisibleInDrawingOrder([&](Node* node) {
            // The walk also meets plain nodes such as the scene itself. They write nothing to the
            // log, so they are filtered out to keep both lists comparable.
            if (auto* tracked = dynamic_cast<TrackedNode*>(node)) {
                names.push_back(tracked->name());
            }
        });
        return names;
    }
    TrackedNode* named(const std::string& name) { return TrackedNode::create(name, nullptr, &log); }
    std::vector<std::string> log;
};

// Children with negative z come before the parent, and those with zero or positive z after it.
// Equal z keeps the order of addition: b-1 precedes e-1, and a0 precedes d0.
TEST_F(NodeTest, DrawsByZThenOrderOfAdditionWithParentBetweenNegativeAndPositiveZ) {
    TrackedNode* root = named("root");
    scene->addChild(root);
    struct Add {
        const char* name;
        int z;
    };
    Node* a0 = nullptr;
    for (Add a : {Add{"a0", 0}, Add{"b-1", -1}, Add{"c2", 2}, Add{"d0", 0}, Add{"e-1", -1},
                  Add{"f-5", -5}, Add{"g2", 2}}) {
        Node* child = named(a.name);
        root->addChild(child, a.z);
        // Keeps the first child added, which is the oldest at z 0 and therefore shows clearly
        // whether a re-ordered node goes to the back of its new z.
        if (!a0) {
            a0 = child;
        }
    }
    EXPECT_EQ(drawn(),
              (std::vector<std::string>{"f-5", "b-1", "e-1", "root", "a0", "d0", "c2", "g2"}));
    EXPECT_EQ(walked(), drawn());

    // Re-ordering counts as arriving now within the new z.
    a0->setZOrder(2);
    EXPECT_EQ(drawn(),
              (std::vector<std::string>{"f-5", "b-1", "e-1", "root", "d0", "c2", "g2", "a0"}));
    a0->setZOrder(-1);
    EXPECT_EQ(drawn(),
              (std::vector<std::string>{"f-5", "b-1", "e-1", "a0", "root", "d0", "c2", "g2"}));
    EXPECT_EQ(walked(), drawn());
}

TEST_F(NodeTest, InvisibleNodesAreSkippedWithTheirSubtree) {
    TrackedNode* a = named("a");
    TrackedNode* b = named("b");
    // At z -1 this child would be drawn before its own parent, so its absence shows that
    // visibility is checked before the negative children are visited.
    a->addChild(named("a.child"), -1);
    b->addChild(named("b.child"));
    scene->addChild(a);
    scene->addChild(b);
    a->setVisible(false);
    EXPECT_EQ(drawn(), (std::vector<std::string>{"b", "b.child"}));
    EXPECT_EQ(walked(), drawn());
    // isVisible reports the node's own flag, which is still set, while isVisibleInTree also takes
    // the hidden parent into account.
    EXPECT_FALSE(a->children()[0]->isVisibleInTree());
    EXPECT_TRUE(a->children()[0]->isVisible());
}

// One row of the transform table. expectedWorld leaves out the translation of the surrounding
// parent, which the test adds itself.
struct TransformCase : testing_support::NamedCase {
    Size size;
    Vec2 anchor;
    Vec2 position;
    float scaleX, scaleY, rotation;
    Vec2 local;
    Vec2 expectedWorld;
};

class WorldTransform : public testing_support::EngineFixture,
                       public ::testing::WithParamInterface<TransformCase> {};

// Maps a point out to world space and back again, so the inverse is checked against the same row,
// mirrored and unevenly scaled cases included.
TEST_P(WorldTransform, MapsLocalPointsAndBack) {
    const TransformCase& c = GetParam();
    Node* parent = Node::create();
    parent->setPosition(100, 50);  // every case sits inside a translated parent
    Node* node = Node::create();
    node->setContentSize(c.size);
    node->setAnchorPoint(c.anchor);
    node->setPosition(c.position);
    node->setScaleX(c.scaleX);
    node->setScaleY(c.scaleY);
    node->setRotation(c.rotation);
    parent->addChild(node);
    scene->addChild(parent);

    const Vec2 world = node->convertToWorldSpace(c.local);
    // The parent sits at (100, 50) with no scale or rotation, so its whole effect is this offset.
    EXPECT_NEAR(world.x, c.expectedWorld.x + 100, 1e-3);
    EXPECT_NEAR(world.y, c.expectedWorld.y + 50, 1e-3);
    const Vec2 back = node->convertToNodeSpace(world);
    EXPECT_NEAR(back.x, c.local.x, 1e-3);
    EXPECT_NEAR(back.y, c.local.y, 1e-3);
}

// Each mapping subtracts the anchor point, scales, rotates and then adds the position.
// ScaleAboutCentre: (40, 20) minus (20, 10) is (20, 10), scaled by 2 and 3 to (40, 30).
// ScaleThenRotate: (1, 1) scales to (2, 1), turns to (1, -2) and moves to (2, -1); rotating first
// would give (3, 0) instead.
INSTANTIATE_TEST_SUITE_P(
    Table, WorldTransform,
    ::testing::Values(
        // The anchor lands on the position.
        TransformCase{
            "AnchorCentre", {40, 20}, {0.5f, 0.5f}, {10, 10}, 1, 1, 0, {20, 10}, {10, 10}},
        TransformCase{"AnchorCorner", {40, 20}, {0, 0}, {10, 10}, 1, 1, 0, {0, 0}, {10, 10}},
        TransformCase{"AnchorTopRight", {40, 20}, {1, 1}, {0, 0}, 1, 1, 0, {0, 0}, {-40, -20}},
        // Scale about the anchor.
        TransformCase{
            "ScaleAboutCentre", {40, 20}, {0.5f, 0.5f}, {0, 0}, 2, 3, 0, {40, 20}, {40, 30}},
        TransformCase{"MirroredX", {10, 10}, {0, 0}, {0, 0}, -1, 1, 0, {4, 2}, {-4, 2}},
        // Clockwise rotation with y up: +x turns to -y.
        TransformCase{"Rotate90Clockwise", {10, 10}, {0, 0}, {0, 0}, 1, 1, 90, {5, 0}, {0, -5}},
        TransformCase{
            "Rotate90AboutCentre", {10, 10}, {0.5f, 0.5f}, {0, 0}, 1, 1, 90, {10, 5}, {0, -5}},
        TransformCase{"Rotate180", {10, 10}, {0, 0}, {0, 0}, 1, 1, 180, {3, 4}, {-3, -4}},
        TransformCase{"RotateMinus90", {10, 10}, {0, 0}, {0, 0}, 1, 1, -90, {0, 5}, {-5, 0}},
        // Scale is applied before the rotation.
        TransformCase{"ScaleThenRotate", {10, 10}, {0, 0}, {1, 1}, 2, 1, 90, {1, 1}, {2, -1}}),
    ::testing::PrintToStringParamName());

TEST_F(NodeTest, TransformsComposeDownTheTree) {
    Node* outer = Node::create();
    outer->setPosition(10, 0);
    outer->setScale(2);
    outer->setRotation(90);
    Node* inner = Node::create();
    inner->setPosition(5, 0);
    outer->addChild(inner);
    scene->addChild(outer);
    // (1, 0) in inner = (6, 0) in outer -> scaled (12, 0) -> rotated (0, -12) -> + (10, 0).
    const Vec2 p = inner->convertToWorldSpace({1, 0});
    EXPECT_NEAR(p.x, 10, 1e-4);
    EXPECT_NEAR(p.y, -12, 1e-4);

    // The transform handed to draw() is the same world transform.
    TrackedNode* drawnNode = TrackedNode::create();
    inner->addChild(drawnNode);
    DrawList list;
    director().buildDrawList(list);
    // Applies the matrix recorded during drawing to the same local point. The node has no
    // transform of its own, so the answer must equal the one converted through inner.
    const Vec2 q = drawnNode->lastWorld.apply({1, 0});
    EXPECT_NEAR(q.x, 10, 1e-4);
    EXPECT_NEAR(q.y, -12, 1e-4);

    // Moving the parent after a draw is seen (no stale cached transform).
    outer->setPosition(0, 0);
    // The scaled and rotated offset is (0, -12), so with outer at the origin x falls from 10 to 0.
    // A transform kept from the draw above would still give 10.
    EXPECT_NEAR(inner->convertToWorldSpace({1, 0}).x, 0, 1e-4);
}

TEST_F(NodeTest, BoundingBoxesCoverTheTransformedContent) {
    Node* parent = Node::create();
    parent->setPosition(100, 100);
    Node* node = Node::create();
    node->setContentSize({40, 20});
    node->setAnchorPoint({0.5f, 0.5f});
    node->setPosition(10, 0);
    node->setRotation(90);
    parent->addChild(node);
    scene->addChild(parent);
    // A quarter turn swaps the 40 x 20 content to 20 x 40. It is centred on (10, 0) because of the
    // anchor, so the box in parent space starts at (10 - 10, 0 - 20) = (0, -20).
    const Rect box = node->boundingBox();
    EXPECT_NEAR(box.origin.x, 0, 1e-4);
    EXPECT_NEAR(box.origin.y, -20, 1e-4);
    EXPECT_NEAR(box.size.width, 20, 1e-4);
    EXPECT_NEAR(box.size.height, 40, 1e-4);
    // The same box shifted by the parent's (100, 100), giving the origin (100, 80).
    const Rect world = node->worldBoundingBox();
    EXPECT_NEAR(world.origin.x, 100, 1e-4);
    EXPECT_NEAR(world.origin.y, 80, 1e-4);
}

TEST_F(NodeTest, OpacityAndColourMultiplyDownTheTree) {
    Node* parent = Node::create();
    parent->setOpacity(128);
    parent->setColor({255, 128, 0});
    TrackedNode* child = TrackedNode::create();
    child->setOpacity(128);
    child->setColor({128, 255, 255});
    parent->addChild(child);
    scene->addChild(parent);
    // Channels multiply as fractions of 255: red 255 * 128 / 255 = 128, green 128 * 255 / 255 =
    // 128, blue 0, and alpha 128 * 128 / 255, about 64. The colour channels are not scaled by the
    // opacity.
    const Color4B expected{128, 128, 0, 64};
    EXPECT_EQ(child->displayedColor(), expected);
    DrawList list;
    director().buildDrawList(list);
    EXPECT_EQ(child->lastDisplayed, expected);
    // Full values leave the other side untouched.
    parent->setOpacity(255);
    parent->setColor({255, 255, 255});
    EXPECT_EQ(child->displayedColor(), (Color4B{128, 255, 255, 128}));
}

TEST_F(NodeTest, RunningStateFollowsTheSceneRecursively) {
    // Counts the notifications after passing them to Node, whose own handlers must run for the
    // running state to change.
    struct Probe : Node {
        int enters = 0, exits = 0;
        void onEnter() override {
            Node::onEnter();
            ++enters;
        }
        void onExit() override {
            Node::onExit();
            ++exits;
        }
    };
    // Held through RefPtr because the parent is taken out of the scene and added again later; the
    // test's own reference keeps it valid in between.
    RefPtr<Probe> parent = makeAutoreleased<Probe>();
    RefPtr<Probe> child = makeAutoreleased<Probe>();
    parent->addChild(child);
    // Joining a parent that is not running does not start the child. It starts when the whole
    // branch enters the scene.
    EXPECT_FALSE(child->isRunning());
    scene->addChild(parent);
    EXPECT_TRUE(parent->isRunning());
    EXPECT_TRUE(child->isRunning());
    EXPECT_EQ(child->enters, 1);
    parent->removeFromParent();
    EXPECT_FALSE(child->isRunning());
    EXPECT_EQ(child->exits, 1);
    // A child added to a running parent enters at once.
    scene->addChild(parent);
    RefPtr<Probe> late = makeAutoreleased<Probe>();
    parent->addChild(late);
    EXPECT_EQ(late->enters, 1);
}

TEST_F(NodeTest, HierarchyByTagAndRejectedSecondParent) {
    Node* a = Node::create();
    Node* b = Node::create();
    Node* c = Node::create();
    scene->addChild(a, 0, 1);
    scene->addChild(b, 0, 2);
    a->addChild(c, 0, 3);
    EXPECT_EQ(scene->getChildByTag(2), b);
    EXPECT_EQ(scene->getChildByTag(3), nullptr) << "direct children only";
    EXPECT_EQ(c->parent(), a);

    // Captures the message from the rejected addChild, so that the test can count it.
    ScopedLogCapture capture;
    // c still belongs to a, so this call must change nothing: c keeps its parent, b stays empty
    // and one line is logged.
    b->addChild(c);
    EXPECT_EQ(c->parent(), a);
    EXPECT_EQ(b->childCount(), 0u);
    EXPECT_EQ(capture.lines().size(), 1u);

    // Removes a together with its child c, leaving b as the scene's one direct child.
    scene->removeChildByTag(1);
    EXPECT_EQ(scene->childCount(), 1u);
    scene->removeAllChildren();
    EXPECT_EQ(scene->childCount(), 0u);
}

// An object from create() lives until the pool drains unless something holds it.
class Autorelease : public testing_support::EngineFixture {};

TEST_F(Autorelease, UnheldObjectsDieAtTheDrainAndHeldOnesSurvive) {
    bool loose = false, child = false, held = false;
    TrackedNode::create("loose", &loose);
    scene->addChild(TrackedNode::create("child", &child));
    // The three objects differ in who holds them besides the pool: nobody, the scene, or this
    // RefPtr.
    RefPtr<TrackedNode> holder = TrackedNode::create("held", &held);
    EXPECT_FALSE(loose);
    frames(1);
    EXPECT_TRUE(loose);
    EXPECT_FALSE(child);
    EXPECT_FALSE(held);

    // The pool let go of the child in the frame above, so removal destroys it at once, with no
    // further drain needed.
    scene->removeAllChildren();
    EXPECT_TRUE(child) << "the parent held the last reference";
    holder = nullptr;
    EXPECT_TRUE(held);
}

// The counterpart of removing after a drain: here the node leaves its parent in the same frame it
// was created, so its destruction is put off.
TEST_F(Autorelease, RemovedChildStillInThePoolDiesAtTheDrain) {
    bool destroyed = false;
    TrackedNode* node = TrackedNode::create("n", &destroyed);
    scene->addChild(node);
    node->removeFromParent();
    EXPECT_FALSE(destroyed);  // the pool's reference is still out
    frames(1);
    EXPECT_TRUE(destroyed);
}

TEST_F(Autorelease, LiveCountCoversEveryNodeOfASubtreeAndComesBackWhenItDies) {
    // The scene and other nodes may already be alive, so the test measures against a baseline
    // rather than an absolute number.
    const long before = eng::Node::liveCount();
    eng::Node* branch = eng::Node::create();
    branch->addChild(TrackedNode::create("leaf"));
    branch->addChild(eng::Node::create());
    scene->addChild(branch);
    // The three are the branch and its two children; a TrackedNode counts as a node like any
    // other.
    EXPECT_EQ(eng::Node::liveCount(), before + 3);
    frames(1);
    EXPECT_EQ(eng::Node::liveCount(), before + 3) << "held by the scene";
    // After the drain the scene holds the branch and the branch holds its children, so this one
    // call brings down all three.
    branch->removeFromParent();
    EXPECT_EQ(eng::Node::liveCount(), before);
}

// The parent is never put into a scene, so the pool is its only owner. The child is held by both
// the pool and the parent, and has to go once both have let go.
TEST_F(Autorelease, ParentTakesItsChildrenWithIt) {
    bool parentGone = false, childGone = false;
    TrackedNode* parent = TrackedNode::create("p", &parentGone);
    parent->addChild(TrackedNode::create("c", &childGone));
    frames(1);
    EXPECT_TRUE(parentGone);
    EXPECT_TRUE(childGone);
}

}  // namespace
