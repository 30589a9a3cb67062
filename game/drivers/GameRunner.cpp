#include "game/drivers/GameRunner.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <istream>
#include <memory>
#include <ostream>

#include "engine/base/Log.h"
#include "engine/base/Ref.h"
#include "engine/platform/AtomicFile.h"
#include "engine/platform/Backend.h"
#include "engine/platform/KeyValueStore.h"
#include "engine/platform/KeyValueStoreFormat.h"
#include "engine/platform/OutsideFile.h"
#include "engine/scene/Director.h"
#include "game/autoplay/AutoPlayer.h"
#include "game/catalog/QBLevelsHelper.h"
#include "game/drivers/GameLoop.h"
#include "game/drivers/GameSession.h"
#include "game/drivers/ReplayRecorder.h"
#include "game/drivers/ScriptHeader.h"
#include "game/drivers/ScriptRunner.h"
#include "game/services/QBServicesConfig.h"
#include "game/shell/QBRandomSeed.h"

namespace {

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

// The store's files in `from`, copied into the fresh folder `to` for a recording to play on.
void copyStore(const std::string& from, const std::string& to) {
    const std::string store = eng::KeyValueStore::kFileName;
    for (const std::string& name : {store, store + ".bak"}) {
        const eng::OutsideFile file = eng::OutsideFile::read(
            (std::filesystem::path(from) / name).string(), eng::KeyValueStoreFormat::kMaxBytes);
        std::string error;
        if (file.status == eng::OutsideFile::Status::Read &&
            !eng::writeFileAtomically((std::filesystem::path(to) / name).string(), file.text,
                                      error)) {
            eng::log("the recording plays on a fresh store: %s", error.c_str());
        }
    }
}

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

}  // namespace

GameRunner::GameRunner(const LaunchOptions& options, PlatformFactory makePlatform,
                       std::istream& standardInput, std::ostream& out, std::ostream& err)
    : m_options(options),
      m_makePlatform(std::move(makePlatform)),
      m_in(standardInput),
      m_out(out),
      m_err(err) {}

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
            // A folder opens as a stream that reads nothing: refused, not run as empty.
            std::error_code ec;
            if (!std::filesystem::is_directory(*o.scriptPath, ec)) {
                scriptFile.open(*o.scriptPath);
            }
            if (!scriptFile.is_open() || !scriptFile) {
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
    // A recording plays on a throwaway copy of the player's store: whatever it does, it
    // writes nothing where the player's files are.
    const bool recording = header.isRecording() || o.replay;
    if (saveDir.empty() || recording) {
        freshStore.emplace();
        saveDir = freshStore->path();
        if (saveDir.empty()) {
            m_err << "orbit-warden: cannot make a temporary folder for the store\n";
            return ExitStartupError;
        }
    }
    if (recording && !o.saveDir.empty()) {
        copyStore(o.saveDir, saveDir);
        // The deployment's settings are read where they are; nothing writes them.
        o.servicesPath = o.servicesPath.value_or(QBServicesConfig::defaultPath(o.saveDir));
    }

    // The start-up reads its settings from the store's folder, a temporary one included.
    o.saveDir = saveDir;
    // A recording's size binds the window as --size does.
    o.sizeGiven = o.sizeGiven || header.size.has_value();

    std::string why;
    const std::unique_ptr<GamePlatform> platform = m_makePlatform(o, why);
    if (!platform) {
        m_err << "orbit-warden: " << why << '\n';
        return ExitStartupError;
    }
    // What a recording's header says: the size laid out for (a window may come back at the
    // size it was left at).
    o.size = platform->backend().visibleSize();
    // A script's taps and a recording's replay need the layouts they were made on.
    if (script || o.recordPath) {
        platform->keepVisibleSize();
    }

    // Declared before the session, whose dialog handler tells it the answers.
    std::optional<ReplayRecorder> recorder;
    GameSession session(o, *platform);
    if (const auto error = session.start()) {
        m_err << "orbit-warden: " << *error << '\n';
        return ExitStartupError;
    }
    GameLoop& loop = session.loop();
    eng::Director& director = eng::Director::instance();
    if (o.recordPath) {
        recorder.emplace(recordFile, *o.seed, o.start, o.size);
        session.setDialogAnswered([&recorder, &director](int button) {
            recorder->onDialogAnswer(button, director.frameCount());
        });
        session.setEventObserver([&recorder, &director](const eng::InputEvent& event) {
            recorder->onEvent(event, director.frameCount());
        });
        session.setAfterTick(
            [&recorder, &director] { recorder->afterTick(director.frameCount()); });
    }
    int status = ExitOk;
    if (o.autoplay) {
        AutoPlayer player(loop, platform->recorder(), *o.autoplay, o.speed, m_out);
        status = player.run();
    } else if (script) {
        ScriptRunner runner(loop, platform->backend(), platform->recorder(), m_out, m_err);
        status = runner.run(*script, header, recording);
    } else if (!o.headless) {
        loop.runUntilEnd();
    }
    // A headless run without a script only checks that the game starts.
    if (recorder) {
        recorder->finish(director.frameCount());
        session.setEventObserver(nullptr);
        if (!recordFile) {
            m_err << "orbit-warden: the recording " << *o.recordPath << " could not be written\n";
            status = status == ExitOk ? ExitStartupError : status;
        }
    }
    session.finish();
    return status;
}
