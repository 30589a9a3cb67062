/*
 * Plays the subwaves in turn through a loop of calls: prepareNextSubwave() picks one and waits out
 * its delay, launchNextSubwave() starts it, and its completion comes back through
 * onSubwaveComplete() to prepare the following one. When none is left, the listener is told that
 * the wave is over. m_subwaveIndex moves on at launch, not at preparation, so during a delay it
 * still points at m_currentSubwave. Call reset() before replaying a wave.
 */
#include "game/catalog/QBEnemyWave.h"

#include <algorithm>

#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/Sequence.h"
#include "game/catalog/QBEnemySubwave.h"
#include "game/catalog/QBWaveListener.h"

QBEnemyWave::QBEnemyWave() = default;
// Defined here because the header only forward-declares QBEnemySubwave, while destroying the held
// references needs the full type.
QBEnemyWave::~QBEnemyWave() = default;

QBEnemyWave* QBEnemyWave::create() {
    return eng::makeAutoreleased<QBEnemyWave>();
}

bool QBEnemyWave::init() {
    return Node::init();
}

// Null is dropped here, so the loops over m_subwaves can dereference every entry.
void QBEnemyWave::addSubwave(QBEnemySubwave* subwave) {
    if (subwave) {
        m_subwaves.emplace_back(subwave);
    }
}

void QBEnemyWave::reset() {
    m_subwaveIndex = 0;
    m_currentSubwave = nullptr;
    stopAllActions();
    // A play that ended with a window open left the nodes paused.
    resume();
    for (const auto& subwave : m_subwaves) {
        subwave->reset();
    }
}

void QBEnemyWave::prepareNextSubwave() {
    // A wave without subwaves ends on the first call; without a listener it ends silently.
    if (m_subwaveIndex >= static_cast<int>(m_subwaves.size())) {
        if (m_listener) {
            m_listener->onWaveCompleted();
        }
        return;
    }
    m_currentSubwave = m_subwaves[static_cast<size_t>(m_subwaveIndex)];
    m_currentSubwave->reset();
    // reset() has just resumed the subwave, so a paused wave must pause it again.
    if (isPaused()) {
        m_currentSubwave->pause();
    }
    if (m_currentSubwave->delay() <= 0.f) {
        launchNextSubwave();  // no pause before the first ship
        return;
    }
    runAction(eng::Sequence::make(eng::DelayTime::create(m_currentSubwave->delay()),
                                  eng::CallFunc::create([this] { launchNextSubwave(); })));
}

void QBEnemyWave::launchNextSubwave() {
    QBEnemySubwave* subwave = m_currentSubwave;
    if (!subwave) {
        return;
    }
    // On a replay the subwave is already a child of this node and must not be added twice.
    if (subwave->parent() != this) {
        if (subwave->parent()) {
            subwave->removeFromParent(false);
        }
        addChild(subwave);
    }
    // Advanced before launching: an empty subwave completes at once and prepares the next.
    ++m_subwaveIndex;
    subwave->launch();
}

int QBEnemyWave::nEnemiesInQueue() const {
    int queued = 0;
    for (size_t i = static_cast<size_t>(m_subwaveIndex); i < m_subwaves.size(); ++i) {
        queued += m_subwaves[i]->enemiesLeft();
    }
    if (m_currentSubwave && m_currentSubwave->isPending()) {
        ++queued;
    }
    return queued;
}

// The linear search keeps the order of first appearance: subwaves {2, 0, 2} and {0, 5} give {2, 0,
// 5}.
std::vector<int> QBEnemyWave::shipTypes() const {
    std::vector<int> types;
    for (const auto& subwave : m_subwaves) {
        for (const int type : subwave->enemyTypes()) {
            if (std::find(types.begin(), types.end(), type) == types.end()) {
                types.push_back(type);
            }
        }
    }
    return types;
}

int QBEnemyWave::enemiesTotal() const {
    int total = 0;
    for (const auto& subwave : m_subwaves) {
        total += static_cast<int>(subwave->enemyTypes().size());
    }
    return total;
}

// The delay runs as an action on this node and the spawn interval as one on the subwave, so both
// nodes have to be paused.
void QBEnemyWave::pauseWave() {
    pause();
    if (m_currentSubwave) {
        m_currentSubwave->pause();
    }
}

void QBEnemyWave::resumeWave() {
    resume();
    if (m_currentSubwave) {
        m_currentSubwave->resume();
    }
}
