/*
 * Streams float audio to disk as 16-bit PCM. create() opens the file and writes a header with a
 * data size of zero, write() converts and appends blocks, and close() returns to the start and
 * writes the header again with the real size. m_ok gathers the results of the writes, the seek and
 * the close: once false it stays false and further output is skipped.
 */
#include "backends/common/WavWriter.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace eng {

namespace {

constexpr int kChannels = 2;
constexpr int kBytesPerSample = 2;
constexpr uint32_t kHeaderBytes = 44;

void put16(uint8_t*& at, uint16_t v) {
    *at++ = uint8_t(v & 0xff);
    *at++ = uint8_t(v >> 8);
}

void put32(uint8_t*& at, uint32_t v) {
    for (int i = 0; i < 4; ++i) {
        *at++ = uint8_t((v >> (8 * i)) & 0xff);
    }
}

void putTag(uint8_t*& at, const char* tag) {
    for (int i = 0; i < 4; ++i) {
        *at++ = uint8_t(tag[i]);
    }
}

}  // namespace

std::unique_ptr<WavWriter> WavWriter::create(const std::string& path, int rate) {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) {
        return nullptr;
    }
    std::unique_ptr<WavWriter> writer(new WavWriter(file, rate));
    writer->writeHeader(0);
    return writer;
}

WavWriter::~WavWriter() {
    close();
}

void WavWriter::writeHeader(uint32_t dataBytes) {
    std::array<uint8_t, kHeaderBytes> header{};
    uint8_t* at = header.data();
    putTag(at, "RIFF");
    // This size leaves out the tag and the size field themselves, hence the 8: 735 frames are 2940
    // data bytes, and 2976 is stored here.
    put32(at, kHeaderBytes - 8 + dataBytes);
    putTag(at, "WAVE");
    putTag(at, "fmt ");
    put32(at, 16);
    put16(at, 1);  // PCM
    put16(at, kChannels);
    put32(at, uint32_t(m_rate));
    put32(at, uint32_t(m_rate * kChannels * kBytesPerSample));
    put16(at, kChannels * kBytesPerSample);
    put16(at, 8 * kBytesPerSample);
    putTag(at, "data");
    put32(at, dataBytes);
    m_ok = m_ok && std::fwrite(header.data(), 1, header.size(), m_file) == header.size();
}

void WavWriter::write(const float* stereo, size_t frames) {
    if (!m_file) {
        return;
    }
    // A WAV file's sizes are 32-bit: a run longer than about six hours stops growing the file.
    const size_t room =
        (std::numeric_limits<uint32_t>::max() - kHeaderBytes) / (kChannels * kBytesPerSample) -
        m_frames;
    // Keeps m_frames within the limit, so the subtraction above cannot wrap and close() can cast
    // the byte count to 32 bits.
    frames = std::min(frames, room);
    std::array<uint8_t, 4096> bytes;
    size_t filled = 0;
    for (size_t i = 0; i < frames * kChannels; ++i) {
        // NaN counts as silence: clamp would let it through, and lround has no defined result for
        // it.
        const float s = std::isnan(stereo[i]) ? 0.f : stereo[i];
        const float magnitude = std::fabs(s);
        m_peak = std::max(m_peak, magnitude);
        m_clipped += magnitude >= 1.f ? 1 : 0;
        // For example -0.5 gives -16383.5, which rounds away from zero to -16384 and goes out as
        // the bytes 00 C0, low byte first.
        const auto value = int16_t(std::lround(std::clamp(s, -1.f, 1.f) * 32767.f));
        bytes[filled++] = uint8_t(uint16_t(value) & 0xff);
        bytes[filled++] = uint8_t(uint16_t(value) >> 8);
        if (filled == bytes.size()) {
            m_ok = m_ok && std::fwrite(bytes.data(), 1, filled, m_file) == filled;
            filled = 0;
        }
    }
    m_ok = m_ok && std::fwrite(bytes.data(), 1, filled, m_file) == filled;
    m_frames += frames;
}

bool WavWriter::close() {
    if (!m_file) {
        return m_ok;
    }
    m_ok = m_ok && std::fseek(m_file, 0, SEEK_SET) == 0;
    if (m_ok) {
        writeHeader(uint32_t(m_frames * kChannels * kBytesPerSample));
    }
    // fclose flushes what is still buffered, so its result counts too; it stands before m_ok so
    // that the file is closed even after a failure.
    m_ok = std::fclose(m_file) == 0 && m_ok;
    m_file = nullptr;
    return m_ok;
}

}  // namespace eng
