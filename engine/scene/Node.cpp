/*
 * Implements the scene tree: each node holds a reference to its children, sorted by z-order, and a
 * plain pointer back to its parent. Enter and exit calls run down the tree and switch the node's
 * timers and actions, which live in the Director's scheduler and action manager with the node as
 * their target. Drawing also runs down the tree, multiplying transforms and colours on the way.
 * Because m_children is kept sorted on insertion, drawing needs no sort.
 */
#include "engine/scene/Node.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/actions/Action.h"
#include "engine/base/Log.h"
#include "engine/scene/Director.h"

namespace eng {

namespace {

// Arrival stamps keep siblings of equal z in the order they were added.
uint64_t nextArrival() {
    static uint64_t counter = 0;
    return ++counter;
}

uint8_t multiplyChannel(uint8_t a, uint8_t b) {
    // Adding 127 rounds to the nearest value: 50 * 50 gives 2627 / 255 = 10, where plain division
    // would give 9. Multiplying by 255 leaves a channel unchanged.
    return static_cast<uint8_t>((unsigned(a) * unsigned(b) + 127u) / 255u);
}

// The upright box around the four transformed corners, so a rotated node reports more than its own
// size: 100 x 100 turned by 45 degrees gives about 141 x 141.
Rect boundsOf(const Affine& transform, Size size) {
    const Vec2 corners[4] = {transform.apply({0, 0}), transform.apply({size.width, 0}),
                             transform.apply({size.width, size.height}),
                             transform.apply({0, size.height})};
    float minX = corners[0].x, maxX = corners[0].x, minY = corners[0].y, maxY = corners[0].y;
    for (const Vec2& c : corners) {
        minX = std::min(minX, c.x);
        maxX = std::max(maxX, c.x);
        minY = std::min(minY, c.y);
        maxY = std::max(maxY, c.y);
    }
    return {minX, minY, maxX - minX, maxY - minY};
}

}  // namespace

Color4B multiplyColors(Color4B a, Color4B b) {
    return {multiplyChannel(a.r, b.r), multiplyChannel(a.g, b.g), multiplyChannel(a.b, b.b),
            multiplyChannel(a.a, b.a)};
}

Node* Node::create() {
    return makeAutoreleased<Node>();
}

Node::~Node() {
    --s_liveCount;
    for (Node* child : m_children) {
        // A child may outlive this node through another reference, so its parent pointer is
        // cleared before the release. Children get no onExit here.
        child->m_parent = nullptr;
        child->release();
    }
    Director& director = Director::instance();
    // Scheduled callbacks hold a plain pointer to this node and must not outlive it.
    director.scheduler().unscheduleAll(this);
    director.actionManager().removeAllActionsFromTarget(this);
}

// --- hierarchy ---------------------------------------------------------------------------

void Node::addChild(Node* child, int zOrder, int tag) {
    if (!child || child == this) {
        return;
    }
    // Moving a node takes a removeFromParent first; nothing is re-parented silently.
    if (child->m_parent) {
        log("Node: a child that already has a parent was not added");
        return;
    }
    // This reference belongs to the parent and is given back in detachChild, removeAllChildren or
    // the destructor.
    child->retain();
    child->m_parent = this;
    child->m_zOrder = zOrder;
    if (tag != kInvalidTag) {
        child->m_tag = tag;
    }
    insertChild(child);
    // Under a running parent the child enters at once; otherwise it waits for the parent's
    // onEnter.
    if (m_running) {
        child->onEnter();
    }
}

void Node::insertChild(Node* child) {
    child->m_orderOfArrival = nextArrival();
    // After every sibling of the same or lower z: z-order first, then order of arrival.
    auto at = std::upper_bound(m_children.begin(), m_children.end(), child->m_zOrder,
                               [](int z, const Node* n) { return z < n->m_zOrder; });
    m_children.insert(at, child);
}

void Node::removeChild(Node* child, bool cleanup) {
    auto it = std::find(m_children.begin(), m_children.end(), child);
    if (it != m_children.end()) {
        detachChild(static_cast<size_t>(it - m_children.begin()), cleanup);
    }
}

void Node::detachChild(size_t index, bool cleanup) {
    // Holds the child through its own callbacks, even if one of them removes it. It stays in the
    // list with its parent set during onExit and cleanup, so those can still reach the parent.
    RefPtr<Node> child(m_children[index]);
    if (child->m_running) {
        child->onExit();
    }
    if (cleanup) {
        child->cleanup();
    }
    // onExit may have rearranged the children (or removed this one already).
    auto it = std::find(m_children.begin(), m_children.end(), child.get());
    if (it != m_children.end()) {
        m_children.erase(it);
        child->m_parent = nullptr;
        child->release();
    }
}

void Node::removeChildByTag(int tag, bool cleanup) {
    if (Node* child = getChildByTag(tag)) {
        removeChild(child, cleanup);
    }
}

void Node::removeAllChildren(bool cleanup) {
    std::vector<Node*> children;
    // The list is emptied before any callback runs. An onExit that tries to remove a child finds
    // nothing, so no reference is released twice, and children added meanwhile land in the new
    // list and stay.
    children.swap(m_children);
    for (Node* child : children) {
        if (child->m_running) {
            child->onExit();
        }
        if (cleanup) {
            child->cleanup();
        }
        child->m_parent = nullptr;
        child->release();
    }
}

// The parent may hold the last reference, so the node can be gone when this returns.
void Node::removeFromParent(bool cleanup) {
    if (m_parent) {
        m_parent->removeChild(this, cleanup);
    }
}

// Looks at direct children only; among equal tags the first in drawing order wins.
Node* Node::getChildByTag(int tag) const {
    for (Node* child : m_children) {
        if (child->m_tag == tag) {
            return child;
        }
    }
    return nullptr;
}

// Re-inserting gives a new arrival stamp, so the node moves behind all siblings of equal z in the
// list and is drawn over them, even when the value did not change.
void Node::setZOrder(int zOrder) {
    m_zOrder = zOrder;
    if (m_parent) {
        auto& siblings = m_parent->m_children;
        siblings.erase(std::find(siblings.begin(), siblings.end(), this));
        m_parent->insertChild(this);
    }
}

// --- geometry ----------------------------------------------------------------------------

void Node::setPosition(Vec2 position) {
    m_position = position;
    markTransformDirty();
}

void Node::setAnchorPoint(Vec2 anchor) {
    m_anchor = anchor;
    markTransformDirty();
}

// The anchor is a fraction of the content size: (0.5, 0.5) in a 200 x 100 node is the point (100,
// 50). That is why a change of size also invalidates the transform.
Vec2 Node::anchorPointInPoints() const {
    return {m_anchor.x * m_contentSize.width, m_anchor.y * m_contentSize.height};
}

void Node::setContentSize(Size size) {
    m_contentSize = size;
    markTransformDirty();
}

void Node::setScale(float scale) {
    m_scaleX = m_scaleY = scale;
    markTransformDirty();
}

void Node::setScaleX(float scaleX) {
    m_scaleX = scaleX;
    markTransformDirty();
}

void Node::setScaleY(float scaleY) {
    m_scaleY = scaleY;
    markTransformDirty();
}

void Node::setRotation(float degreesClockwise) {
    m_rotation = degreesClockwise;
    markTransformDirty();
}

const Affine& Node::nodeToParentTransform() const {
    if (m_transformDirty) {
        // Scale, then rotate clockwise (y points up), about the anchor, which lands on position.
        float cosA = 1, sinA = 0;
        if (m_rotation != 0) {
            const double radians = double(m_rotation) * std::numbers::pi / 180.0;
            cosA = static_cast<float>(std::cos(radians));
            sinA = static_cast<float>(std::sin(radians));
        }
        // A rotation of 90 at scale 1 gives a = 0, b = -1, c = 1, d = 0, so the point (1, 0) goes
        // to (0, -1): right turns to down, which is clockwise with y up.
        Affine t;
        t.a = m_scaleX * cosA;
        t.b = -m_scaleX * sinA;
        t.c = m_scaleY * sinA;
        t.d = m_scaleY * cosA;
        const Vec2 anchor = anchorPointInPoints();
        // Subtracting the scaled and rotated anchor puts it on the position. A 100 x 50 node with
        // anchor (0.5, 0.5), scale 2 and position (300, 200) gets tx = 300 - 100 = 200 and ty =
        // 200 - 50 = 150.
        t.tx = m_position.x - (t.a * anchor.x + t.c * anchor.y);
        t.ty = m_position.y - (t.b * anchor.x + t.d * anchor.y);
        m_transform = t;
        m_transformDirty = false;
    }
    return m_transform;
}

// Only the local matrix is cached. The world matrix is composed up the parent chain on each call,
// so moving a parent needs no invalidation of its descendants.
Affine Node::nodeToWorldTransform() const {
    Affine t = nodeToParentTransform();
    for (const Node* p = m_parent; p; p = p->m_parent) {
        t = p->nodeToParentTransform().concat(t);
    }
    return t;
}

// In the parent's coordinates, and from this node's content size alone; children that stick out
// are not included.
Rect Node::boundingBox() const {
    return boundsOf(nodeToParentTransform(), m_contentSize);
}

Rect Node::worldBoundingBox() const {
    return boundsOf(nodeToWorldTransform(), m_contentSize);
}

// --- appearance --------------------------------------------------------------------------

bool Node::isVisibleInTree() const {
    for (const Node* n = this; n; n = n->m_parent) {
        if (!n->m_visible) {
            return false;
        }
    }
    return true;
}

// Gives the same result as the top-down product in visit when that starts at the root with opaque
// white, at the cost of a walk to the root per call.
Color4B Node::displayedColor() const {
    Color4B own{m_color.r, m_color.g, m_color.b, m_opacity};
    return m_parent ? multiplyColors(own, m_parent->displayedColor()) : own;
}

// --- frame -------------------------------------------------------------------------------

void Node::onEnter() {
    // Set before the children are visited: a child added by some onEnter is then entered by
    // addChild, and the check in the loop keeps it from entering twice.
    m_running = true;
    applySchedulingPause();
    // Index loop: an onEnter may add or remove children.
    for (size_t i = 0; i < m_children.size(); ++i) {
        Node* child = m_children[i];
        if (!child->m_running) {
            child->onEnter();
        }
    }
}

void Node::onExit() {
    // Children leave first, while this node still counts as running.
    for (size_t i = 0; i < m_children.size(); ++i) {
        Node* child = m_children[i];
        if (child->m_running) {
            child->onExit();
        }
    }
    m_running = false;
    // Exiting only pauses timers and actions. A node removed without cleanup keeps them and goes
    // on with them when it enters again.
    applySchedulingPause();
}

// Covers the whole subtree and does not depend on whether the nodes are running.
void Node::cleanup() {
    stopAllActions();
    unscheduleAllCallbacks();
    for (size_t i = 0; i < m_children.size(); ++i) {
        m_children[i]->cleanup();
    }
}

// Hands the current answer of schedulingPaused() to both managers, so timers and actions stop and
// start together. Callers change their flag first.
void Node::applySchedulingPause() {
    Director& director = Director::instance();
    if (schedulingPaused()) {
        director.scheduler().pauseTarget(this);
        director.actionManager().pauseTarget(this);
    } else {
        director.scheduler().resumeTarget(this);
        director.actionManager().resumeTarget(this);
    }
}

// Acts on this node's own timers and actions; the children are not walked.
void Node::pause() {
    m_paused = true;
    applySchedulingPause();
}

void Node::resume() {
    m_paused = false;
    applySchedulingPause();
}

void Node::scheduleUpdate() {
    Director::instance().scheduler().scheduleUpdate(
        this, [this](float dt) { update(dt); }, schedulingPaused());
}

void Node::unscheduleUpdate() {
    Director::instance().scheduler().unscheduleUpdate(this);
}

bool Node::isUpdateScheduled() const {
    return Director::instance().scheduler().isUpdateScheduled(this);
}

void Node::schedule(std::function<void(float)> callback, float interval, const std::string& key) {
    Director::instance().scheduler().schedule(this, key, std::move(callback), interval, interval, 0,
                                              schedulingPaused());
}

void Node::scheduleOnce(std::function<void(float)> callback, float delay, const std::string& key) {
    Director::instance().scheduler().schedule(this, key, std::move(callback), 0, delay, 1,
                                              schedulingPaused());
}

void Node::unschedule(const std::string& key) {
    Director::instance().scheduler().unschedule(this, key);
}

bool Node::isScheduled(const std::string& key) const {
    return Director::instance().scheduler().isScheduled(this, key);
}

void Node::unscheduleAllCallbacks() {
    Director::instance().scheduler().unscheduleAll(this);
}

// --- actions -----------------------------------------------------------------------------

Action* Node::runAction(Action* action) {
    Director::instance().actionManager().addAction(action, this, schedulingPaused());
    return action;
}

void Node::stopAllActions() {
    Director::instance().actionManager().removeAllActionsFromTarget(this);
}

void Node::stopAction(Action* action) {
    // An action running on another node is left alone.
    if (action && action->target() == this) {
        Director::instance().actionManager().removeAction(action);
    }
}

void Node::stopActionByTag(int tag) {
    Director::instance().actionManager().removeActionByTag(tag, this);
}

Action* Node::getActionByTag(int tag) const {
    return Director::instance().actionManager().getActionByTag(tag, this);
}

size_t Node::numberOfRunningActions() const {
    return Director::instance().actionManager().numberOfRunningActionsInTarget(this);
}

// --- drawing -----------------------------------------------------------------------------

void Node::visit(DrawList& list, const Affine& parentWorld, Color4B parentDisplayed) {
    // A hidden node hides its whole subtree, whatever the children's own flags say.
    if (!m_visible) {
        return;
    }
    const Affine world = parentWorld.concat(nodeToParentTransform());
    const Color4B displayed =
        multiplyColors({m_color.r, m_color.g, m_color.b, m_opacity}, parentDisplayed);
    // The count is read once, so drawing code must not add or remove children.
    const size_t count = m_children.size();
    size_t i = 0;
    // Children of negative z go behind the node, the rest in front: with z -1, 0 and 2 the order
    // is -1, the node itself, 0, 2. The split relies on the list being sorted.
    for (; i < count && m_children[i]->m_zOrder < 0; ++i) {
        m_children[i]->visit(list, world, displayed);
    }
    draw(list, world, displayed);
    for (; i < count; ++i) {
        m_children[i]->visit(list, world, displayed);
    }
}

// Follows the same order and visibility rule as visit and has to change along with it. The node
// passed last is the one drawn on top.
void Node::forEachVisibleInDrawingOrder(const std::function<void(Node*)>& each) {
    if (!m_visible) {
        return;
    }
    const size_t count = m_children.size();
    size_t i = 0;
    for (; i < count && m_children[i]->m_zOrder < 0; ++i) {
        m_children[i]->forEachVisibleInDrawingOrder(each);
    }
    each(this);
    for (; i < count; ++i) {
        m_children[i]->forEachVisibleInDrawingOrder(each);
    }
}

// A plain node adds nothing to the list and serves to group children under one transform and
// colour.
void Node::draw(DrawList& list, const Affine& world, Color4B displayed) {
    (void)list;
    (void)world;
    (void)displayed;
}

}  // namespace eng
