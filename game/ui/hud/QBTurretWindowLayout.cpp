/*
 * Pure arithmetic that turns panel, button, label and screen sizes into rectangles and points,
 * with y growing upward. No state is kept between calls, so each rule can be called alone and in
 * any order. The rules for single panels measure from the edges of the rectangle handed in, which
 * is normally the one centred on the origin. The row, flow and spotlight rules handle empty or
 * oversized input themselves, so that no negative size comes out of a hole or box that does not
 * fit.
 */
#include "game/ui/hud/QBTurretWindowLayout.h"

#include <algorithm>
#include <cmath>
#include <numeric>

eng::Rect QBTurretWindowLayout::panel(eng::Size size) {
    return {-size.width / 2.f, -size.height / 2.f, size.width, size.height};
}

// No widths must return early: size() is unsigned, so size() - 1 would wrap to a huge gap count.
// Widths 50 and 50 with a gap of 50 make a row of 150, with left edges at -75 and 25.
std::vector<float> QBTurretWindowLayout::rowLefts(const std::vector<float>& widths, float gap) {
    if (widths.empty()) {
        return {};
    }
    const float row = std::accumulate(widths.begin(), widths.end(), 0.f) +
                      gap * static_cast<float>(widths.size() - 1);
    std::vector<float> lefts;
    float x = -row / 2.f;
    for (float w : widths) {
        lefts.push_back(x);
        x += w + gap;
    }
    return lefts;
}

QBTurretWindowLayout::InfoButtons QBTurretWindowLayout::infoButtons(const eng::Rect& panel,
                                                                    bool hasUpgrade) {
    // Offsets from the panel's middle (px + 42, 100 and 159, or 70 and 135, on a panel 200 wide).
    const float mid = panel.midX();
    const float py = panel.minY();
    if (hasUpgrade) {
        return {eng::Vec2{mid - 58.f, py}, {mid, py}, {mid + 59.f, py}};
    }
    return {std::nullopt, {mid - 30.f, py}, {mid + 35.f, py}};
}

eng::Vec2 QBTurretWindowLayout::infoContent(const eng::Rect& panel) {
    return {panel.minX() + 36.f, panel.maxY() - 12.f};
}

// A turret top at 300 under a top of 280 gives height 0 rather than -20.
eng::Rect QBTurretWindowLayout::rangeStrip(float turretX, float turretTop, float width, float top) {
    return {turretX - width / 2.f, turretTop, width, std::max(top - turretTop, 0.f)};
}

// The lower and upper bars keep the box's width while the side bars are 2t longer than its height,
// so no two bars overlap: a 10 x 10 box with t 2 gets side bars 14 high.
std::array<eng::Rect, 4> QBTurretWindowLayout::frameBars(const eng::Rect& box, float thickness) {
    const float t = thickness;
    return {{
        {box.minX(), box.minY() - t, box.size.width, t},
        {box.minX(), box.maxY(), box.size.width, t},
        {box.minX() - t, box.minY() - t, t, box.size.height + 2.f * t},
        {box.maxX(), box.minY() - t, t, box.size.height + 2.f * t},
    }};
}

QBTurretWindowLayout::SlotBuy QBTurretWindowLayout::slotBuy(const eng::Rect& panel) {
    constexpr float kQuestionDrop = 20;  // from the top edge to the question's middle line
    constexpr float kAnswersLift = 8;    // from the bottom edge to the answers' bottoms
    const float px = panel.minX();
    const float question = panel.maxY() - kQuestionDrop;
    // On the 76 high panel this is -38 + 8 + 15 = -15, so the answers reach up to 0 while the
    // question's middle line is at 18.
    const float answers = panel.minY() + kAnswersLift + kSlotBuyAnswer.height / 2.f;
    return {{px + 70.f, question},
            {px + 140.f, question},
            {px + 160.f, question},
            {px + 60.f, answers},
            {px + 125.f, answers}};
}

std::vector<eng::Vec2> QBTurretWindowLayout::flowCentres(const std::vector<eng::Size>& sizes,
                                                         float width, float gap) {
    std::vector<eng::Vec2> centres(sizes.size());
    float top = 0.f;
    size_t first = 0;
    // Taking one box unconditionally is what ends the loop when a box is wider than the row.
    // Widths 40, 40, 40 with a gap of 10 in 100 put two on the first row (90) and one on the next,
    // since a third would need 140.
    while (first < sizes.size()) {
        // The row: as many boxes as fit, at least one.
        size_t end = first + 1;
        float rowWidth = sizes[first].width;
        float rowHeight = sizes[first].height;
        while (end < sizes.size() && rowWidth + gap + sizes[end].width <= width) {
            rowWidth += gap + sizes[end].width;
            rowHeight = std::max(rowHeight, sizes[end].height);
            ++end;
        }
        // Rounds down to a whole unit: a row 91 wide starts at -46, not -45.5.
        float left = std::floor(-rowWidth / 2.f);
        for (size_t i = first; i < end; ++i) {
            centres[i] = {left + sizes[i].width / 2.f, top - rowHeight / 2.f};
            left += sizes[i].width + gap;
        }
        top -= rowHeight + gap;
        first = end;
    }
    return centres;
}

eng::Size QBTurretWindowLayout::movePanel(eng::Size label, eng::Size close) {
    // The label stays centred, so the close button's room is reserved on both sides. A 30 wide
    // button needs 38, more than the plain 20, and a label of 200 then gives a panel 276 wide.
    const float side = std::max(kMoveMargin / 2.f, close.width + kMoveCloseGap);
    return {label.width + 2.f * side,
            std::max(label.height + kMoveMargin, close.height + kMoveMargin / 2.f)};
}

QBTurretWindowLayout::NewTurret QBTurretWindowLayout::newTurret(const eng::Rect& panel) {
    constexpr float kTitleDrop = 25;
    constexpr float kPlatformAcross = 0.33f;
    constexpr float kPlatformUp = 5.5f;  // the platform stands ph / 5.5 above the bottom
    return {{panel.midX(), panel.maxY() - kTitleDrop},
            {panel.minX() + panel.size.width * kPlatformAcross,
             panel.minY() + panel.size.height / kPlatformUp}};
}

std::array<eng::Rect, 4> QBTurretWindowLayout::spotlightCovers(eng::Size visible,
                                                               const eng::Rect& hole) {
    const float W = visible.width;
    const float H = visible.height;
    // The hole as far as it lies on the screen.
    const float left = std::clamp(hole.minX(), 0.f, W);
    // Clamping from left, not 0, keeps right >= left, so no cover gets a negative width. On a
    // screen 800 wide, a hole from 700 to 900 ends at 800 and its right cover is 0 wide.
    const float right = std::clamp(hole.maxX(), left, W);
    const float bottom = std::clamp(hole.minY(), 0.f, H);
    const float top = std::clamp(hole.maxY(), bottom, H);
    return {{
        {0.f, top, W, H - top},
        {0.f, 0.f, W, bottom},
        {0.f, bottom, left, top - bottom},
        {right, bottom, W - right, top - bottom},
    }};
}
