/*
 * Reads a stored level recording, holds it as an offer and, on request, replays it in the running
 * game. A request only sets a flag, which afterTick acts on, so the scene is not replaced from
 * inside the caller's own handler. For the replay the recorded values take the place of the
 * store's, with writes held back. Success flushes the result and pauses the level; failure removes
 * the recording, goes to the main menu and leaves the earlier values to be put back by a later
 * afterTick.
 */
#include "game/drivers/LevelResume.h"

#include <chrono>

#include "engine/base/Log.h"
#include "engine/input/Control.h"
#include "engine/platform/Audio.h"
#include "engine/platform/KeyValueStore.h"
#include "engine/scene/Director.h"
#include "game/app/StartScenes.h"
#include "game/battle/QBLevel.h"
#include "game/drivers/ResumeReplay.h"
#include "game/drivers/ScriptRunner.h"
#include "game/menus/QBMainMenu.h"
#include "game/progress/QBPlayerInfo.h"
#include "game/services/ox/Ads.h"
#include "game/shell/QBAppSettings.h"
#include "game/shell/QBRandomSeed.h"

namespace {

LevelResume* s_current = nullptr;

constexpr const char* kCaptionPause = "pause";

// The record and the switches read the store again after it was swapped.
void storeSwapped() {
    QBPlayerInfo::instance()->reload();
    QBAppSettings::instance()->reload();
}

bool sameLevel(const QBLevel* level, const StartTarget& target) {
    if (!level) {
        return false;
    }
    // Survival is matched by free mode alone; pack and index count only for the other levels.
    if (target.kind == StartTarget::Kind::Survival) {
        return level->freeMode();
    }
    return !level->freeMode() && level->pack() == target.pack &&
           level->levelIndex() == target.index;
}

}  // namespace

LevelResume::LevelResume(bool offerAtStart) {
    s_current = this;
    // A level started in this run records over the one the last run left.
    m_keeper.setLevelBegan([this] {
        // A level that begins during a replay is the recorded one, not a fresh start by the
        // player.
        if (!m_replaying) {
            m_offer.reset();
            m_file.reset();
        }
    });
    if (offerAtStart) {
        findStored();
    }
    ox::Ads::shared()->addObserver(this);
}

LevelResume::~LevelResume() {
    ox::Ads::shared()->removeObserver(this);
    // Another instance may have registered itself since; its registration must survive this one's
    // end.
    if (s_current == this) {
        s_current = nullptr;
    }
    unregister();
}

std::optional<QBResumeOffer::Offer> LevelResume::resumeOffer() const {
    if (!m_offer) {
        return std::nullopt;
    }
    return QBResumeOffer::Offer{m_offer->level.kind == StartTarget::Kind::Survival,
                                m_offer->level.pack, m_offer->level.index, m_offer->wave,
                                m_offer->seconds};
}

LevelResume* LevelResume::current() {
    return s_current;
}

void LevelResume::findStored() {
    const eng::KeyValueStore& store = eng::KeyValueStore::instance();
    if (!store.isOpen()) {
        return;
    }
    const eng::StoreMedium& medium = store.storeMedium();
    const std::string name = ResumeKeeper::storedName();
    if (!medium.exists(name)) {
        return;
    }
    // Not even read when it is larger than any recording of a level.
    if (const auto bytes = medium.size(name); bytes && *bytes > ResumeFile::kMaxBytes) {
        drop("it is larger than any recording of a level");
        return;
    }
    const eng::StoreMedium::Read read = medium.read(name);
    if (!read.exists) {
        return;
    }
    if (!read.text) {
        drop("it cannot be read");
        return;
    }
    std::string why;
    m_file = ResumeFile::read(*read.text, why);
    if (!m_file) {
        drop(why);
        return;
    }
    if (!(m_file->size == eng::Director::instance().visibleSize())) {
        drop("it was played at another size");
        return;
    }
    const ResumeFile::Summary& s = m_file->summary;
    m_offer = Offer{s.level, s.wave, s.seconds};
}

void LevelResume::drop(const std::string& why) {
    eng::log("level recording dropped: %s", why.c_str());
    ResumeKeeper::removeStored();
    m_file.reset();
    m_offer.reset();
}

void LevelResume::requestResume() {
    // Without an offer the flag stays false, so a stray request does nothing.
    m_requested = m_offer.has_value();
}

void LevelResume::decline() {
    if (m_offer) {
        eng::log("level recording declined");
        ResumeKeeper::removeStored();
    }
    m_file.reset();
    m_offer.reset();
}

void LevelResume::afterTick() {
    if (m_storeToPutBack && !QBLevel::m_instance) {
        putStoreBack();
    }
    m_keeper.afterTick();
    if (m_requested) {
        // Cleared before the replay, so one request gives one replay.
        m_requested = false;
        resumeNow();
    }
}

void LevelResume::resumeNow() {
    if (!m_file) {
        return;
    }
    // The local keeps the recording alive through the replay, while resetting the members
    // withdraws the offer.
    const ResumeFile file = std::move(*m_file);
    m_file.reset();
    m_offer.reset();

    eng::KeyValueStore& store = eng::KeyValueStore::instance();
    // The order matters: the run's values are copied before they are replaced, and writes are held
    // before the recorded values go in, so a replay that fails can still be undone.
    eng::KeyValueStoreFormat::Values real = store.values();
    store.holdWrites(true);
    store.replaceValues(file.summary.store);
    storeSwapped();
    m_replaying = true;
    // The keeper is still fed the replayed ticks and dialog answers below; only its writes wait
    // until the outcome is known.
    m_keeper.setWritesPaused(true);
    eng::Audio::instance().setEffectsMuted(true);

    // The level is made between ticks with the recorded seed, as a recorded run makes it.
    const std::optional<uint32_t> seed = QBRandomSeed::fixedSeed();
    QBRandomSeed::setFixedSeed(file.seed);
    eng::Director::instance().replaceScene(StartScenes::create(file.summary.level));
    // The recorded seed covers only the making of the scene; the previous setting, or none, is
    // back before the replay runs.
    QBRandomSeed::setFixedSeed(seed);

    const auto started = std::chrono::steady_clock::now();
    const uint64_t firstFrame = eng::Director::instance().frameCount();
    std::string why;
    // The commands fit one level only, so a missing or different one skips the replay and takes
    // the failure path.
    if (!sameLevel(QBLevel::m_instance, file.summary.level)) {
        why = "its level cannot be made";
    } else {
        ResumeReplay replay([this] { m_keeper.afterTick(); },
                            [this](int button) { m_keeper.onDialogAnswer(button); });
        why = replay.run([] { return QBLevel::m_instance && QBLevel::m_instance->isRunning(); },
                         file.commands);
    }
    eng::Audio::instance().setEffectsMuted(false);
    m_replaying = false;
    m_keeper.setWritesPaused(false);

    // An empty reason is not enough: the commands can run out with the level already left, which
    // counts as a failure too.
    if (why.empty() && sameLevel(QBLevel::m_instance, file.summary.level)) {
        // Writes must be released before the flush. The keeper's pause was lifted above, so its
        // recording can be written as well, before the pause tap adds to it.
        store.holdWrites(false);
        store.flush();
        m_keeper.writeNow();
        comeBack();
        pressPause();
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - started;
        eng::log(
            "level recording resumed: %llu frames replayed in %.3f s",
            static_cast<unsigned long long>(eng::Director::instance().frameCount() - firstFrame),
            took.count());
        return;
    }
    eng::log("level recording dropped: %s", why.empty() ? "its level was left" : why.c_str());
    ResumeKeeper::removeStored();
    // The replayed level still lives until the menu takes over at the end of the next tick;
    // what it writes on its way out must not reach the store.
    m_storeToPutBack = std::move(real);
    eng::Director::instance().replaceScene(QBMainMenu::scene());
}

void LevelResume::putStoreBack() {
    eng::KeyValueStore& store = eng::KeyValueStore::instance();
    // The run's values return, and their readers reload, before writes are released, so a later
    // write carries these values and not the replay's.
    store.replaceValues(std::move(*m_storeToPutBack));
    m_storeToPutBack.reset();
    storeSwapped();
    store.holdWrites(false);
}

void LevelResume::comeBack() {
    // A run killed in the background (a phone's usual way) recorded its going there last.
    eng::Director& director = eng::Director::instance();
    if (!director.isAnimating()) {
        director.dispatchEvent({eng::InputEvent::Kind::Foreground, 0, {}});
    }
}

void LevelResume::pressPause() {
    // A tap like a player's, so the level's recording keeps it too.
    if (const eng::Control* pause = ScriptRunner::findControl(kCaptionPause)) {
        const eng::Rect box = pause->worldBoundingBox();
        ScriptRunner::dispatchTouch(ScriptCommand::Kind::Tap, {box.midX(), box.midY()});
    }
}
