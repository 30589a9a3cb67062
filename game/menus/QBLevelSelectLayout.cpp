#include "game/menus/QBLevelSelectLayout.h"

#include <cmath>

#include "game/catalog/QBLevelInfo.h"

namespace {

// A ten-level pack's last row is two buttons, drawn one fifth further right.
constexpr int kFullRowsLevels = 8;
// Stars stand this many star widths either side of the middle one.
constexpr float kStarSpread = 1.5f;

}  // namespace

int QBLevelSelectLayout::backgroundScale(eng::Size picture, eng::Size screen) {
    if (picture.width <= 0 || picture.height <= 0) {
        return 1;
    }
    const float byWidth = picture.width / screen.width;
    const float byHeight = picture.height / screen.height;
    int factor = static_cast<int>(byHeight > byWidth ? byWidth : byHeight);
    factor = factor < 1 ? 1 : factor;
    while (picture.width * factor < screen.width || picture.height * factor < screen.height) {
        ++factor;
    }
    return factor;
}

float QBLevelSelectLayout::rowSpacing(float visibleHeight, float pageButtonHeight, float guiScale) {
    return (visibleHeight - pageButtonHeight * kPageButtonRows * guiScale) / 3.f;
}

eng::Vec2 QBLevelSelectLayout::levelAt(int index, float visibleWidth, float rowSpacing) {
    const int column = index % kColumns + 1 + (index >= kFullRowsLevels ? 1 : 0);
    const int row = index / kColumns + 1;
    return {column * visibleWidth / (kColumns + 1), -row * rowSpacing};
}

bool QBLevelSelectLayout::isWon(int status) {
    return status >= QBLevelInfo::OneStar && status <= QBLevelInfo::Perfect;
}

std::array<QBLevelSelectLayout::Star, 3> QBLevelSelectLayout::stars(int status, eng::Size star) {
    // Earned left to right; perfect earns the three stars too.
    const int earned = status >= QBLevelInfo::ThreeStars ? 3 : status - QBLevelInfo::Unlocked;
    return {{{{-kStarSpread * star.width, 0}, earned < 1},
             {{0, -star.height / 2}, earned < 2},
             {{kStarSpread * star.width, 0}, earned < 3}}};
}
