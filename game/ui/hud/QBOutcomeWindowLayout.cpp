#include "game/ui/hud/QBOutcomeWindowLayout.h"

#include <algorithm>
#include <cmath>

#include "game/ui/hud/QBTurretWindowLayout.h"

namespace {

// Share icons: left edges 1.45 icon widths apart (so that each has a fingertip's width to
// itself on a phone), the first 15 + 1.5 icon widths left of the centre line, 15 under the
// top; under the perfect title, kShareUnderTitle below it.
constexpr float kShareStep = 1.45f;
constexpr float kShareFirst = 1.5f;
constexpr float kShareMargin = 15;
constexpr float kShareUnderTitle = 6;
constexpr float kPictureGap = 4;         // from the share icons down to the picture
constexpr float kVictoryTableDrop = 75;  // from the picture's centre to the first row
constexpr float kPerfectTableGap = 6;    // from the perfect picture's bottom to the first row
constexpr float kVictoryRise = 12;       // "Victory" above the picture's centre
constexpr float kStarsDrop = 14;         // its stars below it
constexpr float kStarGap = 4;
constexpr float kTableLeft = 40;    // captions, from the panel's left edge
constexpr float kTableRight = 260;  // values' right edge, from the panel's left edge

constexpr float kRestoreAt = 2.f / 3.f;
constexpr float kRowGap = 6;  // from the timer down to the repair buttons

constexpr float kPauseButtonsApart = 85;
constexpr float kTogglesDrop = 30;
// The top row's centres from the panel's centre line: the settings button left, the two
// toggles right of it, 60 apart.
constexpr float kSettingsAt = -85;
constexpr float kSoundAt = -5;
constexpr float kMusicAt = 55;

}  // namespace

int QBOutcomeWindowLayout::stars(QBLevelInfo::LevelStatus status) {
    switch (status) {
        case QBLevelInfo::TwoStars:
            return 2;
        case QBLevelInfo::ThreeStars:
            return 3;
        case QBLevelInfo::Perfect:
            return 0;
        default:
            return 1;
    }
}

std::vector<eng::Rect> QBOutcomeWindowLayout::bottomRow(const eng::Rect& panel,
                                                        const std::vector<eng::Size>& sizes) {
    std::vector<float> widths;
    for (const eng::Size& s : sizes) {
        widths.push_back(s.width);
    }
    const std::vector<float> lefts = QBTurretWindowLayout::rowLefts(widths, kButtonGap);
    std::vector<eng::Rect> boxes;
    for (size_t i = 0; i < sizes.size(); ++i) {
        boxes.push_back(
            {panel.midX() + lefts[i], panel.minY() + kBottomLift, sizes[i].width, sizes[i].height});
    }
    return boxes;
}

QBOutcomeWindowLayout::Complete QBOutcomeWindowLayout::complete(const eng::Rect& panel,
                                                                eng::Size shareIcon,
                                                                eng::Size picture, eng::Size title,
                                                                float labelHeight, bool perfect) {
    Complete c{};
    const float cx = panel.midX();
    c.title = {cx, panel.maxY() - kTitleInset};
    const float iconsTop =
        perfect ? c.title.y - title.height - kShareUnderTitle : panel.maxY() - kShareMargin;
    const float firstLeft = cx - (kShareMargin + kShareFirst * shareIcon.width);
    for (size_t i = 0; i < c.shareIcons.size(); ++i) {
        c.shareIcons[i] = {firstLeft + static_cast<float>(i) * kShareStep * shareIcon.width,
                           iconsTop};
    }
    const float pictureY = iconsTop - shareIcon.height - kPictureGap - picture.height / 2.f;
    if (perfect) {
        // Nothing stands beside the perfect picture; its table comes close under it, as the
        // title has taken the room above.
        c.picture = {cx, pictureY};
        c.firstRow = pictureY - picture.height / 2.f - kPerfectTableGap - labelHeight / 2.f;
    } else {
        // The picture fills the right half; "Victory" and its stars the left.
        c.picture = {cx + picture.width / 2.f, pictureY};
        c.firstRow = pictureY - kVictoryTableDrop;
    }
    const float leftMiddle = (panel.minX() + cx) / 2.f;
    c.victory = {leftMiddle, pictureY + kVictoryRise};
    c.stars = {leftMiddle, pictureY - kStarsDrop};
    c.starGap = kStarGap;
    c.captionLeft = panel.minX() + kTableLeft;
    c.valueRight = panel.minX() + kTableRight;
    c.rowStep = labelHeight + kRowSpacing;
    return c;
}

eng::Size QBOutcomeWindowLayout::completePanel(bool earned) {
    return {kCompletePanel.width, kCompletePanel.height + (earned ? kEarnedRowHeight : 0.f)};
}

float QBOutcomeWindowLayout::earnedRow(const eng::Rect& panel) {
    // Just over the buttons: everything above keeps its place from the panel's top.
    return panel.minY() + kBottomLift + kCompleteButton.height + kEarnedRowHeight / 2.f;
}

QBOutcomeWindowLayout::Lose QBOutcomeWindowLayout::lose(const eng::Rect& panel, float titleHeight,
                                                        float labelHeight) {
    Lose l{};
    const float cx = panel.midX();
    l.title = {cx, panel.maxY() - kLoseTitleInset - titleHeight * kTitleScale / 2.f};
    l.restore = {cx, panel.minY() + kRestoreAt * panel.size.height};
    const float line = labelHeight * kLoseTextScale;
    // The timer a line and the table's spacing under "Restore your base", so the two lines
    // do not touch.
    l.timer = {cx, l.restore.y - line - kRowSpacing * kLoseTextScale};
    l.restoreRowTop = l.timer.y - line / 2.f - kRowGap;
    l.defeat = {cx, panel.midY()};
    return l;
}

QBOutcomeWindowLayout::Pause QBOutcomeWindowLayout::pause(const eng::Rect& panel) {
    const float cx = panel.midX();
    const float rowY = panel.minY() + kBottomLift + kExitButton.height / 2.f;
    const float toggleY = panel.maxY() - kTogglesDrop;
    return {{{{cx - kPauseButtonsApart, rowY}, {cx, rowY}, {cx + kPauseButtonsApart, rowY}}},
            {cx + kSettingsAt, toggleY},
            {cx + kSoundAt, toggleY},
            {cx + kMusicAt, toggleY}};
}

float QBOutcomeWindowLayout::fitScale(eng::Size panel, eng::Size visible, float guiScale) {
    const auto fits = [&](float s) {
        return panel.width * s <= visible.width && panel.height * s <= visible.height;
    };
    if (fits(guiScale)) {
        return guiScale;
    }
    for (float s = std::floor(guiScale); s >= 1.f; s -= 1.f) {
        if (fits(s)) {
            return s;
        }
    }
    if (panel.width <= 0.f || panel.height <= 0.f) {
        return guiScale;
    }
    return std::min(visible.width / panel.width, visible.height / panel.height);
}
