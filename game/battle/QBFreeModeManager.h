#pragma once
// The survival level's director. The survival level has no waves: once the player presses the
// start-wave button, the director sends ships without end, one at a time, with gaps that
// shrink and kinds that grow stronger as the run lasts, and keeps the run's clock on the HUD.
// The run ends only when the base falls; the level then asks for secondsSurvived() and
// score().
//
// The director is a node, a child of the level, but it is not scheduled by the engine: the
// level calls update() once a tick while it is not paused, with the tick's game time (a faster
// speed plays more ticks, so it runs the clock and the spawns faster in real time only). So a
// paused level stops the clock and the spawns.
//
// Each frame counts at most one second and spawns at most one ship, whatever the frame's
// length: the game time a long frame brings beyond a second stays on the clock's account and
// is counted in the frames after it, one second a frame.

#include <functional>
#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/scene/Node.h"
#include "game/battle/QBBattleClock.h"

namespace eng {
class Label;
}

class QBFreeModeManager : public eng::Node {
public:
    // Puts one ship of this QBEnemy::Type on the field.
    using SpawnEnemy = std::function<void(int type)>;

    static constexpr float kStartDifficulty = 1.f;
    static constexpr float kDifficultyPerSecond = 0.0065f;
    // The enemy budget is the whole part of difficulty times this.
    static constexpr float kDifficultyKoef = 7.f;
    // The run's score for each second survived.
    static constexpr int kPointsPerSecond = 7;
    // A gap between ships is kGapScale / difficulty, stretched by a random factor from
    // kGapMinFactor to nearly twice that, plus kGapFloor seconds.
    static constexpr float kGapMinFactor = 0.5f;
    static constexpr float kGapScale = 3.75f;
    static constexpr float kGapFloor = 1.25f;
    // The kind of the first ship of a run.
    static constexpr int kFirstEnemyType = 0;

    // `timerLabel` shows the run's time (may be null); `spawnEnemy` is how ships reach the
    // field. Nothing happens until start().
    static QBFreeModeManager* create(eng::Label* timerLabel, SpawnEnemy spawnEnemy);
    bool init(eng::Label* timerLabel, SpawnEnemy spawnEnemy);

    // ---- called by the level
    // The player pressed the start-wave button: the first ship, of type kFirstEnemyType, comes
    // at once and the next one is chosen. Later calls are ignored: there is one run a level.
    void start();
    // One frame of `dt` seconds of game time; nothing before start().
    void update(float dt) override;
    // Pauses and resumes with `clock` (the battle's) from now on.
    void joinClock(QBBattleClock& clock);
    // The director's own scheduler and actions; its clock stands still anyway while the level,
    // paused, stops calling update().
    void pauseManager();
    void resumeManager();

    // ---- what the level, the dump and tests read
    bool isStarted() const { return m_started; }
    float difficulty() const { return m_difficulty; }
    int secondsSurvived() const { return m_secondsSurvived; }
    int score() const { return kPointsPerSecond * m_secondsSurvived; }
    float timeToNextEnemy() const { return m_timeToNextEnemy; }
    int nextEnemyType() const { return m_nextEnemyType; }
    // What the next ship may cost: the whole part of difficulty times kDifficultyKoef.
    int budget() const;
    eng::Label* timerLabel() const { return m_timerLabel.get(); }

    // ---- the rules, as pure functions
    // "mm:ss", each part at least two digits (725 s read "12:05"; minutes go past 99).
    static std::string formatTime(int seconds);
    // The gap before the next ship for a random draw `r` at `difficulty`: from 3.125 s to
    // 4.8125 s at the start, tending towards kGapFloor as difficulty grows.
    static float gapFor(int r, float difficulty);
    // How much a ship of `type` costs from the budget; 0 for a type outside the catalogue.
    static int enemyDifficulty(int type);
    // Every type, in increasing order, whose cost lies from budget / 2 (whole division) up to
    // the budget.
    static std::vector<int> candidatesFor(int budget);
    // One of candidatesFor(budget), drawn at random: with n candidates, the one at
    // int(n * (r mod 10) / 10). With no candidate: the strongest type once the budget is
    // beyond every cost (a long run must not fall back to the weakest ship), else type 0.
    static int getNextEnemyByDifficulty(int budget);

protected:
    QBFreeModeManager() = default;
    template <typename T, typename... Args>
    friend T* eng::makeAutoreleased(Args&&... args);

private:
    // One whole second survived: the clock, the longest-survival statistic, the difficulty.
    void onTick();
    // Draws the gap before the next ship and its type.
    void prepareNextEnemy();

    bool m_started = false;
    float m_difficulty = kStartDifficulty;
    int m_secondsSurvived = 0;
    float m_tickAccumulator = 0.f;
    eng::RefPtr<eng::Label> m_timerLabel;
    float m_timeToNextEnemy = 0.f;
    int m_nextEnemyType = kFirstEnemyType;
    SpawnEnemy m_spawnEnemy;
    QBBattleClock::Member m_onClock;
};
