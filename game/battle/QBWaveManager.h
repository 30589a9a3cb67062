#pragma once
// Plays a level's waves: one wave each time the player asks for the next. Owned by the level;
// the waves belong to the level catalogue and are re-armed whenever they are started. It
// joins the battle's clock: the running wave pauses and resumes with the battle.

#include <memory>

#include "game/battle/QBBattleClock.h"
#include "game/catalog/QBLevelInfo.h"

namespace eng {
class Node;
}
class QBEnemyWave;
class QBWaveListener;

class QBWaveManager {
public:
    // `levelLayer` is the node the running wave is parented to, so that its actions run with
    // the level's scene; `listener` spawns ships and hears when a wave is done; `clock` pauses
    // and resumes the manager.
    QBWaveManager(eng::Node* levelLayer, QBWaveListener* listener, QBBattleClock& clock);
    ~QBWaveManager();
    QBWaveManager(const QBWaveManager&) = delete;
    QBWaveManager& operator=(const QBWaveManager&) = delete;

    // Arms the manager with the level's waves; later calls are ignored.
    void start(std::shared_ptr<const QBLevelInfo::Waves> waves);
    bool isStarted() const { return m_started; }
    // Starts wave number wavesStarted(); nothing when none is left.
    void startNextWave();

    int wavesStarted() const { return m_wavesStarted; }
    int wavesTotal() const;
    bool hasWavesLeft() const { return m_wavesStarted < wavesTotal(); }
    QBEnemyWave* currentWave() const { return m_currentWave; }
    // Wave `index` of the level (0 is the first), or null past the last.
    const QBEnemyWave* wave(int index) const;

    // Ships still to come in the current wave (0 before the first); tested against 0.
    int nEnemiesInQueue() const;
    // Ships in every wave of the level.
    int enemiesTotal() const;

    void pauseManager();
    void resumeManager();
    bool isPaused() const { return m_paused; }

private:
    eng::Node* m_levelLayer;
    QBWaveListener* m_listener;
    std::shared_ptr<const QBLevelInfo::Waves> m_waves;
    int m_wavesStarted = 0;
    bool m_started = false;
    bool m_paused = false;
    QBEnemyWave* m_currentWave = nullptr;  // held by m_waves
    QBBattleClock::Member m_onClock;
};
