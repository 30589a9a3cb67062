#include "game/menus/QBLevelSelectLayout.h"

#include <algorithm>
#include <cmath>

#include "game/catalog/QBLevelInfo.h"
#include "game/catalog/QBLevelsHelper.h"
#include "game/menus/QBMenuKit.h"

namespace {

// A ten-level pack's last row is two buttons, drawn one fifth further right.
constexpr int kFullRowsLevels = 8;
// Stars stand this many star widths either side of the middle one.
constexpr float kStarSpread = 1.5f;
// The level picture, times the menu button scale; the number, padlock and perfect badge in
// the proportions to the picture's scale they were drawn at (2, 1 and 0.5 to 1.3); the stars
// a little smaller, so that the row of three stays about as wide as the picture.
constexpr float kPictureScale = 1.3f;
constexpr float kNumberShare = 2 / kPictureScale;
constexpr float kStarShare = 0.6f;
constexpr float kPadlockShare = 1 / kPictureScale;
constexpr float kBadgeShare = 0.5f / kPictureScale;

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

QBLevelSelectLayout::Cell QBLevelSelectLayout::cell(float buttonScale, bool locked,
                                                    eng::Size picture, eng::Size padlock) {
    Cell c{};
    // Rounded up so that the smallest screens still get a picture that holds its number.
    c.pictureScale = std::max(1, static_cast<int>(std::ceil(kPictureScale * buttonScale - 0.01f)));
    const float p = static_cast<float>(c.pictureScale);
    c.numberScale = QBMenuKit::wholeScale(kNumberShare * p);
    c.starScale = QBMenuKit::wholeScale(kStarShare * p);
    c.padlockScale = QBMenuKit::wholeScale(kPadlockShare * p);
    c.badgeScale = QBMenuKit::wholeScale(kBadgeShare * p);
    const eng::Size art{picture.width * p, picture.height * p};
    c.touch = QBMenuKit::touchSize(art, 1);
    c.picture = {(c.touch.width - art.width) / 2, (c.touch.height - art.height) / 2, art.width,
                 art.height};
    c.number = {c.picture.midX(), c.picture.midY()};
    if (locked) {
        const eng::Size lock{padlock.width * c.padlockScale, padlock.height * c.padlockScale};
        const float lockX = c.picture.midX() + art.width / 3;
        c.padlock = {lockX - lock.width / 2, c.picture.midY() - lock.height / 2, lock.width,
                     lock.height};
        c.number.x = (c.picture.minX() + c.padlock.minX()) / 2;
    }
    return c;
}

// The level whose win opens level `index` of `pack`: the one before it, or the previous
// pack's last for a pack's first; "" for the campaign's first, which is always open.
std::string QBLevelSelectLayout::opener(int pack, int index) {
    if (index > 0) {
        return "level " + std::to_string(index);
    }
    if (pack > 0) {
        const int last =
            static_cast<int>(QBLevelsHelper::instance()->getLevelsInPack(pack - 1).size());
        return "level " + std::to_string(last) + " of zone " + std::to_string(pack);
    }
    return "";
}

std::string QBLevelSelectLayout::lockedNotice(int pack, int index) {
    const std::string by = opener(pack, index);
    return by.empty() ? std::string("Locked")
                      : "Win " + by + "\nto unlock level " + std::to_string(index + 1);
}

std::string QBLevelSelectLayout::survivalNotice() {
    return "Win " + opener(kSurvivalPack, kSurvivalLevel) + " of zone " +
           std::to_string(kSurvivalPack + 1) + "\nto unlock survival";
}
