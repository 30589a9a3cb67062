/*
 * Shows a value by stretching one tinted picture horizontally inside an optional frame. init works
 * out the inner space and the fixed vertical scale; setValue and animateValue then change only the
 * horizontal scale, through fillScaleFor, and share one action tag so that either can stop a
 * running sweep. The stored value is the target, even while the fill is still moving.
 */
#include "game/ui/QBProgressBar.h"

#include <algorithm>

#include "engine/actions/ScaleTo.h"
#include "game/ui/QBUiArt.h"

namespace {

float clampUnit(float v) {
    return std::clamp(v, 0.f, 1.f);
}

}  // namespace

QBProgressBar* QBProgressBar::create(float width, float height, BorderType border) {
    return eng::makeAutoreleased<QBProgressBar>(width, height, border);
}

float QBProgressBar::insetFor(BorderType border) {
    switch (border) {
        case BorderThin:
            return 1;
        case BorderThick:
            return 2;
        default:
            return 0;
    }
}

bool QBProgressBar::init(float width, float height, BorderType border) {
    if (!eng::Node::init()) {
        return false;
    }
    m_border = border;
    if (border == BorderThin || border == BorderThick) {
        m_frame = QBUiArt::frame(border == BorderThin ? QBUiArt::kBarThin : QBUiArt::kBarThick,
                                 {width, height});
        if (!m_frame) {
            return false;
        }
        m_frame->setAnchorPoint({0, 0});
        m_frame->setPosition(0, 0);
        addChild(m_frame);
    }

    m_fill = QBUiArt::sprite(QBUiArt::kRect);
    // The picture's sides are divisors here and in fillScaleFor, so an empty picture has to fail.
    if (!m_fill || m_fill->contentSize().width <= 0 || m_fill->contentSize().height <= 0) {
        return false;
    }
    const float inset = insetFor(border);
    // A thin 78 x 8 bar has an inner space of 76 x 6. A bar smaller than its borders gets 0 rather
    // than a negative size, which would mirror the fill.
    m_innerSize = {std::max(0.f, width - 2 * inset), std::max(0.f, height - 2 * inset)};
    m_fill->setAnchorPoint({0, 0});
    m_fill->setPosition(inset, inset);
    m_fill->setScaleY(m_innerSize.height / m_fill->contentSize().height);
    m_fillColour = kDefaultFillColour;
    m_fill->setColor(m_fillColour);
    addChild(m_fill);

    setContentSize({width, height});
    setAnchorPoint({0, 0.5f});
    setValue(1);
    return true;
}

float QBProgressBar::fillScaleFor(float value) const {
    // For 0.5 of a 76-wide space and a picture 4 wide the scale is 9.5, which draws 38 units.
    return value * m_innerSize.width / m_fill->contentSize().width;
}

void QBProgressBar::setValue(float value) {
    m_fill->stopActionByTag(kSweepTag);
    // Restores the bar's own colour, dropping any tint put directly on the fill sprite.
    m_fill->setColor(m_fillColour);
    m_value = clampUnit(value);
    m_fill->setScaleX(fillScaleFor(m_value));
}

void QBProgressBar::animateValue(float value) {
    // One sweep at a time: an older, longer sweep left running would overwrite this one's end.
    m_fill->stopActionByTag(kSweepTag);
    const float target = clampUnit(value);
    // The difference doubles as the duration: 0.2 to 0.7 takes half a second. It is measured from
    // the last target, so repeating the same value during a sweep gives 0 and jumps to the end.
    const float seconds = target - m_value;
    m_value = target;
    if (seconds <= 0) {
        m_fill->setScaleX(fillScaleFor(target));
        return;
    }
    eng::Action* sweep = eng::ScaleTo::create(seconds, fillScaleFor(target), m_fill->scaleY());
    sweep->setTag(kSweepTag);
    m_fill->runAction(sweep);
}

void QBProgressBar::setValueBarColor(eng::Color3B colour) {
    m_fillColour = colour;
    m_fill->setColor(colour);
}

void QBProgressBar::addMarker(float fraction, eng::Color3B colour, float markerWidth,
                              eng::Node* node) {
    // The fraction is not clamped. With an inset of 1 and 76 units inside, 0.25 lands at x = 20.
    const float x = m_fill->position().x + fraction * m_innerSize.width;
    if (eng::Sprite* marker = QBUiArt::sprite(QBUiArt::kRect)) {
        marker->setColor(colour);
        marker->setAnchorPoint({0.5f, 0});
        marker->setScaleX(markerWidth / marker->contentSize().width);
        // Scale times picture height is the fill's drawn height; dividing by the marker's own
        // height matches it.
        marker->setScaleY(m_fill->scaleY() * m_fill->contentSize().height /
                          marker->contentSize().height);
        marker->setPosition(x, m_fill->position().y);
        addChild(marker);
    }
    if (node) {
        node->setAnchorPoint({0.5f, 0.5f});
        node->setPosition(x, 0);
        addChild(node);
    }
}
