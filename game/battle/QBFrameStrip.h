#pragma once
// Pictures that hold three frames side by side (turret heads, cannons, smoke puffs): the rest
// frame on the left, then the two frames of a shot.

#include "engine/base/Geometry.h"

namespace eng {
class Animation;
class Sprite;
class Texture;
}  // namespace eng

class QBFrameStrip {
public:
    static constexpr int kFrames = 3;

    // Frame `index` (0 to 2) of `texture`, in pixels.
    static eng::Rect frame(const eng::Texture* texture, int index);
    // A sprite of the left (rest) frame of `file`, with pixel-art filtering; an empty sprite
    // when the file is missing, so that what carries it keeps working without its art.
    static eng::Sprite* restSprite(const char* file);
    // One shot: the middle frame, the right one, then the left one again, each for
    // `frameTime` seconds, so the sprite ends at rest. Null without a texture.
    static eng::Animation* shotAnimation(eng::Texture* texture, float frameTime);
};
