#include "engine/render/Image.h"

#include <stb_image.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <limits>
#include <memory>

namespace eng {

namespace {

// Far above any texture the game ships; a header claiming more is hostile or broken, and the
// decoder would allocate all of it before finding out.
constexpr long long kMaxPixels = 8192LL * 8192;

constexpr std::array<uint8_t, 8> kPngSignature = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
constexpr size_t kChunkFraming = 12;  // length, type, CRC

uint32_t bigEndian32(const uint8_t* p) {
    return (uint32_t{p[0]} << 24) | (uint32_t{p[1]} << 16) | (uint32_t{p[2]} << 8) | p[3];
}

// The decoder trusts a PNG chunk's length and grows its buffer to it before reading, so a few
// hundred bytes can ask for gigabytes: every chunk must fit in the bytes there are.
bool pngChunksFit(std::span<const uint8_t> bytes) {
    if (bytes.size() < kPngSignature.size() ||
        std::memcmp(bytes.data(), kPngSignature.data(), kPngSignature.size()) != 0) {
        return true;  // not a PNG: nothing to check here
    }
    size_t at = kPngSignature.size();
    while (bytes.size() - at >= kChunkFraming) {
        const uint64_t length = bigEndian32(bytes.data() + at);
        if (length > bytes.size() - at - kChunkFraming) {
            return false;
        }
        if (std::memcmp(bytes.data() + at + 4, "IEND", 4) == 0) {
            break;  // what follows the last chunk is not read
        }
        // Found by fuzzing the decoder itself: an empty image-data chunk before any other makes
        // it offset a null pointer (undefined behaviour). No encoder writes one.
        if (length == 0 && std::memcmp(bytes.data() + at + 4, "IDAT", 4) == 0) {
            return false;
        }
        at += kChunkFraming + static_cast<size_t>(length);
    }
    return true;
}

// The decoder sums a JPEG Huffman table's sixteen code counts and fills its 256-symbol table
// with that many entries without checking the sum (found by fuzzing the decoder itself: a table
// counting 4080 symbols writes past the table). Every byte pair that can start such a table is
// checked, inside segments too: refusing a rare odd file is better than missing a table the
// decoder would find.
bool jpegTablesFit(std::span<const uint8_t> bytes) {
    // The decoder takes any run of 0xff fill bytes before the start marker.
    const size_t start = static_cast<size_t>(
        std::find_if(bytes.begin(), bytes.end(), [](uint8_t b) { return b != 0xff; }) -
        bytes.begin());
    if (start == 0 || start >= bytes.size() || bytes[start] != 0xd8) {
        return true;  // not a JPEG
    }
    constexpr size_t kCounts = 16;
    constexpr int kMaxSymbols = 256;
    for (size_t at = start + 1; at + 4 <= bytes.size(); ++at) {
        if (bytes[at] != 0xff || bytes[at + 1] != 0xc4) {
            continue;
        }
        // Length (2 bytes, itself included), then tables: class and id, 16 counts, symbols.
        // The decoder reads zeros past the end of the file, so a table cut short is checked
        // with zeros for its missing counts.
        const size_t end =
            std::min(bytes.size(), at + 2 + ((size_t{bytes[at + 2]} << 8) | bytes[at + 3]));
        for (size_t table = at + 4; table < end;) {
            int symbols = 0;
            for (size_t i = table + 1; i < table + 1 + kCounts && i < bytes.size(); ++i) {
                symbols += bytes[i];
            }
            if (symbols > kMaxSymbols) {
                return false;
            }
            table += 1 + kCounts + static_cast<size_t>(symbols);
        }
    }
    return true;
}

}  // namespace

std::optional<Image::Dimensions> Image::claimedSize(std::span<const uint8_t> bytes) {
    if (bytes.empty() || bytes.size() > static_cast<size_t>(std::numeric_limits<int>::max())) {
        return std::nullopt;
    }
    if (!pngChunksFit(bytes) || !jpegTablesFit(bytes)) {
        return std::nullopt;
    }
    int w = 0;
    int h = 0;
    int channels = 0;
    if (!stbi_info_from_memory(bytes.data(), static_cast<int>(bytes.size()), &w, &h, &channels) ||
        static_cast<long long>(w) * h > kMaxPixels) {
        return std::nullopt;
    }
    return Dimensions{w, h};
}

std::optional<Image> Image::decode(std::span<const uint8_t> bytes) {
    if (!claimedSize(bytes)) {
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
