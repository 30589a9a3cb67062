#pragma once
// Reads back the 16-bit PCM WAV files the headless backend writes, for tests that listen to a
// run: the header's fields as written, and the samples as floats.

#include <cstdint>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

namespace testing_support {

struct WavFile {
    int channels = 0;
    int rate = 0;
    int bits = 0;
    uint32_t riffBytes = 0;
    uint32_t dataBytes = 0;
    std::vector<float> samples;  // interleaved

    static std::optional<WavFile> read(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        const std::vector<uint8_t> b{std::istreambuf_iterator<char>(in),
                                     std::istreambuf_iterator<char>()};
        if (b.size() < 44 || std::string(b.begin(), b.begin() + 4) != "RIFF" ||
            std::string(b.begin() + 8, b.begin() + 16) != "WAVEfmt " ||
            std::string(b.begin() + 36, b.begin() + 40) != "data") {
            return std::nullopt;
        }
        auto u16 = [&b](size_t at) { return uint32_t(b[at]) | uint32_t(b[at + 1]) << 8; };
        auto u32 = [&](size_t at) { return u16(at) | u16(at + 2) << 16; };
        WavFile w;
        w.riffBytes = u32(4);
        w.channels = int(u16(22));
        w.rate = int(u32(24));
        w.bits = int(u16(34));
        w.dataBytes = u32(40);
        for (size_t at = 44; at + 1 < b.size(); at += 2) {
            w.samples.push_back(float(int16_t(u16(at))) / 32767.f);
        }
        return w;
    }
    size_t frames() const { return channels ? samples.size() / size_t(channels) : 0; }
};

}  // namespace testing_support
