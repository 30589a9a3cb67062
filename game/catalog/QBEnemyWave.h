#pragma once
// One wave of a level: its subwaves run one after another inside this node, each prepared when
// the previous one completes. The node lives in the level catalogue and is re-armed by the
// wave manager at every play.

#include <vector>

#include "engine/scene/Node.h"

class QBEnemySubwave;
class QBWaveListener;

class QBEnemyWave : public eng::Node {
public:
    static QBEnemyWave* create();
    bool init() override;
    ~QBEnemyWave() override;

    void addSubwave(QBEnemySubwave* subwave);
    const std::vector<eng::RefPtr<QBEnemySubwave>>& subwaves() const { return m_subwaves; }

    // The level playing this wave; null when idle.
    void setListener(QBWaveListener* listener) { m_listener = listener; }
    QBWaveListener* listener() const { return m_listener; }

    // Back to the start: no subwave launched, nothing pending, not paused.
    void reset();
    // Prepares the next subwave and waits its delay; past the last one, the wave is over and
    // the listener hears so.
    void prepareNextSubwave();
    void launchNextSubwave();
    void onSubwaveComplete() { prepareNextSubwave(); }

    // Ships still to come, plus one while a spawn or completion is pending: 0 once the wave
    // has nothing left to do.
    int nEnemiesInQueue() const;
    int enemiesTotal() const;
    // The kinds of ship the wave sends, each once, in the order they first come.
    std::vector<int> shipTypes() const;
    int subwaveIndex() const { return m_subwaveIndex; }
    QBEnemySubwave* currentSubwave() const { return m_currentSubwave; }

    // Freeze / continue the pending delay and the current subwave's pending spawn.
    void pauseWave();
    void resumeWave();

protected:
    QBEnemyWave();
    template <typename T, typename... Args>
    friend T* eng::makeAutoreleased(Args&&... args);

private:
    std::vector<eng::RefPtr<QBEnemySubwave>> m_subwaves;
    QBEnemySubwave* m_currentSubwave = nullptr;  // one of m_subwaves
    int m_subwaveIndex = 0;
    QBWaveListener* m_listener = nullptr;
};
