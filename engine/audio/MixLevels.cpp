#include "engine/audio/MixLevels.h"

#include <algorithm>
#include <cmath>

namespace eng::mix {

PanGains panGains(float pan) {
    const float p = std::isnan(pan) ? 0.f : std::clamp(pan, -1.f, 1.f);
    // cos/sin over a quarter turn keep the power constant; sqrt 2 puts the centre at unity.
    const float angle = (p + 1.f) * 0.25f * 3.14159265f;
    return {std::cos(angle) * 1.41421356f, std::sin(angle) * 1.41421356f};
}

}  // namespace eng::mix
