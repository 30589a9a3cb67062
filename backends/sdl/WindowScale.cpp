/*
 * Works out the whole factor a picture is drawn at, and from it the next layout size.
 */
#include "backends/sdl/WindowScale.h"

#include <algorithm>
#include <cmath>

namespace eng {

int WindowScale::wholeFactor(Size window, Size picture) {
    if (picture.width <= 0 || picture.height <= 0) {
        return 1;
    }
    // The tighter side decides: 1920x1080 over 1280x720 gives 1.5, floored to 1; 2560x1440 gives
    // 2.
    const float fits = std::min(window.width / picture.width, window.height / picture.height);
    return std::max(1, static_cast<int>(std::floor(fits)));
}

Size WindowScale::visibleSizeFor(Size window, Size picture) {
    const float k = static_cast<float>(wholeFactor(window, picture));
    return {std::floor(window.width / k), std::floor(window.height / k)};
}

}  // namespace eng
