#pragma once
// The player record: everything the player owns or has achieved.
//
// Two halves. In memory: the gold and score of the level being played, the reserve gold, the
// kill statistics and a cache of the known-enemy index. Persistent: level statuses and best
// scores, super-weapon and repair stocks, reserve gold, enemies met, the survival record and
// the statistics, all in the engine's key-value store. Level statuses are never cached: every
// reader sees what the store holds. Only the calls documented as flushing write to disk.
//
// Every stored count and amount is read into 0 .. kMaxStored, and every addition to one stops
// there, so a damaged or edited store can never make a sum overflow:
//   boughtMoneyLeft (reserve gold), meteors, mines, healths, freeModeRecord, each level's
//   _maxScore and the eight achievement counts: 0 .. kMaxStored;
//   level statuses: a LevelStatus, else Locked; lastPack: a pack, else 0;
//   knownEnemyEnumIndex: -1 .. the last enemy type;
//   the free-grant flags: true or false, or a whole number (non-zero meaning true).
// A level's gold and score, only ever raised by bounties, stop at kMaxStored too; with the
// reserve that keeps their sum (moneyTotal) within an int.

#include <array>
#include <string>

#include "engine/base/LazySingleton.h"
#include "game/catalog/QBDamageType.h"
#include "game/catalog/QBLevelInfo.h"
#include "game/progress/QBPlayerInfoObserver.h"

class QBPlayerInfo {
    // Only instance() makes one, through eng::LazySingleton: the constructor asks for this
    // tag, which only the class and its holder can name.
    struct Key {
        explicit Key() = default;
    };
    friend class eng::LazySingleton<QBPlayerInfo>;

public:
    // The eight kill statistics, in store order.
    enum Statistic : int {
        ShipsDestroyed,
        ShipsDestroyedByLaser,
        ShipsDestroyedByPlasma,
        ShipsDestroyedByRocket,
        ShipsDestroyedByMeteor,
        ShipsDestroyedByMines,
        ThreeStarLevels,
        FreeModeSurviveMinutes,
        StatisticsCount,
    };

    static constexpr int kKnownEnemyNotLoaded = -99;
    static constexpr int kFreeMeteors = 1;
    static constexpr int kFreeMines = 2;
    static constexpr int kFreeHealths = 1;
    // Far beyond any play, and twice it still fits an int.
    static constexpr int kMaxStored = 1'000'000'000;

    // Created on first call with every in-memory field zero and the known-enemy cache unloaded.
    static QBPlayerInfo* instance();
    static void ReleaseInstance();
    explicit QBPlayerInfo(Key) {}

    // Loads the kill statistics and the reserve gold; called once at application start.
    void init();
    // Reads again all it keeps in memory of the store (a replay put another store under it).
    void reload();
    // Resets level progress (level_0_0 unlocked, all others locked, best scores 0) and tops the
    // stocks up to their free grants. Reserve gold, enemies met and statistics are kept.
    void newGame();
    // Whether any level has a status above Locked or a best score: what a new game would wipe.
    bool hasProgress() const;
    // The level select's first entry: a new game, but only for a record with no progress (a
    // store whose grant flags are missing or of another type must not lose its levels).
    // True when it started one.
    bool newGameIfNoProgress();

    // The running level registers itself here so gold and stock changes reach its HUD.
    void setObserver(QBPlayerInfoObserver* observer) { m_observer = observer; }
    QBPlayerInfoObserver* observer() const { return m_observer; }

    // ---- levels (keys as QBLevelsHelper::getLevelName forms them)
    // Stored status of a level; Locked for a key that names no level or a value out of range.
    int levelStatus(const std::string& key) const;
    int levelMaxScore(const std::string& key) const;
    // Stores Unlocked whatever the level held, and flushes. False (and nothing stored) for a
    // key that names no level.
    bool unlockLevel(const std::string& key);
    // Records a won level: the status only rises, the best score only rises, and the next
    // level (the first of the next pack after a pack's last) is unlocked if locked. Flushes.
    void saveGame(int pack, int index, QBLevelInfo::LevelStatus status, int score);
    // Sum of the best scores of every level.
    int getScoreTotal() const;
    bool isSurvivalUnlocked() const;
    int packIndex() const;
    void packIndex(int pack);

    // ---- gold: level gold is spent first, then the reserve
    void setMoney(int money) { m_money = money; }
    int money() const { return m_money; }
    int levelScore() const { return m_levelScore; }
    void setLevelScore(int score) { m_levelScore = score; }
    // Bounties and refunds: level gold and level score both rise.
    void addMoney(int amount);
    // Callers check moneyTotal() first; the reserve never goes below zero.
    void removeMoney(int amount);
    int moneyTotal() const { return m_money + m_reserveGold; }
    int reserveGold() const { return m_reserveGold; }
    // Stores and flushes.
    void reserveGold(int gold);

    // ---- stocks; reading one first grants its free stock once
    int stock(QBPlayerInfoObserver::Stock which);
    // Never below zero; stores, flushes and tells the observer.
    void setStock(QBPlayerInfoObserver::Stock which, int count);
    int meteors() { return stock(QBPlayerInfoObserver::Meteors); }
    int mines() { return stock(QBPlayerInfoObserver::Mines); }
    int healths() { return stock(QBPlayerInfoObserver::Healths); }
    void meteors(int count) { setStock(QBPlayerInfoObserver::Meteors, count); }
    void mines(int count) { setStock(QBPlayerInfoObserver::Mines, count); }
    void healths(int count) { setStock(QBPlayerInfoObserver::Healths, count); }
    bool freeMeteorsGained() const;
    bool freeMinesGained() const;
    bool freeHealthsGained() const;

    // ---- enemies met (QBEnemy::Type values)
    // Raises the known index to `type` if greater; written to the store without a flush.
    void learnEnemy(int type);
    // Highest enemy type met, -1 for none.
    int knownEnemies();

    // ---- survival and statistics
    int freeModeRecord() const;
    void freeModeRecord(int score);  // stores and flushes
    // Replaces the survival record only when `score` beats it; true when it did.
    bool submitFreeModeScore(int score);

    int statistic(Statistic which) const;
    void setStatistic(Statistic which, int value);  // memory only
    // An enemy was destroyed by a hit of `type`: the total rises, and the counter of that
    // weapon if it has one.
    void countEnemyDestroyed(QBDamageType::Type type);

    int achievementShipsDestroyed() const { return statistic(ShipsDestroyed); }
    int achievementShipsDestroyedByLaser() const { return statistic(ShipsDestroyedByLaser); }
    int achievementShipsDestroyedByPlasma() const { return statistic(ShipsDestroyedByPlasma); }
    int achievementShipsDestroyedByRocket() const { return statistic(ShipsDestroyedByRocket); }
    int achievementShipsDestroyedByMeteor() const { return statistic(ShipsDestroyedByMeteor); }
    int achievementShipsDestroyedByMines() const { return statistic(ShipsDestroyedByMines); }
    int achievement3StarLevels() const { return statistic(ThreeStarLevels); }
    int achievementFreeModeSurvive() const { return statistic(FreeModeSurviveMinutes); }
    void achievementShipsDestroyed(int v) { setStatistic(ShipsDestroyed, v); }
    void achievementShipsDestroyedByLaser(int v) { setStatistic(ShipsDestroyedByLaser, v); }
    void achievementShipsDestroyedByPlasma(int v) { setStatistic(ShipsDestroyedByPlasma, v); }
    void achievementShipsDestroyedByRocket(int v) { setStatistic(ShipsDestroyedByRocket, v); }
    void achievementShipsDestroyedByMeteor(int v) { setStatistic(ShipsDestroyedByMeteor, v); }
    void achievementShipsDestroyedByMines(int v) { setStatistic(ShipsDestroyedByMines, v); }
    void achievement3StarLevels(int v) { setStatistic(ThreeStarLevels, v); }
    // Raises the longest survival (whole minutes) when `minutes` is greater.
    void achievementFreeModeSurvive(int minutes);

    void loadAchievements();
    // Writes the eight statistics and flushes; run after saveGame and when a level scene ends.
    void saveAchievements();

    static const char* statisticKey(Statistic which);

private:
    struct StockSpec;
    static const StockSpec& stockSpec(QBPlayerInfoObserver::Stock which);
    void notifyGold() const;
    void storeReserveGold(int gold);

    int m_money = 0;
    int m_levelScore = 0;
    int m_knownEnemyIndex = kKnownEnemyNotLoaded;
    int m_reserveGold = 0;
    std::array<int, StatisticsCount> m_statistics{};
    QBPlayerInfoObserver* m_observer = nullptr;
};
