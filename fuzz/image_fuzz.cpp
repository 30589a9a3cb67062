// Any bytes as an image file: decoded to pixels that match the size, or refused.
#include <cstdint>
#include <cstdlib>
#include <span>

#include "engine/render/Image.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto image = eng::Image::decode(std::span<const uint8_t>(data, size));
    if (image && image->pixels().size() != static_cast<size_t>(image->width()) *
                                               static_cast<size_t>(image->height()) * 4) {
        std::abort();
    }
    return 0;
}
