#pragma once
// Writes 16-bit stereo PCM as a WAV file while a run plays: blocks of float samples go out as
// they are mixed, and the header's sizes are filled in when the file is closed (at close() or
// destruction), so a long run never sits in memory. Samples are clamped to [-1, 1].

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>

namespace eng {

class WavWriter {
public:
    // nullptr when the file cannot be created.
    static std::unique_ptr<WavWriter> create(const std::string& path, int rate);
    ~WavWriter();
    WavWriter(const WavWriter&) = delete;
    WavWriter& operator=(const WavWriter&) = delete;

    // `frames` interleaved stereo frames.
    void write(const float* stereo, size_t frames);
    // Completes the header; false when any write failed. Later writes are ignored.
    bool close();

    size_t framesWritten() const { return m_frames; }
    // Samples that reached full scale (|s| >= 1) before clamping: a clean mix has none.
    size_t clippedSamples() const { return m_clipped; }
    float peak() const { return m_peak; }

private:
    WavWriter(std::FILE* file, int rate) : m_file(file), m_rate(rate) {}
    void writeHeader(uint32_t dataBytes);

    std::FILE* m_file;
    int m_rate;
    size_t m_frames = 0;
    size_t m_clipped = 0;
    float m_peak = 0;
    bool m_ok = true;
};

}  // namespace eng
