// Keeping a level's recording beside the store: what one save point costs the frame it lands
// in, for the recording of a ten-minute level played by a busy player (a tap every second,
// 600 in all, and a check point every ten seconds). The level runs for real on a headless
// 1280 x 720 screen, no wave started; the taps are recorded but not handed to the game, since
// only the recording's length and the state hashed at its end matter here.
//
// BM_ComposeRecording: the text as it would be written (the summary line with the store, the
// lines so far, a closing check of the level's state). BM_WriteRecording: a whole save point,
// composing and writing it atomically into a save directory on the machine's temporary folder:
// /0 as every five seconds of play (temporary file, rename), /1 as on going to the background
// (temporary file, sync, rename, directory sync).

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "backends/headless/HeadlessBackend.h"
#include "engine/base/Ref.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/KeyValueStore.h"
#include "engine/platform/Platform.h"
#include "engine/scene/Director.h"
#include "game/battle/QBLevel.h"
#include "game/drivers/ResumeKeeper.h"
#include "game/shell/QBScene.h"

namespace {

constexpr float kFrame = 1.f / 60.f;
constexpr int kTenMinutes = 36000;
constexpr int kTapEvery = 60;

const std::unique_ptr<eng::HeadlessBackend> g_backend = eng::HeadlessBackend::create(1280, 720);

class RecordedLevel {
public:
    RecordedLevel() {
        std::string pattern = (std::filesystem::temp_directory_path() / "ow-bench-XXXXXX");
        m_dir = mkdtemp(pattern.data()) ? pattern : std::string();
        eng::Director& director = eng::Director::instance();
        director.purge();
        eng::Platform::setBackend(g_backend.get());
        eng::FileUtils::instance().addSearchPath(OW_SOURCE_DIR "/assets");
        eng::KeyValueStore::instance().open(m_dir);
        m_level = QBLevel::create(0, 1, false);
        director.runWithScene(QBScene::sceneWith(m_level));
        for (int frame = 0; frame < kTenMinutes; ++frame) {
            if (frame % kTapEvery == 0) {
                const eng::Vec2 at{640.f + static_cast<float>(frame % 7), 360.f};
                keeper.onEvent({eng::InputEvent::Kind::TouchBegan, 1, at});
                keeper.onEvent({eng::InputEvent::Kind::TouchEnded, 1, at});
            }
            director.advance(kFrame);
            keeper.afterTick();
        }
    }
    ~RecordedLevel() {
        m_level = nullptr;
        eng::Director::instance().purge();
        eng::AutoreleasePool::instance().drain();
        std::error_code ec;
        std::filesystem::remove_all(m_dir, ec);
    }
    RecordedLevel(const RecordedLevel&) = delete;
    RecordedLevel& operator=(const RecordedLevel&) = delete;

    ResumeKeeper keeper;

private:
    std::string m_dir;
    eng::RefPtr<QBLevel> m_level;
};

void BM_ComposeRecording(benchmark::State& state) {
    RecordedLevel level;
    size_t bytes = 0;
    for (auto _ : state) {
        const std::string text = level.keeper.text();
        bytes = text.size();
        benchmark::DoNotOptimize(text.data());
    }
    state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_ComposeRecording)->Unit(benchmark::kMicrosecond);

void BM_WriteRecording(benchmark::State& state) {
    const bool lasting = state.range(0) != 0;
    RecordedLevel level;
    for (auto _ : state) {
        level.keeper.writeNow(lasting);
    }
    state.counters["bytes"] = static_cast<double>(level.keeper.text().size());
}
BENCHMARK(BM_WriteRecording)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
