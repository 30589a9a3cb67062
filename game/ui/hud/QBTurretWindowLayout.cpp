#include "game/ui/hud/QBTurretWindowLayout.h"

#include <algorithm>
#include <numeric>

eng::Rect QBTurretWindowLayout::panel(eng::Size size) {
    return {-size.width / 2.f, -size.height / 2.f, size.width, size.height};
}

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
    const float px = panel.minX();
    const float py = panel.minY();
    if (hasUpgrade) {
        return {eng::Vec2{px + 42.f, py}, {px + 100.f, py}, {px + 159.f, py}};
    }
    return {std::nullopt, {px + 70.f, py}, {px + 135.f, py}};
}

eng::Vec2 QBTurretWindowLayout::infoContent(const eng::Rect& panel) {
    return {panel.minX() + 36.f, panel.maxY() - 12.f};
}

QBTurretWindowLayout::SlotBuy QBTurretWindowLayout::slotBuy(const eng::Rect& panel) {
    constexpr float kQuestionDrop = 20;  // from the top edge to the question's middle line
    constexpr float kAnswersLift = 8;    // from the bottom edge to the answers' bottoms
    const float px = panel.minX();
    const float question = panel.maxY() - kQuestionDrop;
    const float answers = panel.minY() + kAnswersLift + kSlotBuyAnswer.height / 2.f;
    return {{px + 70.f, question},
            {px + 140.f, question},
            {px + 160.f, question},
            {px + 60.f, answers},
            {px + 125.f, answers}};
}

eng::Size QBTurretWindowLayout::movePanel(eng::Size label, eng::Size close) {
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
