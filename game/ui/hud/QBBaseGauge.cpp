/*
 * Shows the base's health as a bar with a base icon and a "current/maximum" figure in a row
 * beneath it. init places everything once from the layout; after that show updates the bar and the
 * figure, and showAid only recolours the bar. The bar is drawn at the level's scale and the row at
 * the interface scale, so the row's position mixes the two. Bar, icon and figure may each be
 * missing, and the rest still works.
 */
#include "game/ui/hud/QBBaseGauge.h"

#include <algorithm>
#include <cmath>

#include "game/catalog/QBLevelInfo.h"
#include "game/shell/QBAppSettings.h"
#include "game/ui/QBProgressBar.h"
#include "game/ui/QBTextButton.h"
#include "game/ui/QBUiArt.h"

namespace {

// Star marks: two icons at the two-star threshold, three at the three-star one.
constexpr eng::Rect kMarkerIcon{242, 0, 10, 10};
constexpr eng::Color3B kMarkerInk{255, 255, 255};
// Between the bar's bottom edge and the figure's row, and between the icon and the figure, in
// GUI units.
constexpr float kFigureGap = 3.f;
constexpr float kIconGap = 2.f;

// A row of `count` marker icons side by side, as one node.
eng::Node* markerIcons(int count) {
    eng::Node* node = eng::Node::create();
    float x = 0.f;
    for (int i = 0; i < count; ++i) {
        eng::Sprite* icon = QBUiArt::sprite(QBUiArt::Region{QBUiArt::kIcons, kMarkerIcon});
        if (!icon) {
            // A missing icon ends the row early; the node is still returned, with the width
            // reached so far.
            break;
        }
        icon->setAnchorPoint({0.f, 0.5f});
        icon->setPosition(x, kMarkerIcon.size.height / 2.f);
        node->addChild(icon);
        x += icon->contentSize().width;
    }
    node->setContentSize({x, kMarkerIcon.size.height});
    return node;
}

}  // namespace

QBBaseGauge* QBBaseGauge::create(const QBBaseLayout& layout, float guiScale, bool starMarks) {
    return eng::makeAutoreleased<QBBaseGauge>(layout, guiScale, starMarks);
}

bool QBBaseGauge::init(const QBBaseLayout& layout, float guiScale, bool starMarks) {
    if (!Node::init()) {
        return false;
    }
    m_starMarks = starMarks;
    m_bar = QBProgressBar::create(layout.healthBarSize.width, layout.healthBarSize.height,
                                  QBProgressBar::BorderThick);
    if (m_bar) {
        m_bar->setScale(static_cast<float>(layout.levelScale));
        m_bar->setValueBarColor(
            QBProgressBar::healthColour(QBAppSettings::instance()->colourAid()));
        m_bar->setAnchorPoint({0.f, 1.f});
        m_bar->setPosition(layout.healthBarTopLeft);
        // addStarMarks uses the bar without a check of its own, so it has to stay inside this one.
        if (starMarks) {
            addStarMarks();
        }
        addChild(m_bar);
    }
    addFigure(layout, guiScale);
    return true;
}

void QBBaseGauge::showAid(bool shown) {
    if (m_bar) {
        m_bar->setValueBarColor(QBProgressBar::healthColour(shown));
    }
}

void QBBaseGauge::addStarMarks() {
    m_bar->addMarker(QBLevelInfo::kTwoStarsHealth, kMarkerInk, 1.f, markerIcons(2));
    m_bar->addMarker(QBLevelInfo::kThreeStarsHealth, kMarkerInk, 1.f, markerIcons(3));
}

void QBBaseGauge::addFigure(const QBBaseLayout& layout, float guiScale) {
    const float ls = static_cast<float>(layout.levelScale);
    // The bar's frame thickness at level scale, so that the row starts level with the inside of
    // the frame rather than its outer edge.
    const float inset = QBProgressBar::insetFor(QBProgressBar::BorderThick) * ls;
    const float barBottom = layout.healthBarTopLeft.y - layout.healthBarSize.height * ls;
    m_icon = QBUiArt::sprite(kBaseIcon);
    // The placeholder "0/0" gives the label a height to lay the row out with; show replaces the
    // text but does not move the label.
    m_figure = eng::Label::create(figure(0.f, 0.f), QBAppSettings::m_fontPath);
    // One row, as high as the taller of the two, hanging under the bar.
    float rowHeight = 0.f;
    for (const eng::Node* part :
         {static_cast<eng::Node*>(m_icon.get()), static_cast<eng::Node*>(m_figure.get())}) {
        // A missing part is skipped, leaving the height of the other.
        rowHeight = part ? std::max(rowHeight, part->contentSize().height * guiScale) : rowHeight;
    }
    // With the bar's bottom at 80, a GUI scale of 2 and a row 20 high, the middle is 80 - 6 - 10 =
    // 64.
    const float rowMiddle = barBottom - kFigureGap * guiScale - rowHeight / 2.f;
    float x = layout.healthBarTopLeft.x + inset;
    if (m_icon) {
        m_icon->setScale(guiScale);
        m_icon->setAnchorPoint({0.f, 0.5f});
        m_icon->setPosition(x, rowMiddle);
        addChild(m_icon);
        // Only a present icon moves x on, so without one the figure starts at the row's left end.
        x += (m_icon->contentSize().width + kIconGap) * guiScale;
    }
    if (m_figure) {
        m_figure->setColor(QBTextButton::kPressedInk);
        m_figure->setScale(guiScale);
        m_figure->setAnchorPoint({0.f, 0.5f});
        m_figure->setPosition(x, rowMiddle);
        addChild(m_figure);
    }
}

std::string QBBaseGauge::figure(float health, float maxHealth) {
    // Rounding up means a base with 0.2 health left reads 1, and 0 appears only when nothing
    // remains; 37.4 of 100 reads "38/100".
    const auto whole = [](float v) { return std::to_string(static_cast<int>(std::ceil(v))); };
    return whole(std::max(health, 0.f)) + "/" + whole(maxHealth);
}

void QBBaseGauge::show(float health, float maxHealth) {
    if (m_bar) {
        // The share of full health, such as 30 of 120 giving 0.25; a maximum of zero or less gives
        // an empty bar instead of a division by zero.
        const float value = maxHealth > 0.f ? health / maxHealth : 0.f;
        // Gains are animated, while losses and unchanged values are set at once.
        if (value > m_bar->value()) {
            m_bar->animateValue(value);
        } else {
            m_bar->setValue(value);
        }
    }
    if (m_figure) {
        m_figure->setString(figure(health, maxHealth));
    }
}
