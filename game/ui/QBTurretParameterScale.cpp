/*
 * Builds a caption with a bar hung beneath it, both from init, while the figure beside the bar is
 * made, replaced or dropped later by setFigure.
 */
#include "game/ui/QBTurretParameterScale.h"

#include "game/shell/QBAppSettings.h"

QBTurretParameterScale* QBTurretParameterScale::create(const std::string& caption, float value) {
    return eng::makeAutoreleased<QBTurretParameterScale>(caption, value);
}

bool QBTurretParameterScale::init(const std::string& caption, float value) {
    if (!eng::Node::init()) {
        return false;
    }
    m_label = eng::Label::create(caption, QBAppSettings::m_fontPath);
    m_bar = QBProgressBar::create(kBarSize.width, kBarSize.height, QBProgressBar::BorderThin);
    if (!m_label || !m_bar) {
        return false;
    }
    m_label->setColor({255, 255, 255});
    m_label->setAnchorPoint({0, 1});
    m_label->setPosition(0, 0);
    addChild(m_label);

    m_bar->setAnchorPoint({0, 1});
    // The caption's top sits at y 0, so its height is how far down the bar's top edge goes.
    m_bar->setPosition(0, -m_label->contentSize().height);
    m_bar->setValue(value);
    addChild(m_bar);
    return true;
}

void QBTurretParameterScale::setFigure(const std::string& text) {
    // The old label leaves the tree before a new one is made, so repeated calls never stack
    // figures.
    if (m_figure) {
        removeChild(m_figure.get(), true);
        m_figure = nullptr;
    }
    if (text.empty()) {
        return;
    }
    m_figure = eng::Label::create(text, QBAppSettings::m_fontPath);
    if (!m_figure) {
        return;
    }
    m_figure->setColor({255, 255, 255});
    m_figure->setAnchorPoint({0, 0.5f});
    // The bar is anchored at its top, so half its height down is its middle; x is 78 + 6 = 84.
    m_figure->setPosition(kBarSize.width + kFigureGap, m_bar->position().y - kBarSize.height / 2.f);
    addChild(m_figure);
}
