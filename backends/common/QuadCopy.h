#pragma once
// SDL's software renderer maps texture coordinates of triangles onto one texel too few, which
// smears magnified pixel art; its rectangle copies are exact. A sprite quad (a rectangle,
// possibly rotated or mirrored, one colour, the texture region upright) can be drawn as such a
// copy instead; this works out the copy's parameters.

#include <SDL.h>

#include <optional>

#include "engine/base/Geometry.h"
#include "engine/render/DrawList.h"

namespace eng {

struct QuadCopy {
    SDL_Rect source;     // texels
    SDL_FRect target;    // pixels, before rotation about its centre
    double angle = 0.0;  // degrees clockwise on screen
    SDL_RendererFlip flip = SDL_FLIP_NONE;
    Color4B color;
};

// `corners` in DrawList order (bottom-left, bottom-right, top-right, top-left, world points);
// the target has `visible` points at `scale` pixels per point. nullopt when the quad is not a
// sprite rectangle and has to be drawn as triangles.
std::optional<QuadCopy> quadAsCopy(const Vertex* corners, int textureWidth, int textureHeight,
                                   Size visible, float scale);

}  // namespace eng
