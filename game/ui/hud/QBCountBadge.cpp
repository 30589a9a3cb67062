/*
 * Keeps a frame fitted round a number. init builds the label, which it cannot do without, and the
 * optional frame; layout then measures the label and derives the frame's size, the label's place
 * and the node's own size from it. It must run again after each text change, as setText does.
 */
#include "game/ui/hud/QBCountBadge.h"

#include "game/shell/QBAppSettings.h"
#include "game/ui/QBUiArt.h"
#include "game/ui/hud/QBLevelGui.h"

QBCountBadge* QBCountBadge::create(const std::string& text) {
    return eng::makeAutoreleased<QBCountBadge>(text);
}

bool QBCountBadge::init(const std::string& text) {
    if (!eng::Node::init()) {
        return false;
    }
    m_label = QBLevelGui::whiteLabel(text, 0.f, eng::TextAlignment::Right);
    if (!m_label) {
        return false;
    }
    // Without the atlas the number still shows, unframed.
    m_frame = QBUiArt::frame(QBUiArt::kPriceFrame, {1, 1});
    if (m_frame) {
        m_frame->setAnchorPoint({0.f, 0.f});
        // Added before the label, so that the number draws over the frame.
        addChild(m_frame);
    }
    setAnchorPoint({1.f, 1.f});
    m_label->setAnchorPoint({1.f, 0.5f});
    addChild(m_label);
    layout();
    return true;
}

void QBCountBadge::setText(const std::string& text) {
    if (m_label) {
        m_label->setString(text);
        layout();
    }
}

void QBCountBadge::layout() {
    // A number measuring 12 by 10 gives an 18 by 14 badge, with the label's right edge at x 15 and
    // its middle at y 7.
    const eng::Size number = m_label->contentSize();
    const eng::Size frame{number.width + 2.f * kPaddingX, number.height + 2.f * kPaddingY};
    if (m_frame) {
        m_frame->setContentSize(frame);
        m_frame->setPosition(0.f, 0.f);
    }
    m_label->setPosition(frame.width - kPaddingX, frame.height / 2.f);
    // The anchor keeps the top-right corner where the badge is placed.
    setContentSize(frame);
}
