// Any bytes as an image file: decoded to pixels that match the size, or refused.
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
    const std::span<const uint8_t> bytes(data, size);
    const auto claimed = eng::Image::claimedSize(bytes);
    if (claimed && static_cast<long long>(claimed->width) * claimed->height > kMaxFuzzedPixels) {
        return 0;
    }
    const auto image = eng::Image::decode(bytes);
    if (image && image->pixels().size() != static_cast<size_t>(image->width()) *
                                               static_cast<size_t>(image->height()) * 4) {
        std::abort();
    }
    return 0;
}
