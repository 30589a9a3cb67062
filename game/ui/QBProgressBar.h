#pragma once
// A bar showing a fraction (0 to 1): a tinted "rect.png" fill inside an optional frame. Used
// for ship, base and upgrade bars as well as the interface. The node's content size is the
// bar's whole size, anchored at its left middle.

#include "engine/base/Ref.h"
#include "engine/render/NineSliceSprite.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Node.h"

class QBProgressBar : public eng::Node {
public:
    enum BorderType : int {
        BorderNone = 0,
        BorderThin = 1,
        BorderThick = 2,
    };
    static constexpr eng::Color3B kDefaultFillColour{255, 0, 0};
    // A health bar's fill: red, or with the colour-blind aid an orange that keeps at least a
    // 3.8 luminance contrast with the empty bar's navy under protanopia, deuteranopia and
    // tritanopia (red falls to 2.1 under protanopia) and still shows the white marks on it.
    static constexpr eng::Color3B kAidHealthColour{247, 118, 34};
    static eng::Color3B healthColour(bool aid) {
        return aid ? kAidHealthColour : kDefaultFillColour;
    }

    static QBProgressBar* create(float width, float height, BorderType border);
    bool init(float width, float height, BorderType border);

    // Stops a running animation and shows `value` (clamped to 0..1) at once.
    void setValue(float value);
    // Sweeps the fill to `value` at one full bar per second and takes it as the value now.
    // Meant for rising values (a refill); a falling or equal value is shown at once.
    void animateValue(float value);
    void setValueBarColor(eng::Color3B colour);
    // A thin upright line of `colour`, `markerWidth` wide and as high as the fill, at
    // `fraction` of the fill's length; `node` (optional) is centred under it on the bar's
    // bottom edge.
    void addMarker(float fraction, eng::Color3B colour, float markerWidth, eng::Node* node);

    float value() const { return m_value; }
    BorderType borderType() const { return m_border; }
    eng::Color3B valueBarColor() const { return m_fillColour; }
    // The space inside the frame the fill runs in.
    eng::Size innerSize() const { return m_innerSize; }
    eng::Sprite* fill() const { return m_fill.get(); }
    // nullptr for BorderNone.
    eng::NineSliceSprite* frame() const { return m_frame.get(); }

    // The frame's width on each side.
    static float insetFor(BorderType border);

private:
    static constexpr int kSweepTag = 1;  // the fill's only tagged action
    // The fill's horizontal scale that shows `value`.
    float fillScaleFor(float value) const;

    float m_value = 0;
    eng::RefPtr<eng::NineSliceSprite> m_frame;
    eng::RefPtr<eng::Sprite> m_fill;
    BorderType m_border = BorderThick;
    eng::Color3B m_fillColour = kDefaultFillColour;
    eng::Size m_innerSize;
};
