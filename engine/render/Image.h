#pragma once
// Decoded pixels in memory: RGBA8, rows top to bottom, no padding.

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace eng {

class Image {
public:
    // Decodes a PNG (or any format the decoder knows) held in memory; nothing on failure.
    static std::optional<Image> decode(std::span<const uint8_t> bytes);
    // The width and height `bytes` claim, if they are a picture decode() would try: checked
    // first against what the decoder cannot take safely, and within the size limit.
    struct Dimensions {
        int width = 0;
        int height = 0;
    };
    static std::optional<Dimensions> claimedSize(std::span<const uint8_t> bytes);
    // Takes ownership of ready pixels; nothing when the buffer does not match the size.
    static std::optional<Image> fromPixels(int width, int height, std::vector<uint8_t> rgba);

    int width() const { return m_width; }
    int height() const { return m_height; }
    const std::vector<uint8_t>& pixels() const { return m_pixels; }

private:
    Image(int width, int height, std::vector<uint8_t> rgba)
        : m_width(width), m_height(height), m_pixels(std::move(rgba)) {}

    int m_width = 0;
    int m_height = 0;
    std::vector<uint8_t> m_pixels;
};

}  // namespace eng
