#include "game/battle/QBLeadSearch.h"

#include <cmath>

namespace {

constexpr float kDegToRad = 0.017453292519943f;
constexpr float kBearingOffset = 45.f;
// The world's metres per point: the search counts in these steps.
constexpr float kStepScale = 1.f / 32.f;

// Exact at the quarter turns, where a shot does not climb at all.
float cosDegrees(float degrees) {
    const float r = std::fmod(degrees, 180.f);
    if (r == 90.f || r == -90.f) {
        return 0.f;
    }
    return std::cos(degrees * kDegToRad);
}

}  // namespace

float QBLeadSearch::direct(eng::Vec2 b, eng::Vec2 t) {
    return kBearingOffset + std::atan2(b.y - t.y, b.x - t.x) / kDegToRad;
}

float QBLeadSearch::aimOffset(const Input& in) {
    const float d = direct(in.battery, in.target);
    const float tolerance = kTolerance * in.screenWidth;
    const float climb = in.target.y - in.battery.y;
    const float drift = in.targetSpeed * kStepScale;
    float r = -d;
    bool hit = false;
    for (int i = 0; i < kMaxSteps && !hit; ++i) {
        const float vy = cosDegrees(r) * in.projectileSpeed * kStepScale;
        const float vx = std::sin(r * kDegToRad) * in.projectileSpeed * kStepScale;
        // A shot flying level never reaches the ship's height: a miss, not a division by zero.
        if (vy != 0.f) {
            const float k = std::floor(std::fabs(climb / vy)) + 1.f;
            hit = std::fabs((in.target.x - drift * k) - (in.battery.x + vx * k)) <= tolerance;
        }
        if (!hit) {
            r -= 1.f;
        }
    }
    return r + d;
}
