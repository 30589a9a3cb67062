/*
 * Decodes a whole Ogg Vorbis stream from memory into float samples and finds its loop point in the
 * stream's comments. Both public readers of a stream open it through the same helper and close the
 * handle on every path after that. The loop point is counted in frames at the stream's own rate.
 */
#include "engine/audio/SoundDecoder.h"

#include <charconv>
#include <climits>

// The decoder's code is linked from Debian's stb library (the browser build compiles it once,
// in its audio backend).
#define STB_VORBIS_HEADER_ONLY
#include <stb_vorbis.h>

namespace eng {

namespace {

// Far beyond the game's longest track (about a minute of stereo at 48 kHz is 2.9 M frames);
// a stream claiming more is broken or hostile.
constexpr unsigned kMaxFrames = 20u * 60u * 48000u;

constexpr std::string_view kLoopStartTag = "LOOPSTART=";

}  // namespace

std::optional<size_t> SoundDecoder::loopStartOf(std::string_view comment) {
    // A bare tag with nothing after it is refused here as well.
    if (comment.size() <= kLoopStartTag.size()) {
        return std::nullopt;
    }
    for (size_t i = 0; i < kLoopStartTag.size(); ++i) {
        const char c = comment[i];
        // Only ASCII letters are raised to upper case, so the tag matches in any case, whatever
        // the locale.
        const char lower = c >= 'a' && c <= 'z' ? char(c - 'a' + 'A') : c;
        if (lower != kLoopStartTag[i]) {
            return std::nullopt;
        }
    }
    const std::string_view digits = comment.substr(kLoopStartTag.size());
    size_t value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // The number must fill the rest of the comment: "LOOPSTART=48000" gives 48000, while "48000x",
    // a sign, a space or an overflow gives nothing.
    if (error != std::errc() || end != digits.data() + digits.size()) {
        return std::nullopt;
    }
    return value;
}

namespace {

// The stream's LOOPSTART comment, or 0.
size_t loopStartComment(stb_vorbis* vorbis) {
    size_t start = 0;
    const stb_vorbis_comment comments = stb_vorbis_get_comment(vorbis);
    for (int i = 0; i < comments.comment_list_length; ++i) {
        if (const auto named = SoundDecoder::loopStartOf(comments.comment_list[i])) {
            // With several valid tags the last one wins.
            start = *named;
        }
    }
    return start;
}

stb_vorbis* open(std::span<const uint8_t> bytes) {
    // The library takes the length as an int, so larger input is refused before the cast.
    if (bytes.empty() || bytes.size() > size_t(INT_MAX)) {
        return nullptr;
    }
    int error = 0;
    return stb_vorbis_open_memory(bytes.data(), int(bytes.size()), &error, nullptr);
}

}  // namespace

std::optional<double> SoundDecoder::loopStartSeconds(std::span<const uint8_t> bytes) {
    stb_vorbis* vorbis = open(bytes);
    if (!vorbis) {
        return std::nullopt;
    }
    const unsigned rate = stb_vorbis_get_info(vorbis).sample_rate;
    const size_t start = loopStartComment(vorbis);
    stb_vorbis_close(vorbis);
    // A loop start of 96000 at 48000 Hz gives 2.0 seconds.
    return rate > 0 ? double(start) / rate : 0.0;
}

std::shared_ptr<const Sound> SoundDecoder::decode(std::span<const uint8_t> bytes) {
    stb_vorbis* vorbis = open(bytes);
    if (!vorbis) {
        return nullptr;
    }
    const stb_vorbis_info info = stb_vorbis_get_info(vorbis);
    const unsigned frames = stb_vorbis_stream_length_in_samples(vorbis);
    // The limits are checked before the buffer is sized from them; they also keep the sample
    // count, at most 115.2 million, within the int passed below.
    if ((info.channels != 1 && info.channels != 2) || info.sample_rate < 8000 ||
        info.sample_rate > 192000 || frames == 0 || frames > kMaxFrames) {
        stb_vorbis_close(vorbis);
        return nullptr;
    }
    auto sound = std::make_shared<Sound>();
    sound->rate = int(info.sample_rate);
    sound->channels = info.channels;
    sound->samples.resize(size_t(frames) * size_t(info.channels));
    const int got = stb_vorbis_get_samples_float_interleaved(
        vorbis, info.channels, sound->samples.data(), int(sound->samples.size()));
    sound->loopStart = loopStartComment(vorbis);
    stb_vorbis_close(vorbis);
    if (got <= 0) {
        return nullptr;
    }
    // The call returns frames per channel, which can be fewer than the stream announced, so the
    // unfilled tail is cut before the loop start is compared with the real length.
    sound->samples.resize(size_t(got) * size_t(info.channels));
    if (sound->loopStart >= sound->frames()) {
        sound->loopStart = 0;  // a loop point past the end loops the whole track
    }
    return sound;
}

}  // namespace eng
