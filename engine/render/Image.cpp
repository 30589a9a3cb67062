#include "engine/render/Image.h"

#include <stb_image.h>

#include <limits>
#include <memory>

namespace eng {

std::optional<Image> Image::decode(std::span<const uint8_t> bytes) {
    if (bytes.empty() || bytes.size() > static_cast<size_t>(std::numeric_limits<int>::max())) {
        return std::nullopt;
    }
    int w = 0;
    int h = 0;
    int channels = 0;
    std::unique_ptr<stbi_uc, void (*)(void*)> data(
        stbi_load_from_memory(bytes.data(), static_cast<int>(bytes.size()), &w, &h, &channels, 4),
        stbi_image_free);
    if (!data || w <= 0 || h <= 0) {
        return std::nullopt;
    }
    const size_t size = static_cast<size_t>(w) * static_cast<size_t>(h) * 4;
    return Image(w, h, std::vector<uint8_t>(data.get(), data.get() + size));
}

std::optional<Image> Image::fromPixels(int width, int height, std::vector<uint8_t> rgba) {
    if (width <= 0 || height <= 0 ||
        rgba.size() != static_cast<size_t>(width) * static_cast<size_t>(height) * 4) {
        return std::nullopt;
    }
    return Image(width, height, std::move(rgba));
}

}  // namespace eng
