/*
 * Records the level on stage and keeps a replayable copy of it beside the store. The input and
 * tick hooks first call follow(), which compares the running level with the one being recorded and
 * starts or stops the recording, and then pass what they heard to the recorder, which appends to
 * m_lines. savePoint() joins the summary, m_lines and a closing into one text for the store's
 * medium. m_stored remembers whether such a text is there to be taken away.
 */
#include "game/drivers/ResumeKeeper.h"

#include <filesystem>

#include "engine/base/Log.h"
#include "engine/platform/KeyValueStore.h"
#include "engine/scene/Director.h"
#include "game/battle/QBBase.h"
#include "game/battle/QBLevel.h"
#include "game/battle/QBWaveManager.h"

namespace {

uint64_t frameNow() {
    return eng::Director::instance().frameCount();
}

StartTarget targetOf(const QBLevel& level) {
    StartTarget target;
    if (level.freeMode()) {
        target.kind = StartTarget::Kind::Survival;
    } else {
        target.kind = StartTarget::Kind::Level;
        target.pack = level.pack();
        target.index = level.levelIndex();
    }
    return target;
}

// Nothing to go back to: the level is over, or its base is down.
bool isFinished(const QBLevel& level) {
    return level.isWon() || !level.base() || level.base()->health() <= 0.f;
}

}  // namespace

std::string ResumeKeeper::storedName() {
    const eng::KeyValueStore& store = eng::KeyValueStore::instance();
    return (std::filesystem::path(store.directory()) / ResumeFile::kName).string();
}

void ResumeKeeper::removeStored() {
    eng::KeyValueStore& store = eng::KeyValueStore::instance();
    std::string error;
    if (store.isOpen() && !store.storeMedium().remove(storedName(), error)) {
        eng::log("level recording: cannot remove %s: %s", storedName().c_str(), error.c_str());
    }
}

void ResumeKeeper::follow() {
    QBLevel* level = QBLevel::m_instance;
    // A level being made does nothing until it is on stage; what happens before is not its.
    if (level && !level->isRunning()) {
        level = nullptr;
    }
    const bool same = level == m_level && (!level || level->enteredAtFrame() == m_levelFrame);
    if (same) {
        return;
    }
    // The old level's text goes before begin() starts afresh; otherwise a killed game could go
    // back to a level already left.
    stop();
    if (level) {
        begin(*level);
    }
}

void ResumeKeeper::begin(QBLevel& level) {
    m_level = &level;
    m_levelFrame = level.enteredAtFrame();
    m_summary = {};
    m_summary.level = targetOf(level);
    m_summary.catalogue = ResumeFile::catalogueFingerprint();
    // The store as the level found it: the replay starts from it.
    m_summary.store = eng::KeyValueStore::instance().values();
    // Emptied before the recorder is made, since its constructor writes the header here at once
    // and it keeps a reference to this stream.
    m_lines.str({});
    m_lines.clear();
    m_recorder.emplace(m_lines, level.seed(), m_summary.level,
                       eng::Director::instance().visibleSize(), m_levelFrame);
    m_lastWrite = m_levelFrame;
    if (m_levelBegan) {
        m_levelBegan();
    }
}

void ResumeKeeper::stop() {
    // The pause covers removal too: the text stays in the medium while a replay rebuilds the
    // level.
    if (m_stored && !m_writesPaused) {
        removeStored();
    }
    m_stored = false;
    m_recorder.reset();
    m_level = nullptr;
}

void ResumeKeeper::onEvent(const eng::InputEvent& event) {
    follow();
    if (!m_recorder) {
        return;
    }
    m_recorder->onEvent(event, frameNow());
    // Saved after the recorder has the event, so the text contains its own `background` line.
    if (event.kind == eng::InputEvent::Kind::Background) {
        savePoint(true);
    }
}

void ResumeKeeper::onDialogAnswer(int button) {
    follow();
    if (m_recorder) {
        m_recorder->onDialogAnswer(button, frameNow());
    }
}

void ResumeKeeper::onVideoReward(int id, int amount) {
    follow();
    if (m_recorder) {
        m_recorder->onVideoReward(id, amount, frameNow());
    }
}

void ResumeKeeper::onOfferWallReward(int network, double amount) {
    follow();
    if (m_recorder) {
        m_recorder->onOfferWallReward(network, amount, frameNow());
    }
}

void ResumeKeeper::afterTick() {
    follow();
    if (!m_recorder) {
        return;
    }
    const uint64_t frame = frameNow();
    m_recorder->afterTick(frame);
    if (frame - m_lastWrite >= kWriteEvery) {
        savePoint(false);
    }
}

void ResumeKeeper::writeNow(bool lasting) {
    follow();
    if (m_recorder) {
        savePoint(lasting);
    }
}

std::string ResumeKeeper::text() const {
    if (!m_recorder) {
        return {};
    }
    std::ostringstream closing;
    m_recorder->writeClosing(closing, frameNow());
    return ResumeFile::summaryLine(m_summary) + m_lines.str() + closing.str();
}

void ResumeKeeper::savePoint(bool lasting) {
    const uint64_t frame = frameNow();
    // Set before the early returns, so a periodic save that is held back or fails is tried again
    // after another kWriteEvery ticks, not on each one.
    m_lastWrite = frame;
    eng::KeyValueStore& store = eng::KeyValueStore::instance();
    if (m_writesPaused || !store.isOpen() || store.writesHeld()) {
        return;
    }
    // m_level is the running level: follow() has just looked.
    if (!m_level || isFinished(*m_level)) {
        // Only the text goes; the recording continues. If the base's health rises above zero
        // again, the next save writes the whole level once more.
        if (m_stored) {
            removeStored();
            m_stored = false;
        }
        return;
    }
    // Survival counts no waves: it has no wave manager.
    const QBWaveManager* waves = m_level->waveManager();
    m_summary.wave = waves ? waves->wavesStarted() : 0;
    // Ticks are taken as 60 to the second: 5400 ticks into the level give 90 seconds. Wave and
    // seconds are set before text() is called below, as it reads m_summary.
    m_summary.seconds = static_cast<double>(frame - m_levelFrame) / 60.0;
    std::string error;
    eng::StoreMedium& medium = store.storeMedium();
    const std::string name = storedName();
    // A failure leaves m_stored as it was, so an earlier text is still taken away when the level
    // is left.
    if (!medium.prepare(store.directory(), error) ||
        !(lasting ? medium.write(name, text(), error) : medium.writeSoon(name, text(), error))) {
        eng::log("level recording: not written: %s", error.c_str());
        return;
    }
    m_stored = true;
}
