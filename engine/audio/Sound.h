#pragma once
// One decoded sound: mono or stereo float samples at their own rate. A looping sound may name
// where its loop begins: what comes before (an intro) plays once, then the loop repeats from
// there to the end.

#include <cstddef>
#include <vector>

namespace eng {

struct Sound {
    int rate = 44100;
    int channels = 1;            // 1 or 2
    std::vector<float> samples;  // interleaved when stereo
    size_t loopStart = 0;        // in frames, below frames()

    size_t frames() const { return channels > 0 ? samples.size() / size_t(channels) : 0; }
    // The sample of `channel` at `frame`; a mono sound answers every channel.
    float at(size_t frame, int channel) const {
        return samples[frame * size_t(channels) + size_t(channel < channels ? channel : 0)];
    }
};

}  // namespace eng
