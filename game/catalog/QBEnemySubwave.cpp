/*
 * Sends the ships of one run by a timer that renews itself: each launch() hands one ship type to
 * the wave's listener and schedules the next launch(). The call that finds no ship left schedules
 * nothing and reports to the owning wave instead.
 */
#include "game/catalog/QBEnemySubwave.h"

#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/Sequence.h"
#include "game/catalog/QBEnemyWave.h"
#include "game/catalog/QBWaveListener.h"

QBEnemySubwave* QBEnemySubwave::create(std::vector<int> enemyTypes, float delay, float interval,
                                       QBEnemyWave* owner) {
    return eng::makeAutoreleased<QBEnemySubwave>(std::move(enemyTypes), delay, interval, owner);
}

bool QBEnemySubwave::init(std::vector<int> enemyTypes, float delay, float interval,
                          QBEnemyWave* owner) {
    // The owner must exist because launch() dereferences it unchecked.
    if (!Node::init() || !owner) {
        return false;
    }
    m_enemyTypes = std::move(enemyTypes);
    m_delay = delay;
    m_interval = interval;
    m_owner = owner;
    m_launched = 0;
    return true;
}

// Stopping the actions drops a launch scheduled by an earlier play, which would otherwise fire
// into the new one.
void QBEnemySubwave::reset() {
    m_launched = 0;
    m_pending = false;
    stopAllActions();
    resume();
}

void QBEnemySubwave::scheduleLaunch() {
    m_pending = true;
    runAction(eng::Sequence::make(eng::DelayTime::create(m_interval),
                                  eng::CallFunc::create([this] { launch(); })));
}

void QBEnemySubwave::launch() {
    m_pending = false;
    // Three ships at interval 2 leave at 0, 2 and 4 seconds after the first call, and completion
    // follows at 6. An empty list completes on the first call.
    if (m_launched < static_cast<int>(m_enemyTypes.size())) {
        const int type = m_enemyTypes[static_cast<size_t>(m_launched)];
        // Count and schedule before spawning, so the queue is right whatever the spawn does.
        ++m_launched;
        scheduleLaunch();
        if (QBWaveListener* listener = m_owner->listener()) {
            listener->addEnemy(type);
        }
    } else {
        m_owner->onSubwaveComplete();
    }
}
