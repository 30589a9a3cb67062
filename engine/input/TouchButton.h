#pragma once
// A push button: a background per state (normal, highlighted) and an optional title, centred.
// A touch that starts inside pushes and highlights it (touch down); moving out of it clears the
// highlight, moving back restores it; ending inside fires touch up inside. While pushed it
// zooms to 1.1x unless zoom-on-touch-down is switched off. Disabled buttons ignore touches.
// Anchor point (0.5, 0.5).

#include <functional>

#include "engine/base/Ref.h"
#include "engine/input/Control.h"

namespace eng {

class TouchButton : public Control {
public:
    using Callback = std::function<void(TouchButton*)>;

    static TouchButton* create(Node* normalBackground, Node* highlightedBackground = nullptr,
                               Node* title = nullptr);
    bool init(Node* normalBackground, Node* highlightedBackground, Node* title);

    void onTouchDown(Callback callback) { m_onTouchDown = std::move(callback); }
    void onTouchUpInside(Callback callback) { m_onTouchUpInside = std::move(callback); }

    // Resizes the backgrounds (and so the button) to `size`.
    void setPreferredSize(Size size);
    Size preferredSize() const { return m_preferredSize; }
    // The touch area (the content size) at least `size`, the art staying at the preferred size
    // in its middle: children placed in the preferred box move with it, so a label or icon
    // keeps its place on the art. Set it after the last preferred size: a later preferred
    // size does not move the children again.
    void setTouchSize(Size size);
    Size touchSize() const { return m_touchSize; }
    void setZoomOnTouchDown(bool zoom) { m_zoomOnTouchDown = zoom; }
    bool zoomOnTouchDown() const { return m_zoomOnTouchDown; }

    Node* normalBackground() const { return m_normal; }
    Node* highlightedBackground() const { return m_highlightedBg; }
    Node* title() const { return m_title; }

    void setHighlighted(bool highlighted) override;
    void setEnabled(bool enabled) override;
    const char* className() const override { return "TouchButton"; }

    bool onTouchBegan(Touch* touch) override;
    void onTouchMoved(Touch* touch) override;
    void onTouchEnded(Touch* touch) override;
    void onTouchCancelled(Touch* touch) override;
    void onExit() override;

private:
    void layout();
    void endPush(bool fire);
    void showBackgrounds();

    RefPtr<Node> m_normal;
    RefPtr<Node> m_highlightedBg;
    RefPtr<Node> m_title;
    Size m_preferredSize;
    Size m_touchSize;
    Callback m_onTouchDown;
    Callback m_onTouchUpInside;
    bool m_zoomOnTouchDown = true;
    float m_scaleBeforeZoom = 1;
    bool m_zoomed = false;
    int m_trackedTouch = -1;
};

}  // namespace eng
