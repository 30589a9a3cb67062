/*
 * Steps through a level's list of waves, keeping one current wave that reports to the listener and
 * lives under the level's node. start has to come first; each startNextWave then re-arms the next
 * wave, attaches it and sets it going. The pause flag is kept here as well as passed to the wave,
 * so it also reaches a wave started later.
 */
#include "game/battle/QBWaveManager.h"

#include "game/catalog/QBEnemySubwave.h"
#include "game/catalog/QBEnemyWave.h"

QBWaveManager::QBWaveManager(eng::Node* levelLayer, QBWaveListener* listener, QBBattleClock& clock)
    : m_levelLayer(levelLayer), m_listener(listener) {
    m_onClock.join(clock, [this](bool paused) { paused ? pauseManager() : resumeManager(); });
}

QBWaveManager::~QBWaveManager() {
    // The waves outlive the level in the catalogue: leave them idle and detached.
    if (m_currentWave) {
        // m_waves is released only after this body, so the wave is still alive here.
        m_currentWave->reset();
        m_currentWave->setListener(nullptr);
        if (m_levelLayer && m_currentWave->parent() == m_levelLayer) {
            m_currentWave->removeFromParent(true);
        }
    }
}

void QBWaveManager::start(std::shared_ptr<const QBLevelInfo::Waves> waves) {
    // The first call counts even when it brings no list: the total is then 0, startNextWave does
    // nothing, and a later list is not taken.
    if (m_started) {
        return;
    }
    m_waves = std::move(waves);
    m_wavesStarted = 0;
    m_started = true;
}

int QBWaveManager::wavesTotal() const {
    return m_waves ? static_cast<int>(m_waves->size()) : 0;
}

const QBEnemyWave* QBWaveManager::wave(int index) const {
    return index >= 0 && index < wavesTotal() ? (*m_waves)[static_cast<size_t>(index)].get()
                                              : nullptr;
}

void QBWaveManager::startNextWave() {
    if (!m_started || !hasWavesLeft()) {
        return;
    }
    // The count of started waves is also the index of the next: after two starts this is wave 2,
    // the third.
    QBEnemyWave* wave = (*m_waves)[static_cast<size_t>(m_wavesStarted)];
    if (m_currentWave && m_currentWave != wave) {
        // The earlier wave is cut off from the listener, so only the current one reports to it.
        m_currentWave->setListener(nullptr);
    }
    m_currentWave = wave;
    wave->reset();
    wave->setListener(m_listener);
    if (wave->parent() != m_levelLayer) {
        if (wave->parent()) {
            wave->removeFromParent(true);  // left behind by an earlier play
        }
        if (m_levelLayer) {
            m_levelLayer->addChild(wave);
        }
    }
    // A wave begun during a pause missed the clock's call, so it is paused here, before its first
    // subwave is prepared, and waits for resumeManager.
    if (m_paused) {
        wave->pauseWave();
    }
    // Counted before the first subwave is prepared: its first ship may spawn right away, and
    // whatever runs then sees this wave as started.
    ++m_wavesStarted;
    wave->prepareNextSubwave();
}

int QBWaveManager::nEnemiesInQueue() const {
    return m_currentWave ? m_currentWave->nEnemiesInQueue() : 0;
}

int QBWaveManager::enemiesTotal() const {
    int total = 0;
    if (m_waves) {
        for (const auto& wave : *m_waves) {
            total += wave->enemiesTotal();
        }
    }
    return total;
}

void QBWaveManager::pauseManager() {
    m_paused = true;
    if (m_currentWave) {
        m_currentWave->pauseWave();
    }
}

void QBWaveManager::resumeManager() {
    m_paused = false;
    if (m_currentWave) {
        m_currentWave->resumeWave();
    }
}
