// Decoding the game's Vorbis files: a committed effect and the level music (with its loop
// start) decode; bytes that are not Vorbis decode to nothing; the LOOPSTART comment is read
// only when it is a plain frame number.

#include "engine/audio/SoundDecoder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

namespace {

using eng::SoundDecoder;

// A file that cannot be opened gives an empty vector here, not an error, so a wrong asset path
// shows up only as a failed decode in the caller.
std::vector<uint8_t> bytesOf(const std::string& asset) {
    std::ifstream in(std::string(OW_SOURCE_DIR) + "/assets/" + asset, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(SoundDecoder, DecodesTheGamesFilesAndRefusesOtherBytes) {
    const auto click = SoundDecoder::decode(bytesOf("sound/btn_onPress_2.ogg"));
    ASSERT_TRUE(click);
    EXPECT_EQ(click->channels, 1);
    EXPECT_EQ(click->rate, 22050);
    EXPECT_GT(click->frames(), 1000u);
    EXPECT_EQ(click->loopStart, 0u);

    const auto music = SoundDecoder::decode(bytesOf("sound/music_level.ogg"));
    ASSERT_TRUE(music);
    EXPECT_GT(music->loopStart, 0u);
    EXPECT_LT(music->loopStart, music->frames());
    const auto seconds = SoundDecoder::loopStartSeconds(bytesOf("sound/music_level.ogg"));
    ASSERT_TRUE(seconds);
    // The loop start counts frames, so dividing by the rate gives seconds: 11025 frames at 22050
    // would be 0.5.
    EXPECT_DOUBLE_EQ(*seconds, double(music->loopStart) / music->rate);
    // An effect that does not loop gives an engaged 0.0, unlike the empty result for bytes that
    // are not Vorbis.
    EXPECT_EQ(SoundDecoder::loopStartSeconds(bytesOf("sound/btn_onPress_2.ogg")), 0.0);

    // The text begins with the Ogg page marker, so a check of the first four bytes alone would let
    // it through.
    const std::string text = "OggS but not really a stream";
    EXPECT_FALSE(SoundDecoder::decode({}));
    EXPECT_FALSE(SoundDecoder::loopStartSeconds(std::vector<uint8_t>(text.begin(), text.end())));
    EXPECT_FALSE(SoundDecoder::decode(std::vector<uint8_t>(text.begin(), text.end())));
    auto cut = bytesOf("sound/btn_onPress_2.ogg");
    cut.resize(cut.size() / 3);
    const auto partial = SoundDecoder::decode(cut);
    // A file cut to a third may be refused or may decode up to the cut, but it must not claim the
    // full length.
    EXPECT_TRUE(!partial || partial->frames() < click->frames());
}

TEST(SoundDecoder, ReadsOnlyAPlainLoopStart) {
    // The key matches in either letter case, and the value must be digits to the end that fit a
    // size_t. Zero is a value of its own, not the same as no loop start.
    const std::pair<const char*, std::optional<size_t>> cases[] = {
        {"LOOPSTART=352800", 352800},
        {"loopstart=12", 12},
        {"LOOPSTART=0", 0},
        {"LOOPSTART=", std::nullopt},
        {"LOOPSTART=-5", std::nullopt},
        {"LOOPSTART=12s", std::nullopt},
        {"LOOPSTART=99999999999999999999999", std::nullopt},
        {"LOOPLENGTH=12", std::nullopt},
        {"ENCODER=x", std::nullopt},
    };
    for (const auto& [comment, expected] : cases) {
        EXPECT_EQ(SoundDecoder::loopStartOf(comment), expected) << comment;
    }
}

}  // namespace
