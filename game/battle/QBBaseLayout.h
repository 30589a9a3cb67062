#pragma once
// Where the base, its strip and the turret mounts go on a screen of a given size.
//
// Everything here follows from the visible size and the sizes of the five base textures, so the
// whole battlefield geometry (pixel scale, enemy lane, speed unit, mounts) is one pure function
// that can be checked at any screen size without loading a single image.

#include <vector>

#include "engine/base/Geometry.h"

// Texture sizes, in points, of the five images the base is built from.
struct QBBaseArt {
    eng::Size building;  // base/base_part_1.png
    eng::Size strip;     // base/base_part_2_1.png: left piece, five mounts, end piece
    eng::Size gap;       // base/base_part_2_2.png: stretched between the mounts
    eng::Size rowStart;  // base/base_part_3_1.png: first piece of the bottom row
    eng::Size rowTile;   // base/base_part_3_2.png: repeated to the right edge
};

// One piece of the strip: a region of the strip texture, or the whole gap texture stretched.
struct QBStripPiece {
    bool gap = false;
    eng::Rect textureRect;  // in the strip texture; the whole gap texture when `gap`
    float x = 0.f;          // left edge on screen; every piece's top is at stripTop
    float scaleX = 1.f;
    float scaleY = 1.f;
    float width() const { return textureRect.size.width * scaleX; }
};

struct QBBaseLayout {
    static constexpr int kMounts = 5;  // turret mounts, one slot each

    // Where mount `i` (0 to kMounts - 1) stands on the strip.
    float mountX(int i) const { return firstTurretOffset + i * betweenTurretOffset; }

    int levelScale = 1;
    bool bottomRow = false;  // the ground row under the strip is drawn
    float stripTop = 0.f;    // top edge of the strip: where turrets stand
    float buildingTop = 0.f;
    float leftPieceWidth = 0.f;  // texture points of the strip's first piece
    float gapWidth = 0.f;        // on-screen width of each gap piece
    std::vector<QBStripPiece> strip;
    float speedUnit = 0.f;  // right end of the strip
    float firstTurretOffset = 0.f;
    float betweenTurretOffset = 0.f;
    float laneBottom = 0.f;
    float laneTop = 0.f;
    int rowTiles = 0;  // copies of the row tile after the row start
    // The health bar: unscaled size (drawn at levelScale), left edge and top on screen.
    eng::Size healthBarSize;
    eng::Vec2 healthBarTopLeft;
    float bodyHalfWidth = 0.f;  // half-width of the base's sensor, centred on x = 0
};

// Computes the layout for a visible size of w x h points.
QBBaseLayout computeBaseLayout(eng::Size visible, const QBBaseArt& art);
