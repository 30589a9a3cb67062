#include "game/app/GameRunner.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <istream>
#include <memory>
#include <ostream>

#include "backends/headless/HeadlessBackend.h"
#include "backends/sdl/SdlBackend.h"
#include "backends/sdl/WindowScale.h"
#include "engine/base/Ref.h"
#include "engine/platform/KeyValueStore.h"
#include "engine/platform/Platform.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/text/FontCache.h"
#include "game/app/AppDelegate.h"
#include "game/app/DesktopWindowSettings.h"
#include "game/app/GameLoop.h"
#include "game/app/KeyboardShortcuts.h"
#include "game/app/QBRandomSeed.h"
#include "game/app/QBTextureLoader.h"
#include "game/app/ReplayRecorder.h"
#include "game/app/ScriptHeader.h"
#include "game/app/ScriptRunner.h"
#include "game/autoplay/AutoPlayer.h"
#include "game/catalog/QBLevelsHelper.h"
#include "game/services/QBPlatformServices.h"
#include "game/services/ox/AdsAnalyticsHandlers.h"
#include "game/services/ox/AdsRewardHandlers.h"
#include "game/services/ox/AnalyticsLogFile.h"
#include "game/services/ox/HelperDialogHandlers.h"
#include "game/services/ox/KitStartHandlers.h"
#include "game/services/ox/PlatformEvents.h"
#include "game/services/ox/WebPageHandlers.h"

namespace {

// Installs the backend for the engine and takes everything that refers to it down again, in
// an order that never leaves a texture or scene pointing at a destroyed backend.
class BackendInstallation {
public:
    explicit BackendInstallation(eng::Backend* backend) { eng::Platform::setBackend(backend); }
    ~BackendInstallation() {
        QBTextureLoader::Inst()->UnloadAllTextures();
        eng::Director::instance().purge();
        eng::FontCache::instance().clear();
        eng::TextureCache::instance().removeAllTextures();
        eng::Platform::setBackend(nullptr);
    }
    BackendInstallation(const BackendInstallation&) = delete;
    BackendInstallation& operator=(const BackendInstallation&) = delete;
};

// Drains the autorelease pool when the run returns, an early refusal included: the level
// catalogue, asked whether a target exists, autoreleases its waves while it is built.
class PoolDrainOnReturn {
public:
    PoolDrainOnReturn() = default;
    ~PoolDrainOnReturn() { eng::AutoreleasePool::instance().drain(); }
    PoolDrainOnReturn(const PoolDrainOnReturn&) = delete;
    PoolDrainOnReturn& operator=(const PoolDrainOnReturn&) = delete;
};

// A store of its own for a run that names none (an autoplay): made empty, removed afterwards.
class FreshSaveDir {
public:
    FreshSaveDir() {
        std::string pattern = (std::filesystem::temp_directory_path() / "orbit-warden-XXXXXX");
        if (const char* made = mkdtemp(pattern.data())) {
            m_path = made;
        }
    }
    ~FreshSaveDir() {
        if (!m_path.empty()) {
            std::error_code ec;
            std::filesystem::remove_all(m_path, ec);
        }
    }
    FreshSaveDir(const FreshSaveDir&) = delete;
    FreshSaveDir& operator=(const FreshSaveDir&) = delete;
    const std::string& path() const { return m_path; }

private:
    std::string m_path;
};

// Whether the catalogue has the level an autoplay target names.
bool targetExists(const AutoplayTarget& target) {
    return target.kind != AutoplayTarget::Kind::Level ||
           QBLevelsHelper::instance()->isValidPosition(target.pack, target.index);
}

// Whether the catalogue has the level a start target names (the other targets always exist).
bool startExists(const StartTarget& start) {
    return start.kind != StartTarget::Kind::Level ||
           QBLevelsHelper::instance()->isValidPosition(start.pack, start.index);
}

void saveWindowSettings(const std::string& path, const eng::SdlBackend::WindowState& window) {
    if (DesktopWindowSettings::sizeInRange(window.width, window.height)) {
        DesktopWindowSettings{window.width, window.height, window.fullscreen}.write(path);
    }
}

}  // namespace

GameRunner::GameRunner(const LaunchOptions& options, std::istream& standardInput, std::ostream& out,
                       std::ostream& err)
    : m_options(options), m_in(standardInput), m_out(out), m_err(err) {}

int GameRunner::run() {
    const PoolDrainOnReturn drainOnReturn;
    LaunchOptions o = m_options;

    // The script is opened first, so that a wrong name fails before a window appears.
    std::ifstream scriptFile;
    std::istream* script = nullptr;
    if (o.scriptPath) {
        if (*o.scriptPath == "-") {
            script = &m_in;
        } else {
            scriptFile.open(*o.scriptPath);
            if (!scriptFile) {
                m_err << "orbit-warden: cannot read the script " << *o.scriptPath << '\n';
                return ExitUsageError;
            }
            script = &scriptFile;
        }
    }
    // A recorded run's header says how the game starts; it is read before anything starts.
    ScriptHeader header;
    if (script) {
        header = ScriptHeader::read(*script);
        std::string error = header.error;
        if (error.empty()) {
            error = header.applyTo(o);
        }
        if (error.empty() && header.start && !startExists(*header.start)) {
            error = "script line " + std::to_string(header.startLine) + ": 'start " +
                    CommandLine::startTargetText(*header.start) +
                    "': the catalogue has no such level";
        }
        if (!error.empty()) {
            m_err << "orbit-warden: " << error << '\n';
            return ExitUsageError;
        }
    }
    // A recording needs the seed it was played with, so one is picked now when none was given.
    std::ofstream recordFile;
    if (o.recordPath) {
        if (!o.seed) {
            o.seed = QBRandomSeed::value();
        }
        recordFile.open(*o.recordPath, std::ios::trunc);
        if (!recordFile) {
            m_err << "orbit-warden: cannot write the recording " << *o.recordPath << '\n';
            return ExitUsageError;
        }
    }

    if (o.autoplay && !targetExists(*o.autoplay)) {
        m_err << "orbit-warden: there is no level "
              << CommandLine::startTargetText(CommandLine::startOf(*o.autoplay)) << " to play\n";
        return ExitUsageError;
    }
    std::optional<FreshSaveDir> freshStore;
    std::string saveDir = o.saveDir;
    if (saveDir.empty()) {
        freshStore.emplace();
        saveDir = freshStore->path();
        if (saveDir.empty()) {
            m_err << "orbit-warden: cannot make a temporary folder for the store\n";
            return ExitStartupError;
        }
    }

    const std::string windowSettingsPath = DesktopWindowSettings::defaultPath(saveDir);
    const int width = static_cast<int>(o.size.width);
    const int height = static_cast<int>(o.size.height);
    std::unique_ptr<eng::HeadlessBackend> headless;
    std::unique_ptr<eng::SdlBackend> desktop;
    eng::Backend* backend = nullptr;
    GameLoop::Hook waitForNextFrame;
    GameLoop::Hook waitForDisplay;
    std::string why;
    if (o.headless) {
        headless = eng::HeadlessBackend::create(width, height);
        backend = headless.get();
    } else {
        eng::SdlBackend::Options sdl;
        sdl.width = width;
        sdl.height = height;
        // The window comes back as it was left, unless --size (or a recording's header) says
        // what to lay out for; the visible size then fills it at a whole factor.
        if (!o.sizeGiven && !header.size) {
            if (const auto last = DesktopWindowSettings::read(windowSettingsPath)) {
                const eng::Size visible = eng::WindowScale::visibleSizeFor(
                    {static_cast<float>(last->width), static_cast<float>(last->height)}, o.size);
                sdl.width = static_cast<int>(visible.width);
                sdl.height = static_cast<int>(visible.height);
                sdl.windowWidth = last->width;
                sdl.windowHeight = last->height;
                sdl.fullscreen = last->fullscreen;
                o.size = visible;  // what a recording's header says
            }
        }
        desktop = eng::SdlBackend::create(sdl, &why);
        backend = desktop.get();
        if (desktop) {
            // A script's taps and a recording's replay need the layouts they were made on.
            if (script || o.recordPath) {
                desktop->keepVisibleSize();
            }
            desktop->setWindowChanged([&windowSettingsPath](const auto& window) {
                saveWindowSettings(windowSettingsPath, window);
            });
            waitForNextFrame = [d = desktop.get()] { d->waitForNextFrame(); };
            waitForDisplay = [d = desktop.get()] { d->waitForDisplay(); };
        }
    }
    if (!backend) {
        m_err << "orbit-warden: cannot open " << (o.headless ? "the offscreen surface" : "a window")
              << (why.empty() ? "" : ": " + why) << '\n';
        return ExitStartupError;
    }

    const BackendInstallation installation(backend);
    // The platform side of the analytics: recorded for the dump when headless, appended to a
    // file in the save directory on the desktop.
    ox::AnalyticsLogFile analyticsFile(ox::AnalyticsLogFile::defaultPath(saveDir));
    ox::AdsAnalyticsHandlers::Sink analyticsSink = [&analyticsFile](auto& kind, auto& name,
                                                                    auto& params) {
        analyticsFile.append(kind, name, params);
    };
    if (headless) {
        analyticsSink = [h = headless.get()](auto& kind, auto& name, auto& params) {
            h->recordAnalytics(kind, name, params);
        };
    }
    const ox::AdsAnalyticsHandlers analytics(analyticsSink);
    // Native dialogs: a message box of the installed backend; a recording hears the answers.
    std::optional<ReplayRecorder> recorder;
    const ox::HelperDialogHandlers dialogs([&recorder](int button) {
        if (recorder) {
            recorder->onDialogAnswer(button, eng::Director::instance().frameCount());
        }
    });
    // No video network here: a video is ready only when the options say so.
    const ox::AdsRewardHandlers rewards(o.rewardedVideo);
    // Posts, rating and more games: web pages of the installed backend.
    const ox::WebPageHandlers pages(QBPlatformServices::config());
    const ox::KitStartHandlers kitStart;
    // Nothing a platform reported before this run is delivered in it.
    ox::PlatformEvents::instance().clear();
    eng::KeyValueStore::instance().open(saveDir);

    AppDelegate delegate;
    // The start-up reads its settings from the store's folder, a temporary one included.
    LaunchOptions launch = o;
    launch.saveDir = saveDir;
    if (const auto error = delegate.applicationDidFinishLaunching(launch)) {
        m_err << "orbit-warden: " << *error << '\n';
        return ExitStartupError;
    }

    GameLoop loop(*backend, waitForNextFrame, waitForDisplay);
    eng::Director& director = eng::Director::instance();
    KeyboardShortcuts::install();
    if (o.recordPath) {
        recorder.emplace(recordFile, *o.seed, o.start, o.size);
        director.setEventObserver([&recorder, &director](const eng::InputEvent& event) {
            recorder->onEvent(event, director.frameCount());
        });
        loop.setAfterTick([&recorder, &director] { recorder->afterTick(director.frameCount()); });
    }
    int status = ExitOk;
    if (o.autoplay) {
        AutoPlayer player(loop, headless.get(), *o.autoplay, o.speed, m_out);
        status = player.run();
    } else if (script) {
        ScriptRunner runner(loop, *backend, headless.get(), m_out, m_err);
        status = runner.run(*script, header);
    } else if (!o.headless) {
        loop.runUntilEnd();
    }
    // A headless run without a script only checks that the game starts.
    if (recorder) {
        recorder->finish(director.frameCount());
        director.setEventObserver(nullptr);
        if (!recordFile) {
            m_err << "orbit-warden: the recording " << *o.recordPath << " could not be written\n";
            status = status == ExitOk ? ExitStartupError : status;
        }
    }
    delegate.applicationWillTerminate();
    if (desktop) {
        saveWindowSettings(windowSettingsPath, desktop->windowState());
    }
    return status;
}
