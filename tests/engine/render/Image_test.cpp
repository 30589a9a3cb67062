#include "engine/render/Image.h"

#include <gtest/gtest.h>
#include <stb_image_write.h>

#include <algorithm>
#include <string>
#include <vector>

#include "support/NamedCase.h"

namespace {

using Bytes = std::vector<uint8_t>;

// PNG integers have their most significant byte first: 60 is written as 00 00 00 3c.
void appendBigEndian(Bytes& out, uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8) {
        out.push_back(static_cast<uint8_t>(v >> shift));
    }
}

// A real 2x2 PNG from the encoder the game's screenshots use.
Bytes smallPng() {
    const std::vector<uint8_t> rgba(2 * 2 * 4, 0x7f);
    Bytes out;
    stbi_write_png_to_func(
        [](void* context, void* data, int size) {
            // Appends instead of assigning, so the result is right however many pieces the encoder
            // delivers.
            auto* bytes = static_cast<Bytes*>(context);
            bytes->insert(bytes->end(), static_cast<uint8_t*>(data),
                          static_cast<uint8_t*>(data) + size);
        },
        &out, 2, 2, 4, rgba.data(), 2 * 4);
    return out;
}

// The PNG signature and a header chunk of the given size; CRCs are not checked by the decoder.
Bytes pngHeader(uint32_t width, uint32_t height) {
    Bytes out = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    // The header chunk's data is 13 bytes: two 4-byte dimensions and the five single bytes below,
    // which say 8 bits per channel, RGBA, and default compression, filter and no interlacing.
    appendBigEndian(out, 13);
    out.insert(out.end(), {'I', 'H', 'D', 'R'});
    appendBigEndian(out, width);
    appendBigEndian(out, height);
    out.insert(out.end(), {8, 6, 0, 0, 0});
    appendBigEndian(out, 0);
    return out;
}

TEST(Image, DecodesAPngAndIgnoresBytesAfterItsLastChunk) {
    Bytes png = smallPng();
    // The 40 extra bytes must change neither the size nor the pixels count, which stays 2 x 2 x 4
    // = 16.
    png.insert(png.end(), 40, 0xee);
    const auto image = eng::Image::decode(png);
    ASSERT_TRUE(image);
    EXPECT_EQ(image->width(), 2);
    EXPECT_EQ(image->height(), 2);
    EXPECT_EQ(image->pixels().size(), 16u);
}

struct HostileImage : testing_support::NamedCase {
    Bytes bytes;
};

class ImageHostile : public ::testing::TestWithParam<HostileImage> {};

TEST_P(ImageHostile, IsRefusedWithoutAllocatingWhatItClaims) {
    EXPECT_FALSE(eng::Image::decode(GetParam().bytes));
}

// After the chunk type come just 84 bytes of data (4 + 80), so a larger length points past the end
// of the buffer.
Bytes withChunkClaiming(uint32_t length) {
    Bytes out = pngHeader(60, 12);
    appendBigEndian(out, length);  // far more than follows
    out.insert(out.end(), {'I', 'D', 'A', 'T', 0x78, 0x5e, 0x63, 0x00});
    out.insert(out.end(), 80, 0);
    return out;
}

// A real PNG with an empty image-data chunk before its own.
Bytes withEmptyDataChunk() {
    Bytes png = smallPng();
    const size_t firstAfterHeader = 8 + 4 + 4 + 13 + 4;
    // Length 0, the type, a CRC of 0.
    const Bytes empty = {0, 0, 0, 0, 'I', 'D', 'A', 'T', 0, 0, 0, 0};
    png.insert(png.begin() + static_cast<long>(firstAfterHeader), empty.begin(), empty.end());
    return png;
}

// A JPEG start and one Huffman table whose sixteen counts add up to 16 x 255 symbols.
Bytes jpegWithOvercountedTable() {
    Bytes out(7 + 16 + 64, 0x00);
    const uint8_t start[] = {0xff, 0xd8, 0xff, 0xc4, 0x00, 0x13, 0x00};
    std::copy(std::begin(start), std::end(start), out.begin());
    std::fill_n(out.begin() + 7, 16, 0xff);
    return out;
}

// The same, cut off in its counts, as the fuzzer found it: the decoder reads the missing ones
// as zeros and still overflows.
Bytes jpegWithCutOffTable() {
    Bytes out = jpegWithOvercountedTable();
    out.resize(7 + 3);
    return out;
}

// The same after fill bytes, which the decoder skips before the start marker.
Bytes jpegAfterFillBytes() {
    Bytes out(3, 0xff);
    const Bytes jpeg = jpegWithOvercountedTable();
    out.insert(out.end(), jpeg.begin() + 1, jpeg.end());
    return out;
}

Bytes truncatedPng() {
    // Half the file still begins with the full signature, so it is recognised as a PNG and fails
    // later.
    Bytes png = smallPng();
    png.resize(png.size() / 2);
    return png;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ImageHostile,
    ::testing::Values(
        HostileImage{"Empty", {}}, HostileImage{"NotAnImage", {'h', 'e', 'l', 'l', 'o'}},
        HostileImage{"TruncatedPng", truncatedPng()},
        // Found by fuzzing: an image chunk claiming 1.2 GB made the decoder ask for 2 GiB.
        HostileImage{"ChunkLongerThanTheFile", withChunkClaiming(1229539657)},
        HostileImage{"HeaderClaimingAHugeImage", pngHeader(60000, 60000)},
        // Found by fuzzing the decoder's own code: undefined behaviour inside it.
        HostileImage{"EmptyImageDataChunk", withEmptyDataChunk()},
        HostileImage{"JpegHuffmanTableCountingTooManySymbols", jpegWithOvercountedTable()},
        HostileImage{"JpegHuffmanTableCutOff", jpegWithCutOffTable()},
        HostileImage{"JpegHuffmanTableAfterFillBytes", jpegAfterFillBytes()}),
    ::testing::PrintToStringParamName());

}  // namespace
