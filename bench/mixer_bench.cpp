// The desktop's mixer on its audio thread: one 1024-frame block (23 ms at 44.1 kHz) with music
// and N effects playing at once, up to the most the voice limit allows (three copies of each of
// the game's 28 effects). Goal: the fullest block mixes in under 1 ms, a twentieth of its time.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/Mixer.h"

namespace {

constexpr int kOutputRate = 44100;
constexpr size_t kBlock = 1024;

std::shared_ptr<const eng::Sound> noise(size_t frames, uint32_t seed) {
    auto s = std::make_shared<eng::Sound>();
    s->rate = 22050;
    s->samples.resize(frames);
    for (float& v : s->samples) {
        seed = seed * 1664525u + 1013904223u;
        v = float(seed >> 9) / float(1u << 23) - 1.f;
    }
    return s;
}

void BM_MixBlock(benchmark::State& state) {
    const int voices = int(state.range(0));
    eng::Mixer mixer(kOutputRate);
    mixer.playMusic(noise(22050 * 60, 1), true);
    std::vector<std::shared_ptr<const eng::Sound>> effects;
    for (int i = 0; i < 28; ++i) {
        effects.push_back(noise(22050 * 2, uint32_t(i + 2)));  // long enough to outlast a block
    }
    std::vector<float> out(2 * kBlock);
    for (auto _ : state) {
        state.PauseTiming();
        mixer.stopEffects();
        for (int v = 0; v < voices; ++v) {
            mixer.play(effects[size_t(v % 28)], "effect" + std::to_string(v % 28),
                       1.f + 0.01f * float(v % 5), float(v % 3) - 1.f, 1.f);
        }
        state.ResumeTiming();
        mixer.render(out.data(), kBlock);
        benchmark::DoNotOptimize(out.data());
    }
    state.counters["voices"] = double(mixer.voiceCount());
}
BENCHMARK(BM_MixBlock)->Arg(8)->Arg(32)->Arg(84)->Unit(benchmark::kMicrosecond);

}  // namespace
