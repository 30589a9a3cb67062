#pragma once
// Interpolation shared by the property actions; t >= 1 gives the end value exactly.

#include <cmath>
#include <cstdint>

#include "engine/base/Geometry.h"

namespace eng::tween {

inline float lerp(float from, float to, float t) {
    return t >= 1.f ? to : from + (to - from) * t;
}

inline uint8_t lerp(uint8_t from, uint8_t to, float t) {
    return static_cast<uint8_t>(std::lround(lerp(float(from), float(to), t)));
}

inline Vec2 lerp(Vec2 from, Vec2 to, float t) {
    return {lerp(from.x, to.x, t), lerp(from.y, to.y, t)};
}

inline Color3B lerp(Color3B from, Color3B to, float t) {
    return {lerp(from.r, to.r, t), lerp(from.g, to.g, t), lerp(from.b, to.b, t)};
}

}  // namespace eng::tween
