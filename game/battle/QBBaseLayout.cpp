#include "game/battle/QBBaseLayout.h"

#include <algorithm>
#include <cmath>

namespace {

// Columns of the strip texture: the left piece starts at 0, the mounts at 120 + 54 i, 37 wide,
// and the end piece at 388, 25 wide.
constexpr float kFullLeftPiece = 120.f;
constexpr float kShortLeftPiece = 63.f;
constexpr float kFirstMountColumn = 120.f;
constexpr float kMountColumnStep = 54.f;
constexpr float kMountWidth = 37.f;
constexpr float kEndColumn = 388.f;
constexpr float kEndWidth = 25.f;
constexpr int kMounts = 5;
// Each gap counts as this wide when deciding the scale, so the strip always fits the width.
constexpr float kMinGap = 3.f;
// The lane starts this many texture points above the strip.
constexpr float kLaneAboveStrip = 80.f;

}  // namespace

QBBaseLayout computeBaseLayout(eng::Size visible, const QBBaseArt& art) {
    const float W = visible.width;
    const float H = visible.height;
    QBBaseLayout out;

    const float A = art.strip.width - kMounts * (art.gap.width - kMinGap);
    // A screen narrower than the strip would give scale 0 and an unusable battlefield; draw it
    // at scale 1 instead and let the strip run off the right edge.
    out.levelScale = A > 0.f ? std::max(1, static_cast<int>(W / A)) : 1;
    const float ls = static_cast<float>(out.levelScale);

    const float fullHeight = (art.building.height + art.strip.height + art.rowStart.height) * ls;
    out.bottomRow = fullHeight <= H;
    if (out.bottomRow) {
        out.buildingTop = fullHeight;
        out.stripTop = (art.strip.height + art.rowStart.height) * ls;
        out.leftPieceWidth = kFullLeftPiece;
    } else {
        out.stripTop = art.strip.height * ls;
        out.buildingTop = H;
        if (H - art.building.height * ls > out.stripTop) {
            // The building would float above the strip: stand it on the strip instead.
            out.buildingTop = (art.building.height + art.strip.height) * ls;
        }
        out.leftPieceWidth = A * ls > 0.8f * W ? kShortLeftPiece : kFullLeftPiece;
    }

    const float gap = std::min((W - A * ls) / kMounts, art.gap.width * ls);
    out.gapWidth = std::max(0.f, std::trunc(gap));

    float x = 0.f;
    auto add = [&](bool isGap, eng::Rect rect, float scaleX) {
        QBStripPiece piece{isGap, rect, x, scaleX, ls};
        x += piece.width();
        out.strip.push_back(piece);
    };
    add(false, {0.f, 0.f, out.leftPieceWidth, art.strip.height}, ls);
    const float gapScaleX = art.gap.width > 0.f ? out.gapWidth / art.gap.width : 0.f;
    for (int i = 0; i < kMounts; ++i) {
        add(false, {kFirstMountColumn + kMountColumnStep * i, 0.f, kMountWidth, art.strip.height},
            ls);
        add(true, {0.f, 0.f, art.gap.width, art.gap.height}, gapScaleX);
    }
    add(false, {kEndColumn, 0.f, kEndWidth, art.strip.height}, ls);
    out.speedUnit = x;

    out.rowTiles = art.rowTile.width > 0.f
                       ? static_cast<int>((W - art.rowStart.width * ls) / art.rowTile.width + 1.f)
                       : 0;
    out.rowTiles = out.bottomRow ? std::max(0, out.rowTiles) : 0;

    out.healthBarSize = {0.45f * W / ls, H / 27.f / ls};
    out.healthBarTopLeft = {0.25f * W - out.healthBarSize.width * ls / 2.f, H - 3.f * ls};
    if (W == 800.f) {
        out.healthBarTopLeft.x -= 15.f;
    }

    const QBStripPiece& left = out.strip.front();
    out.firstTurretOffset = std::trunc(left.x + (left.textureRect.size.width + 19.f) * ls);
    out.betweenTurretOffset = std::trunc(38.f * ls + out.gapWidth - 1.f);
    out.laneBottom = out.stripTop + kLaneAboveStrip * ls;
    out.laneTop = 0.9f * H;
    out.bodyHalfWidth = art.building.width * ls / 2.f;
    return out;
}
