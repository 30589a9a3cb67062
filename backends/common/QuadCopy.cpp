#include "backends/common/QuadCopy.h"

#include <cmath>
#include <numbers>

namespace eng {

namespace {

constexpr float kTolerance = 1e-3f;

bool near(float a, float b, float scale = 1.f) {
    return std::fabs(a - b) <= kTolerance * std::max(1.f, scale);
}

}  // namespace

std::optional<QuadCopy> quadAsCopy(const Vertex* v, int textureWidth, int textureHeight,
                                   Size visible, float scale) {
    if (textureWidth <= 0 || textureHeight <= 0) {
        return std::nullopt;
    }
    for (int i = 1; i < 4; ++i) {
        if (!(v[i].color == v[0].color)) {
            return std::nullopt;
        }
    }
    // The texture region must be upright: u changes only along the bottom edge, v only along
    // the left edge.
    if (!near(v[0].uv.x, v[3].uv.x) || !near(v[1].uv.x, v[2].uv.x) || !near(v[0].uv.y, v[1].uv.y) ||
        !near(v[2].uv.y, v[3].uv.y)) {
        return std::nullopt;
    }

    // Screen pixels, y down.
    Vec2 p[4];
    for (int i = 0; i < 4; ++i) {
        p[i] = {v[i].position.x * scale, (visible.height - v[i].position.y) * scale};
    }
    const Vec2 along = p[1] - p[0];  // the sprite's x axis
    const Vec2 up = p[3] - p[0];     // the sprite's y axis (up in the world)
    const float width = along.length();
    const float height = up.length();
    const float extent = std::max(width, height);
    const Vec2 opposite = p[0] + along + up;
    if (width <= 0.f || height <= 0.f || !near(opposite.x, p[2].x, extent) ||
        !near(opposite.y, p[2].y, extent) ||
        std::fabs(along.x * up.x + along.y * up.y) > kTolerance * width * height) {
        return std::nullopt;  // not a rectangle
    }

    QuadCopy copy;
    copy.color = v[0].color;
    const float angle = std::atan2(along.y, along.x);
    copy.angle = static_cast<double>(angle) * 180.0 / std::numbers::pi;
    // Unmirrored, "up" points a quarter turn anticlockwise on screen from "along".
    const Vec2 expectedUp{along.y, -along.x};
    int flip = SDL_FLIP_NONE;
    if (expectedUp.x * up.x + expectedUp.y * up.y < 0.f) {
        flip ^= SDL_FLIP_VERTICAL;
    }
    if (v[0].uv.x > v[1].uv.x) {
        flip ^= SDL_FLIP_HORIZONTAL;
    }
    if (v[3].uv.y > v[0].uv.y) {
        flip ^= SDL_FLIP_VERTICAL;
    }
    // A half turn is the same as both flips; SDL's rotated copies land a pixel off, flips don't.
    if (std::fabs(std::fabs(copy.angle) - 180.0) < 1e-3) {
        copy.angle = 0.0;
        flip ^= SDL_FLIP_HORIZONTAL | SDL_FLIP_VERTICAL;
    } else if (std::fabs(copy.angle) < 1e-3) {
        copy.angle = 0.0;
    }
    copy.flip = static_cast<SDL_RendererFlip>(flip);

    const float u0 = std::min(v[0].uv.x, v[1].uv.x) * static_cast<float>(textureWidth);
    const float u1 = std::max(v[0].uv.x, v[1].uv.x) * static_cast<float>(textureWidth);
    const float v0 = std::min(v[0].uv.y, v[3].uv.y) * static_cast<float>(textureHeight);
    const float v1 = std::max(v[0].uv.y, v[3].uv.y) * static_cast<float>(textureHeight);
    copy.source = {static_cast<int>(std::lround(u0)), static_cast<int>(std::lround(v0)),
                   static_cast<int>(std::lround(u1 - u0)), static_cast<int>(std::lround(v1 - v0))};
    if (copy.source.w <= 0 || copy.source.h <= 0) {
        return std::nullopt;
    }

    const Vec2 centre = (p[0] + p[2]) * 0.5f;
    copy.target = {centre.x - width * 0.5f, centre.y - height * 0.5f, width, height};
    return copy;
}

}  // namespace eng
