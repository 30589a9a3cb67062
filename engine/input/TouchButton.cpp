/*
 * Runs a push button through one touch at a time and keeps its art centred in its touch area.
 * onTouchBegan() claims a touch and records its id, and the later handlers ignore touches with
 * another id. Release, cancel, disabling and leaving the scene all finish in endPush(), which puts
 * the state and scale back before it fires any callback.
 */
#include "engine/input/TouchButton.h"

#include <algorithm>

#include "engine/input/Touch.h"

namespace eng {

namespace {
constexpr float kZoomScale = 1.1f;
}

TouchButton* TouchButton::create(Node* normalBackground, Node* highlightedBackground, Node* title) {
    return makeAutoreleased<TouchButton>(normalBackground, highlightedBackground, title);
}

bool TouchButton::init(Node* normalBackground, Node* highlightedBackground, Node* title) {
    // The normal background is required because showBackgrounds() uses it unchecked; returning
    // false makes create() give nullptr.
    if (!normalBackground) {
        return false;
    }
    setAnchorPoint({0.5f, 0.5f});
    m_normal = normalBackground;
    m_highlightedBg = highlightedBackground;
    m_title = title;
    for (Node* part : {normalBackground, highlightedBackground}) {
        if (part) {
            part->setAnchorPoint({0.5f, 0.5f});
            addChild(part, 0);
        }
    }
    if (title) {
        title->setAnchorPoint({0.5f, 0.5f});
        addChild(title, 1);
    }
    m_preferredSize = normalBackground->boundingBox().size;
    layout();
    showBackgrounds();
    return true;
}

void TouchButton::setPreferredSize(Size size) {
    m_preferredSize = size;
    for (Node* part : {m_normal.get(), m_highlightedBg.get()}) {
        if (part) {
            part->setContentSize(size);
        }
    }
    layout();
}

void TouchButton::setTouchSize(Size size) {
    // Read before layout() changes the content size. Growing from 100x40 to 120x60 shifts the
    // other children by (10, 10), half the growth.
    const Size before = contentSize();
    m_touchSize = size;
    layout();
    const Vec2 shift{(contentSize().width - before.width) * 0.5f,
                     (contentSize().height - before.height) * 0.5f};
    for (Node* child : children()) {
        // layout() has already centred these three, so shifting them too would push them off
        // centre.
        if (child != m_normal.get() && child != m_highlightedBg.get() && child != m_title.get()) {
            child->setPosition(child->position() + shift);
        }
    }
}

void TouchButton::layout() {
    // The larger value wins on each axis: preferred 100x40 with touch size 60x60 gives 100x60.
    const Size area{std::max(m_preferredSize.width, m_touchSize.width),
                    std::max(m_preferredSize.height, m_touchSize.height)};
    setContentSize(area);
    const Vec2 centre{area.width * 0.5f, area.height * 0.5f};
    for (Node* part : {m_normal.get(), m_highlightedBg.get(), m_title.get()}) {
        if (part) {
            part->setPosition(centre);
        }
    }
}

void TouchButton::showBackgrounds() {
    // Without a highlighted background the normal one stays visible in both states.
    const bool highlighted = isHighlighted() && m_highlightedBg;
    m_normal->setVisible(!highlighted);
    if (m_highlightedBg) {
        m_highlightedBg->setVisible(highlighted);
    }
}

void TouchButton::setHighlighted(bool highlighted) {
    Control::setHighlighted(highlighted);
    showBackgrounds();
}

void TouchButton::setEnabled(bool enabled) {
    Control::setEnabled(enabled);
    if (!enabled && isPushed()) {
        endPush(false);
    }
}

bool TouchButton::onTouchBegan(Touch* touch) {
    if (m_trackedTouch >= 0 || !touchable() || !containsWorldPoint(touch->location())) {
        return false;
    }
    m_trackedTouch = touch->id();
    setPushed(true);
    setHighlighted(true);
    if (m_zoomOnTouchDown) {
        // The scale is saved rather than divided back later, and m_zoomed remembers that it was
        // changed, so switching the zoom off during a push still restores it.
        m_scaleBeforeZoom = scale();
        m_zoomed = true;
        setScale(m_scaleBeforeZoom * kZoomScale);
    }
    RefPtr<TouchButton> self(this);  // the callback may remove the button
    if (m_onTouchDown) {
        m_onTouchDown(this);
    }
    return true;
}

void TouchButton::onTouchMoved(Touch* touch) {
    if (touch->id() == m_trackedTouch && isPushed()) {
        setHighlighted(containsWorldPoint(touch->location()));
    }
}

void TouchButton::onTouchEnded(Touch* touch) {
    if (touch->id() != m_trackedTouch) {
        return;
    }
    // Worked out before endPush(), which clears the pushed flag. touchable() is asked again
    // because the button may have been hidden since the touch began.
    const bool inside = isPushed() && touchable() && containsWorldPoint(touch->location());
    endPush(inside);
}

void TouchButton::onTouchCancelled(Touch* touch) {
    if (touch->id() == m_trackedTouch) {
        endPush(false);
    }
}

void TouchButton::onExit() {
    if (isPushed() || m_trackedTouch >= 0) {
        endPush(false);
    }
    Control::onExit();
}

void TouchButton::endPush(bool fire) {
    // State is reset before the callback runs, so a callback that removes the button reaches
    // onExit() with no push left to end.
    m_trackedTouch = -1;
    setPushed(false);
    setHighlighted(false);
    if (m_zoomed) {
        m_zoomed = false;
        setScale(m_scaleBeforeZoom);
    }
    RefPtr<TouchButton> self(this);
    if (fire && m_onTouchUpInside) {
        m_onTouchUpInside(this);
    }
}

}  // namespace eng
