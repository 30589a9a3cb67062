// The WAV file of --audio-out: a valid 16-bit stereo header whose sizes match what was written,
// the samples back within a step of 16-bit rounding, and full-scale samples counted as clipped.

#include "backends/common/WavWriter.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "support/WavFile.h"
#include "tests/engine/platform/PlatformTestSupport.h"

namespace {

TEST(WavWriter, WritesAHeaderThatMatchesTheSamplesAndCountsClipping) {
    platform_test::TempDir dir;
    const std::string path = dir.path("run.wav");
    auto writer = eng::WavWriter::create(path, 44100);
    ASSERT_TRUE(writer);
    const std::vector<float> first = {0.f, 0.5f, -0.5f, 0.25f};
    const std::vector<float> second = {1.f, -1.5f, 0.891f, NAN};  // two clip, NaN is silence
    writer->write(first.data(), 2);
    writer->write(second.data(), 2);
    EXPECT_EQ(writer->framesWritten(), 4u);
    EXPECT_EQ(writer->clippedSamples(), 2u);
    EXPECT_FLOAT_EQ(writer->peak(), 1.5f);
    ASSERT_TRUE(writer->close());

    const auto wav = testing_support::WavFile::read(path);
    ASSERT_TRUE(wav);
    EXPECT_EQ(wav->channels, 2);
    EXPECT_EQ(wav->rate, 44100);
    EXPECT_EQ(wav->bits, 16);
    EXPECT_EQ(wav->dataBytes, 16u);
    EXPECT_EQ(wav->riffBytes, 36u + 16u);
    const std::vector<float> expected = {0.f, 0.5f, -0.5f, 0.25f, 1.f, -1.f, 0.891f, 0.f};
    ASSERT_EQ(wav->samples.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_NEAR(wav->samples[i], expected[i], 1.f / 32767.f) << i;
    }
}

TEST(WavWriter, AFileThatCannotBeCreatedIsRefused) {
    EXPECT_FALSE(eng::WavWriter::create("/nonexistent-dir/run.wav", 44100));
}

}  // namespace
