#pragma once
// The scene graph's element: a transform, a colour, children drawn in order, and the node's
// share of the frame (updates, timers, actions).
//
// Children are kept in drawing order: by z-order, then by order of addition. A node "runs"
// while it is part of the running scene; only running, unpaused nodes get updates, timers and
// actions (anything scheduled or run before stays waiting). The transform places the anchor
// point (0..1 of the content size; (0, 0) by default) at `position` in the parent, then scales
// and rotates (degrees clockwise) about it. Opacity and colour multiply down the tree.
//
// Subclasses that override onEnter/onExit/cleanup must call the base version.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/render/DrawList.h"

namespace eng {

class Action;

class Node : public Ref {
public:
    static constexpr int kInvalidTag = -1;

    static Node* create();
    virtual bool init() { return true; }
    ~Node() override;

    // Nodes alive in the process, of every subclass: a scene graph that is replaced must bring
    // this back to where it was, or something keeps its nodes alive.
    static long liveCount() { return s_liveCount; }

    // --- hierarchy -----------------------------------------------------------------------
    // Retains the child. A child that already has a parent is not added (logged).
    void addChild(Node* child, int zOrder = 0, int tag = kInvalidTag);
    // Releases the child; with cleanup its actions and timers (and its subtree's) are stopped.
    void removeChild(Node* child, bool cleanup = true);
    void removeChildByTag(int tag, bool cleanup = true);
    void removeAllChildren(bool cleanup = true);
    void removeFromParent(bool cleanup = true);
    // First child with the tag, or nullptr.
    Node* getChildByTag(int tag) const;
    const std::vector<Node*>& children() const { return m_children; }
    size_t childCount() const { return m_children.size(); }
    Node* parent() const { return m_parent; }
    // Moves the node within its parent's drawing order (behind every sibling of its new z
    // that it did not already precede, i.e. as if added now).
    void setZOrder(int zOrder);
    int zOrder() const { return m_zOrder; }
    int tag() const { return m_tag; }
    void setTag(int tag) { m_tag = tag; }

    // --- geometry ------------------------------------------------------------------------
    Vec2 position() const { return m_position; }
    void setPosition(Vec2 position);
    void setPosition(float x, float y) { setPosition(Vec2(x, y)); }
    Vec2 anchorPoint() const { return m_anchor; }
    void setAnchorPoint(Vec2 anchor);
    // The anchor point in the node's own coordinates.
    Vec2 anchorPointInPoints() const;
    Size contentSize() const { return m_contentSize; }
    virtual void setContentSize(Size size);
    // The uniform scale; meaningful when scaleX == scaleY.
    float scale() const { return m_scaleX; }
    void setScale(float scale);
    float scaleX() const { return m_scaleX; }
    float scaleY() const { return m_scaleY; }
    void setScaleX(float scaleX);
    void setScaleY(float scaleY);
    float rotation() const { return m_rotation; }
    void setRotation(float degreesClockwise);

    const Affine& nodeToParentTransform() const;
    Affine nodeToWorldTransform() const;
    Affine worldToNodeTransform() const { return nodeToWorldTransform().inverse(); }
    Vec2 convertToWorldSpace(Vec2 local) const { return nodeToWorldTransform().apply(local); }
    Vec2 convertToNodeSpace(Vec2 world) const { return worldToNodeTransform().apply(world); }
    // The content rectangle's bounds in the parent's / the world's coordinates.
    Rect boundingBox() const;
    Rect worldBoundingBox() const;

    // --- appearance ----------------------------------------------------------------------
    bool isVisible() const { return m_visible; }
    void setVisible(bool visible) { m_visible = visible; }
    // Visible together with every ancestor.
    bool isVisibleInTree() const;
    uint8_t opacity() const { return m_opacity; }
    virtual void setOpacity(uint8_t opacity) { m_opacity = opacity; }
    Color3B color() const { return m_color; }
    virtual void setColor(Color3B color) { m_color = color; }
    // Own colour and opacity multiplied by the ancestors' (what is drawn).
    Color4B displayedColor() const;

    // --- frame ---------------------------------------------------------------------------
    bool isRunning() const { return m_running; }
    // Joining / leaving the running scene (recursive). Overrides call the base.
    virtual void onEnter();
    virtual void onExit();
    // Stops the actions and timers of this node and its whole subtree.
    virtual void cleanup();

    // Per-frame update(dt) from the next tick on.
    void scheduleUpdate();
    void unscheduleUpdate();
    bool isUpdateScheduled() const;
    virtual void update(float dt) { (void)dt; }
    // A repeating timer: fires every `interval` seconds (0 = every frame) until unscheduled.
    void schedule(std::function<void(float)> callback, float interval, const std::string& key);
    // Fires once after `delay` seconds.
    void scheduleOnce(std::function<void(float)> callback, float delay, const std::string& key);
    void unschedule(const std::string& key);
    bool isScheduled(const std::string& key) const;
    void unscheduleAllCallbacks();

    // Freezes this node's update, timers and actions where they stand (not its children's),
    // until resume(); stays frozen across leaving and re-entering the scene.
    void pause();
    void resume();
    bool isPaused() const { return m_paused; }

    // --- actions -------------------------------------------------------------------------
    // Starts the action on this node (first advanced by the next tick); returns it.
    Action* runAction(Action* action);
    void stopAllActions();
    void stopAction(Action* action);
    void stopActionByTag(int tag);
    Action* getActionByTag(int tag) const;
    // Actions started and not yet finished or stopped.
    size_t numberOfRunningActions() const;

    // --- drawing -------------------------------------------------------------------------
    // Skips invisible subtrees; draws children with z < 0, then this node, then the others.
    void visit(DrawList& list, const Affine& parentWorld, Color4B parentDisplayed);
    // Draws this node alone with its world transform and displayed colour.
    virtual void draw(DrawList& list, const Affine& world, Color4B displayed);
    // Calls `each` for this node and its descendants in the order visit() draws them, skipping
    // the same invisible subtrees.
    void forEachVisibleInDrawingOrder(const std::function<void(Node*)>& each);

    // Public for makeAutoreleased; nodes are made with create().
    Node() { ++s_liveCount; }

private:
    // The scene graph lives on the main thread only.
    static inline long s_liveCount = 0;

    void insertChild(Node* child);
    void detachChild(size_t index, bool cleanup);
    void applySchedulingPause();
    bool schedulingPaused() const { return m_paused || !m_running; }
    void markTransformDirty() { m_transformDirty = true; }

    Node* m_parent = nullptr;
    std::vector<Node*> m_children;  // each retained once
    uint64_t m_orderOfArrival = 0;
    int m_zOrder = 0;
    int m_tag = kInvalidTag;

    Vec2 m_position;
    Vec2 m_anchor;
    Size m_contentSize;
    float m_scaleX = 1;
    float m_scaleY = 1;
    float m_rotation = 0;
    mutable Affine m_transform;
    mutable bool m_transformDirty = true;

    bool m_visible = true;
    uint8_t m_opacity = 255;
    Color3B m_color;

    bool m_running = false;
    bool m_paused = false;
};

// Multiplies two colours channel by channel (255 is one).
Color4B multiplyColors(Color4B a, Color4B b);

}  // namespace eng
