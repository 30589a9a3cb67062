/*
 * Turns game time into a seconds count, a rising difficulty and a stream of ships. Each update()
 * feeds two separate timers: one counts whole seconds and raises the difficulty, the other runs
 * down to the next spawn. Every spawn immediately draws the following gap and ship from the
 * difficulty at that moment, so a ship's type is fixed one gap before it appears. init() must
 * supply the spawn function before start(), which sends the first ship and arms the second timer.
 */
#include "game/battle/QBFreeModeManager.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <iterator>

#include "engine/text/Label.h"
#include "game/battle/QBRandomDraw.h"
#include "game/catalog/QBEnemyCatalog.h"
#include "game/progress/QBPlayerInfo.h"

namespace {

// What each ship costs from the budget, by QBEnemy::Type.
constexpr int kEnemyDifficulties[QBEnemyCatalog::kTypesCount] = {5,  12, 18, 10, 23, 24,
                                                                 45, 18, 20, 45, 60, 91};
// Random draws are taken in tenths.
constexpr int kDrawSteps = 10;
constexpr int kSecondsPerMinute = 60;

}  // namespace

QBFreeModeManager* QBFreeModeManager::create(eng::Label* timerLabel, SpawnEnemy spawnEnemy) {
    return eng::makeAutoreleased<QBFreeModeManager>(timerLabel, std::move(spawnEnemy));
}

bool QBFreeModeManager::init(eng::Label* timerLabel, SpawnEnemy spawnEnemy) {
    // The spawn function is later called without a check, so a missing one fails here; the label
    // may be null.
    if (!eng::Node::init() || !spawnEnemy) {
        return false;
    }
    m_timerLabel = timerLabel;
    m_spawnEnemy = std::move(spawnEnemy);
    if (m_timerLabel) {
        m_timerLabel->setString(formatTime(m_secondsSurvived));
    }
    return true;
}

// ------------------------------------------------------------------------------- the run

void QBFreeModeManager::start() {
    if (m_started) {
        return;
    }
    m_started = true;
    m_spawnEnemy(kFirstEnemyType);
    // At the starting difficulty the budget is 7, which admits costs from 3 to 7, so the second
    // ship is of type 0 as well.
    prepareNextEnemy();
}

void QBFreeModeManager::update(float dt) {
    // A frame that takes time back (or none at all) must not count a second.
    if (!m_started || !(dt > 0.f) || !std::isfinite(dt)) {
        return;
    }
    m_tickAccumulator += dt;
    if (m_tickAccumulator >= 1.f) {
        onTick();
        // Subtracting instead of zeroing keeps the fraction: 0.98 s plus a 0.05 s frame counts one
        // second and leaves 0.03 s.
        m_tickAccumulator -= 1.f;
    }
    m_timeToNextEnemy -= dt;
    if (m_timeToNextEnemy <= 0.f) {
        m_spawnEnemy(m_nextEnemyType);
        // The new gap replaces the timer, so time past zero is dropped. The second was counted
        // above, so this draw already sees the raised difficulty.
        prepareNextEnemy();
    }
}

void QBFreeModeManager::onTick() {
    ++m_secondsSurvived;
    if (m_timerLabel) {
        m_timerLabel->setString(formatTime(m_secondsSurvived));
    }
    // Whole minutes by integer division: 0 up to 59 s, 1 from 60 s.
    QBPlayerInfo::instance()->achievementFreeModeSurvive(m_secondsSurvived / kSecondsPerMinute);
    m_difficulty += kDifficultyPerSecond;
}

void QBFreeModeManager::prepareNextEnemy() {
    // The gap is drawn before the type, so a seeded run draws in the same order every time.
    m_timeToNextEnemy = gapFor(eng::Random::next(), m_difficulty);
    m_nextEnemyType = getNextEnemyByDifficulty(budget());
}

int QBFreeModeManager::budget() const {
    // The cast drops the fraction, so the budget moves in steps: it stays at 7 until the
    // difficulty passes 8/7, 22 seconds into a run.
    return static_cast<int>(m_difficulty * kDifficultyKoef);
}

void QBFreeModeManager::joinClock(QBBattleClock& clock) {
    m_onClock.join(clock, [this](bool paused) { paused ? pauseManager() : resumeManager(); });
}

// Touches only the node's own scheduling; update() checks just m_started, so a direct call would
// still advance the run.
void QBFreeModeManager::pauseManager() {
    pause();
}

void QBFreeModeManager::resumeManager() {
    resume();
}

// ------------------------------------------------------------------------------- the rules

std::string QBFreeModeManager::formatTime(int seconds) {
    seconds = std::max(0, seconds);
    char text[32];
    std::snprintf(text, sizeof text, "%02d:%02d", seconds / kSecondsPerMinute,
                  seconds % kSecondsPerMinute);
    return text;
}

float QBFreeModeManager::gapFor(int r, float difficulty) {
    // A last digit of 5 gives a stretch of 0.25, hence a gap of 0.75 * 3.75 + 1.25 = 4.0625 s at
    // difficulty 1.
    const float stretch = static_cast<float>(r % kDrawSteps) / kDrawSteps * kGapMinFactor;
    return (kGapMinFactor + stretch) * kGapScale / difficulty + kGapFloor;
}

int QBFreeModeManager::enemyDifficulty(int type) {
    return QBEnemyCatalog::isValidType(type) ? kEnemyDifficulties[type] : 0;
}

std::vector<int> QBFreeModeManager::candidatesFor(int budget) {
    std::vector<int> candidates;
    for (int type = 0; type < QBEnemyCatalog::kTypesCount; ++type) {
        const int cost = kEnemyDifficulties[type];
        // Budget 12 admits costs 6 to 12, which are types 1 and 3.
        if (cost >= budget / 2 && cost <= budget) {
            candidates.push_back(type);
        }
    }
    return candidates;
}

int QBFreeModeManager::getNextEnemyByDifficulty(int budget) {
    const std::vector<int> candidates = candidatesFor(budget);
    if (candidates.empty()) {
        // Past every cost the run has outgrown the whole fleet: keep sending its strongest.
        const int* strongest =
            std::max_element(std::begin(kEnemyDifficulties), std::end(kEnemyDifficulties));
        // The table is indexed by type, so the distance from its start is the type. This is first
        // reached at budget 184, whose half, 92, exceeds the top cost of 91.
        return budget > *strongest ? static_cast<int>(strongest - std::begin(kEnemyDifficulties))
                                   : 0;
    }
    const int n = static_cast<int>(candidates.size());
    // Multiplying before dividing spreads the draw over the list: with 3 candidates, draws 0 to 3
    // pick the first, 4 to 6 the second and 7 to 9 the third.
    return candidates[static_cast<size_t>(n * QBRandomDraw::below(kDrawSteps) / kDrawSteps)];
}
