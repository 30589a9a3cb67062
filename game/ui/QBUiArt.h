#pragma once
// Where the widget kit's pictures are, and how they are cut: the interface atlases, the
// texture regions taken from them (atlas pixels, origin at the top left) and the stretchable
// centres of the frames. Kept as data so that a re-drawn atlas needs changes here only.

#include "engine/base/Geometry.h"
#include "engine/render/NineSliceSprite.h"
#include "engine/render/Sprite.h"

class QBUiArt {
public:
    static constexpr const char* kBackgrounds = "gui/bgs.png";
    static constexpr const char* kIcons = "gui/btn_icons.png";
    static constexpr const char* kBars = "gui/progress_bars.png";
    // A solid white picture, tinted and stretched for fills, markers and dimmers.
    static constexpr const char* kRect = "rect.png";

    struct Region {
        const char* file;
        eng::Rect rect;
    };
    // A stretchable frame: `centre` is the part that stretches, relative to the region.
    struct Frame {
        const char* file;
        eng::Rect rect;
        eng::Rect centre;
    };

    // The atlas draws every frame decoration within 4 px of the edge (2 px for the price
    // frame), so these caps keep the borders whole down to the smallest sizes asked for
    // (22-unit buttons, 17-unit price frames, 50-unit panels).
    static constexpr Frame kButtonNormal{kBackgrounds, {0, 35, 33, 33}, {4, 4, 25, 25}};
    static constexpr Frame kButtonHighlighted{kBackgrounds, {33, 35, 33, 33}, {4, 4, 25, 25}};
    static constexpr Frame kPriceFrame{kBackgrounds, {66, 35, 9, 9}, {2, 2, 5, 5}};
    static constexpr Frame kWindowPanel{kBackgrounds, {0, 0, 33, 33}, {4, 4, 25, 25}};
    static constexpr Frame kBarThin{kBars, {1, 7, 4, 4}, {1, 1, 2, 2}};
    static constexpr Frame kBarThick{kBars, {0, 0, 6, 6}, {2, 2, 2, 2}};

    static constexpr Region kCoin{kIcons, {201, 0, 9, 9}};
    static constexpr Region kCloseNormal{kIcons, {0, 0, 25, 25}};
    static constexpr Region kCloseHighlighted{kIcons, {25, 0, 25, 25}};
    static constexpr Region kSellNormal{kIcons, {293, 130, 22, 23}};
    static constexpr Region kSellHighlighted{kIcons, {266, 130, 22, 23}};
    static constexpr Region kPadlock{kIcons, {221, 21, 14, 20}};
    // The sound and music switches: the "on" look, and the crossed-out "off" look.
    static constexpr Region kSoundOn{kIcons, {111, 162, 26, 23}};
    static constexpr Region kSoundOff{kIcons, {159, 162, 26, 23}};
    static constexpr Region kMusicOn{kIcons, {106, 206, 38, 38}};
    static constexpr Region kMusicOff{kIcons, {156, 206, 38, 38}};
    static constexpr Region kStar{kIcons, {226, 0, 16, 16}};
    // A star not earned (or not filled yet) is the star tinted this grey-blue.
    static constexpr eng::Color3B kUnearnedStar{78, 82, 113};
    // The pictures of the three stocks, as their HUD buttons show them.
    static constexpr Region kMeteorIcon{"asteroids/asteroid_5.png", {0, 0, 21, 20}};
    static constexpr Region kMineIcon{"mines_icon.png", {0, 0, 21, 20}};
    static constexpr Region kHealthIcon{kIcons, {214, 200, 21, 20}};
    static constexpr Region kPreviousPage{kIcons, {212, 127, 25, 25}};
    static constexpr Region kNextPage{kIcons, {235, 127, 25, 25}};

    // A sprite of the region with pixel-art (nearest-neighbour) filtering; nullptr when the
    // atlas is missing.
    static eng::Sprite* sprite(const Region& region);
    // The whole of an image, filtered the same way.
    static eng::Sprite* sprite(const char* file);
    // Ship `type` as it flies: the top of the three looks stacked on its sheet. Null for a type
    // the catalogue lacks or a sheet that is missing.
    static eng::Sprite* shipPicture(int type);
    // The frame stretched to `size`; nullptr when the atlas is missing.
    static eng::NineSliceSprite* frame(const Frame& frame, eng::Size size);
    // Pixel-art filtering for a picture handed in by a caller (may be null).
    static void makeCrisp(eng::Sprite* sprite);
};
