// What drawing costs: a headless frame (the draw list is kept, not drawn) and a software
// draw of the same list, which every screenshot pays.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "backends/common/SdlRenderer.h"
#include "backends/headless/HeadlessBackend.h"

namespace {

constexpr int kWidth = 1280;
constexpr int kHeight = 720;

// `count` 16x16 sprites of one 16x16 texture, scaled 3x, spread over the screen.
eng::DrawList spriteList(int count, eng::TextureId texture) {
    // Passed to addQuad in the order the sprites are drawn; the moduli leave room for the 48-pixel
    // quad, so each one lies fully on screen. For i = 40, x is 1480 % 1232 = 248, y is 2120 % 672
    // = 104 and alpha is 168.
    eng::DrawList list;
    for (int i = 0; i < count; ++i) {
        const float x = static_cast<float>((i * 37) % (kWidth - 48));
        const float y = static_cast<float>((i * 53) % (kHeight - 48));
        const eng::Color4B tint{255, 255, 255, static_cast<uint8_t>(128 + i % 128)};
        const eng::Vertex corners[4] = {{{x, y}, {0, 1}, tint},
                                        {{x + 48, y}, {1, 1}, tint},
                                        {{x + 48, y + 48}, {1, 0}, tint},
                                        {{x, y + 48}, {0, 0}, tint}};
        list.addQuad(texture, eng::BlendMode::Alpha, corners);
    }
    return list;
}

std::vector<uint8_t> checker() {
    std::vector<uint8_t> rgba(16 * 16 * 4);
    for (size_t i = 0; i < rgba.size(); i += 4) {
        // i / 4 is the pixel index, so this adds column and row and tests for odd. Pixel 16
        // (column 0, row 1) is on and pixel 17 (column 1, row 1) is off; without the row term the
        // result would be vertical stripes.
        const bool on = ((i / 4) % 16 + (i / 4) / 16) % 2 != 0;
        rgba[i] = on ? 255 : 20;
        rgba[i + 1] = 120;
        rgba[i + 2] = on ? 40 : 200;
        rgba[i + 3] = 255;
    }
    return rgba;
}

void BM_HeadlessPresent(benchmark::State& state) {
    auto backend = eng::HeadlessBackend::create(kWidth, kHeight);
    // Built before the timed loop, so list construction is not measured. The texture id can be a
    // bare 1 because nothing is drawn from it.
    const eng::DrawList list = spriteList(static_cast<int>(state.range(0)), 1);
    for (auto _ : state) {
        backend->present(list, {0, 0, 0, 255});
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_HeadlessPresent)->Arg(2000)->Unit(benchmark::kMicrosecond);

void BM_SoftwareDraw(benchmark::State& state) {
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_RGBA32);
    {
        eng::SdlRenderer renderer(SDL_CreateSoftwareRenderer(surface));
        const std::vector<uint8_t> texels = checker();
        const eng::TextureId texture = renderer.createTexture(16, 16, texels.data());
        const eng::DrawList list = spriteList(static_cast<int>(state.range(0)), texture);
        for (auto _ : state) {
            renderer.draw(list, {0, 0, 0, 255}, {kWidth, kHeight}, 1.f);
            // SDL queues render commands, so without the flush the loop could time the queueing
            // and leave out the rasterising.
            SDL_RenderFlush(renderer.sdl());
        }
        state.SetItemsProcessed(state.iterations() * state.range(0));
    }
    SDL_FreeSurface(surface);
}
BENCHMARK(BM_SoftwareDraw)->Arg(2000)->Unit(benchmark::kMillisecond);

}  // namespace
