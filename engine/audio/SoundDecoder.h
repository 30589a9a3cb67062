#pragma once
// Ogg Vorbis bytes to a Sound. The loop start of a looping track comes from the stream's
// LOOPSTART comment (a frame number), the convention the asset generator writes.

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string_view>

#include "engine/audio/Sound.h"

namespace eng {

class SoundDecoder {
public:
    // nullptr when the bytes are not a Vorbis stream this game can play.
    static std::shared_ptr<const Sound> decode(std::span<const uint8_t> bytes);
    // Where a looping track's loop begins, in seconds, read from the stream's headers alone
    // (for players that decode the file themselves): 0 without a LOOPSTART comment, nullopt
    // when the bytes are not Vorbis.
    static std::optional<double> loopStartSeconds(std::span<const uint8_t> bytes);
    // The frame a LOOPSTART=N comment names, or nullopt when `comment` is not one.
    static std::optional<size_t> loopStartOf(std::string_view comment);
};

}  // namespace eng
