#pragma once
// A run of enemy ships launched one at a time, `interval` game seconds apart, after waiting
// `delay` from being prepared; it completes one more interval after its last ship. The node
// lives in the level catalogue and runs inside its wave's node while a level plays.

#include <vector>

#include "engine/scene/Node.h"

class QBEnemyWave;

class QBEnemySubwave : public eng::Node {
public:
    static QBEnemySubwave* create(std::vector<int> enemyTypes, float delay, float interval,
                                  QBEnemyWave* owner);
    bool init(std::vector<int> enemyTypes, float delay, float interval, QBEnemyWave* owner);

    // Clears what a previous play left: nothing launched, nothing pending.
    void reset();
    // Spawns the next ship and schedules the one after, or reports completion to the wave.
    void launch();

    const std::vector<int>& enemyTypes() const { return m_enemyTypes; }
    float delay() const { return m_delay; }
    float interval() const { return m_interval; }
    int launched() const { return m_launched; }
    int enemiesLeft() const { return static_cast<int>(m_enemyTypes.size()) - m_launched; }
    // A spawn or the completion is scheduled and has not happened yet (paused or not).
    bool isPending() const { return m_pending; }

protected:
    QBEnemySubwave() = default;
    template <typename T, typename... Args>
    friend T* eng::makeAutoreleased(Args&&... args);

private:
    void scheduleLaunch();

    std::vector<int> m_enemyTypes;
    float m_delay = 0.f;
    float m_interval = 0.f;
    QBEnemyWave* m_owner = nullptr;  // the wave holds this subwave, so it outlives it
    int m_launched = 0;
    bool m_pending = false;
};
