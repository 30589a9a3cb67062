// Any bytes as an image file: decoded to pixels that match the size, or refused.
#include <stb_image.h>

#include <cstdint>
#include <cstdlib>
#include <span>

#include "engine/render/Image.h"

namespace {

// Pictures claiming more pixels than this are left out: the decoder runs the same code for
// them, and allocating and filling hundreds of megabytes under the sanitizers would cut the
// runs a second from thousands to a few dozen.
constexpr long long kMaxFuzzedPixels = 1024 * 1024;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    int w = 0;
    int h = 0;
    int channels = 0;
    if (size > 0 && size < (1u << 30) &&
        stbi_info_from_memory(data, static_cast<int>(size), &w, &h, &channels) &&
        static_cast<long long>(w) * h > kMaxFuzzedPixels) {
        return 0;
    }
    const auto image = eng::Image::decode(std::span<const uint8_t>(data, size));
    if (image && image->pixels().size() != static_cast<size_t>(image->width()) *
                                               static_cast<size_t>(image->height()) * 4) {
        std::abort();
    }
    return 0;
}
