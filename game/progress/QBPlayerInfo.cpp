/*
 * Holds the player's record between the key-value store and the running game. Statistics and
 * reserve gold are loaded by init() and then served from memory, while level statuses, best
 * scores, stocks and the survival record are read from the store at each call. Values pass through
 * clamping or checking helpers on the way in, so callers can compare and add without testing them.
 * Gold and stock changes end by telling the observer, if one is set. The statistics change in
 * memory alone until saveAchievements() writes them, which saveGame() does as its last step.
 */
#include "game/progress/QBPlayerInfo.h"

#include <algorithm>
#include <climits>

#include "engine/platform/KeyValueStore.h"
#include "game/catalog/QBEnemyCatalog.h"
#include "game/catalog/QBLevelsHelper.h"

namespace {

const char* const kLastPackKey = "lastPack";
// These strings are the names under which existing stores hold their values. A renamed key would
// make the stored value read as absent, and the default would take its place.
const char* const kReserveGoldKey = "boughtMoneyLeft";
const char* const kKnownEnemyKey = "knownEnemyEnumIndex";
const char* const kFreeModeRecordKey = "freeModeRecord";
// Appended to a level's key, so the best score of "level_0_3" lies under "level_0_3_maxScore",
// beside the status held under the bare key.
const char* const kMaxScoreSuffix = "_maxScore";

// Indexed by Statistic, so the order must follow the enum: swapping two entries would load one
// stored count into the other's counter.
const char* const kStatisticKeys[QBPlayerInfo::StatisticsCount] = {
    "achievementShipsDestroyed",
    "achievementShipsDestroyedByLaser",
    "achievementShipsDestroyedByPlasma",
    "achievementShipsDestroyedByRocket",
    "achievementShipsDestroyedByMeteor",
    "achievementShipsDestroyedByMines",
    "achievement3StarLevels",
    "achievementFreeModeSurvive",
};

eng::KeyValueStore& store() {
    return eng::KeyValueStore::instance();
}

// Counts, gold and scores are read into 0 .. kMaxStored: a negative value (a damaged or edited
// store) reads as zero, one near the int limit as the cap, so adding a bounty or a kill to it
// can never overflow.
int readCount(const std::string& key) {
    // A stored -5 reads as 0 and 2,000,000,000 reads as 1,000,000,000. The store itself is not
    // corrected here; it keeps the odd value until something writes the key.
    return std::clamp(store().getInteger(key, 0), 0, QBPlayerInfo::kMaxStored);
}

// `value` + `amount`, kept within 0 .. kMaxStored.
int saturatedAdd(int value, int amount) {
    // Summed in 64 bits, so the clamp sees the true sum: 999,999,990 + 50 gives 1,000,000,040 and
    // is cut to 1,000,000,000. A negative amount lowers the value, down to 0 at the least.
    const long long sum = static_cast<long long>(value) + amount;
    return static_cast<int>(std::clamp<long long>(sum, 0, QBPlayerInfo::kMaxStored));
}

// A grant flag: true, or a non-zero number as an older or hand-edited store may hold it. Read
// as false, such a store would have its stocks granted again over what it holds.
bool readFlag(const std::string& key) {
    return store().getBool(key, false) || store().getInteger(key, 0) != 0;
}

// Level statuses share one store with gold, stocks and statistics. This check keeps a key that
// names no level from being read, or overwritten by unlockLevel(), as if it were a status.
bool isCampaignLevel(const std::string& key) {
    return QBLevelsHelper::instance()->findLevel(key).has_value();
}

}  // namespace

// Ties a stock's count to the flag that says its free grant was made, so that stock(), setStock()
// and newGame() can treat the stocks alike.
struct QBPlayerInfo::StockSpec {
    const char* key;
    const char* grantedKey;
    int freeGrant;
};

const QBPlayerInfo::StockSpec& QBPlayerInfo::stockSpec(QBPlayerInfoObserver::Stock which) {
    // In QBPlayerInfoObserver::Stock order.
    static const StockSpec kSpecs[] = {
        {"meteors", "freeMeteorsGained", kFreeMeteors},
        {"mines", "freeMinesGained", kFreeMines},
        {"healths", "freeHealthsGained", kFreeHealths},
    };
    // The index is not checked, so a new Stock value needs a row at the same place in the table.
    return kSpecs[which];
}

// ---- lifecycle

QBPlayerInfo* QBPlayerInfo::instance() {
    return eng::LazySingleton<QBPlayerInfo>::get();
}

void QBPlayerInfo::ReleaseInstance() {
    eng::LazySingleton<QBPlayerInfo>::release();
}

// Has to run before the first saveAchievements(): that call writes every counter from memory, and
// counters never loaded would put zeros over the stored ones.
void QBPlayerInfo::init() {
    loadAchievements();
    m_reserveGold = readCount(kReserveGoldKey);
}

// The known-enemy index is only marked as not loaded; the next knownEnemies() reads it from the
// new store. Level gold, level score and the observer belong to the running level and stay as they
// are.
void QBPlayerInfo::reload() {
    init();
    m_knownEnemyIndex = kKnownEnemyNotLoaded;
}

// The first level becomes Unlocked in newGame(), which already counts here. A record that has been
// through a new game therefore has progress, even if nothing was played since.
bool QBPlayerInfo::hasProgress() const {
    for (const auto& pack : QBLevelsHelper::instance()->packs()) {
        for (const QBLevelInfo* level : pack) {
            if (levelStatus(level->name()) != QBLevelInfo::Locked ||
                levelMaxScore(level->name()) > 0) {
                return true;
            }
        }
    }
    return false;
}

bool QBPlayerInfo::newGameIfNoProgress() {
    if (hasProgress()) {
        return false;
    }
    newGame();
    return true;
}

void QBPlayerInfo::newGame() {
    m_levelScore = 0;
    // Stocks are topped up to the free grant, never lowered; reading first grants them if due.
    for (auto which : {QBPlayerInfoObserver::Healths, QBPlayerInfoObserver::Meteors,
                       QBPlayerInfoObserver::Mines}) {
        const StockSpec& spec = stockSpec(which);
        // With a free grant of 2 mines, a player holding 0 goes to 2 and one holding 5 keeps 5.
        // This writes to the store directly, so the observer is not told.
        if (stock(which) < spec.freeGrant) {
            store().setInteger(spec.key, spec.freeGrant);
        }
        // Rewrites the flag as a real boolean, even where readFlag() accepted a number.
        store().setBool(spec.grantedKey, true);
    }
    store().setInteger(kLastPackKey, 0);
    const auto& packs = QBLevelsHelper::instance()->packs();
    for (size_t pack = 0; pack < packs.size(); ++pack) {
        for (size_t index = 0; index < packs[pack].size(); ++index) {
            const std::string& key = packs[pack][index]->name();
            const bool first = pack == 0 && index == 0;
            // Written over whatever was there, unlike in saveGame(), where a status can only rise.
            store().setInteger(key, first ? QBLevelInfo::Unlocked : QBLevelInfo::Locked);
            store().setInteger(key + kMaxScoreSuffix, 0);
        }
    }
    store().flush();
}

// ---- levels

int QBPlayerInfo::levelStatus(const std::string& key) const {
    if (!isCampaignLevel(key)) {
        return QBLevelInfo::Locked;
    }
    // The number is checked before use because it may match no LevelStatus; such a value counts as
    // Locked, so it neither opens the level nor blocks a later win from being stored.
    const int status = store().getInteger(key, QBLevelInfo::Locked);
    return QBLevelInfo::isValidStatus(status) ? status : QBLevelInfo::Locked;
}

int QBPlayerInfo::levelMaxScore(const std::string& key) const {
    return isCampaignLevel(key) ? readCount(key + kMaxScoreSuffix) : 0;
}

bool QBPlayerInfo::unlockLevel(const std::string& key) {
    if (!isCampaignLevel(key)) {
        return false;
    }
    store().setInteger(key, QBLevelInfo::Unlocked);
    store().flush();
    return true;
}

void QBPlayerInfo::saveGame(int pack, int index, QBLevelInfo::LevelStatus status, int score) {
    QBLevelsHelper* levels = QBLevelsHelper::instance();
    if (!levels->isValidPosition(pack, index)) {
        return;
    }
    const std::string key = QBLevelsHelper::getLevelName(pack, index);
    // The comparison is with the stored status, so winning a ThreeStars level again with OneStar
    // leaves it alone. The score below is judged separately: a win with fewer stars can still set
    // a new best.
    if (QBLevelInfo::isValidStatus(status) && status > levelStatus(key)) {
        // Reached only when the status rises, so repeating a three-star win does not count the
        // level twice. The counter changes in memory and is stored by saveAchievements() below.
        if (status == QBLevelInfo::ThreeStars) {
            setStatistic(ThreeStarLevels, statistic(ThreeStarLevels) + 1);
        }
        store().setInteger(key, status);
    }
    if (score > levelMaxScore(key)) {
        store().setInteger(key + kMaxScoreSuffix, score);
    }
    if (auto next = levels->nextLevel(pack, index)) {
        const std::string nextKey = QBLevelsHelper::getLevelName(next->first, next->second);
        // Only a Locked level is touched. Without this test, replaying a level would put Unlocked
        // over the stars already won in the next one.
        if (levelStatus(nextKey) == QBLevelInfo::Locked) {
            store().setInteger(nextKey, QBLevelInfo::Unlocked);
        }
    }
    saveAchievements();  // flushes
}

int QBPlayerInfo::getScoreTotal() const {
    // Each score may be as high as 1,000,000,000, so three levels at the cap already pass the int
    // limit. The sum is kept in 64 bits and cut to INT_MAX at the end.
    long long total = 0;
    for (const auto& pack : QBLevelsHelper::instance()->packs()) {
        for (const QBLevelInfo* level : pack) {
            total += levelMaxScore(level->name());
        }
    }
    return static_cast<int>(std::min<long long>(total, INT_MAX));
}

// Survival opens as soon as the level at index 9 of pack 0 is no longer Locked; it need not have
// been won.
bool QBPlayerInfo::isSurvivalUnlocked() const {
    return levelStatus(QBLevelsHelper::getLevelName(0, 9)) != QBLevelInfo::Locked;
}

int QBPlayerInfo::packIndex() const {
    // The setter stores the number unchecked, so the range is tested here, against the packs the
    // catalogue has now.
    const int pack = store().getInteger(kLastPackKey, 0);
    return pack >= 0 && pack < QBLevelsHelper::instance()->packsCount() ? pack : 0;
}

void QBPlayerInfo::packIndex(int pack) {
    store().setInteger(kLastPackKey, pack);
    store().flush();
}

// ---- gold

void QBPlayerInfo::notifyGold() const {
    if (m_observer) {
        m_observer->playerGoldChanged(moneyTotal());
    }
}

// The level score counts what was earned: removeMoney() lowers the gold but leaves the score
// alone.
void QBPlayerInfo::addMoney(int amount) {
    m_money = saturatedAdd(m_money, amount);
    m_levelScore = saturatedAdd(m_levelScore, amount);
    notifyGold();
}

void QBPlayerInfo::removeMoney(int amount) {
    if (amount <= 0) {
        return;
    }
    // With 30 level gold and 100 in reserve, paying 20 leaves 10 and 100 and writes nothing to the
    // store. Paying 50 instead leaves 0 and 30 + 100 - 50 = 80, and the new reserve is saved at
    // once.
    if (m_money >= amount) {
        m_money -= amount;
    } else {
        // Whatever the level gold does not cover comes out of the reserve (persisted).
        const int reserve = m_money + m_reserveGold - amount;
        m_money = 0;
        storeReserveGold(reserve);
    }
    notifyGold();
    if (m_observer) {
        m_observer->playerGoldSpent();
    }
}

void QBPlayerInfo::reserveGold(int gold) {
    storeReserveGold(gold);
    notifyGold();
}

// Does not notify, so that callers can finish their other changes first and the observer then gets
// one call with the final total.
void QBPlayerInfo::storeReserveGold(int gold) {
    m_reserveGold = std::clamp(gold, 0, kMaxStored);
    store().setInteger(kReserveGoldKey, m_reserveGold);
    store().flush();
}

// ---- stocks

int QBPlayerInfo::stock(QBPlayerInfoObserver::Stock which) {
    const StockSpec& spec = stockSpec(which);
    // The flag decides, not the count: a player who used up the free stock holds 0 with the flag
    // set and gets nothing more. Count and flag are flushed together, as a grant without its flag
    // would be made again.
    if (!readFlag(spec.grantedKey)) {
        store().setInteger(spec.key, spec.freeGrant);
        store().setBool(spec.grantedKey, true);
        store().flush();
    }
    return readCount(spec.key);
}

// Clamped before it is both stored and announced, so the observer is given the same number a later
// stock() returns.
void QBPlayerInfo::setStock(QBPlayerInfoObserver::Stock which, int count) {
    count = std::clamp(count, 0, kMaxStored);
    store().setInteger(stockSpec(which).key, count);
    store().flush();
    if (m_observer) {
        m_observer->playerStockChanged(which, count);
    }
}

bool QBPlayerInfo::freeMeteorsGained() const {
    return readFlag(stockSpec(QBPlayerInfoObserver::Meteors).grantedKey);
}
bool QBPlayerInfo::freeMinesGained() const {
    return readFlag(stockSpec(QBPlayerInfoObserver::Mines).grantedKey);
}
bool QBPlayerInfo::freeHealthsGained() const {
    return readFlag(stockSpec(QBPlayerInfoObserver::Healths).grantedKey);
}

// ---- enemies met

void QBPlayerInfo::learnEnemy(int type) {
    if (!QBEnemyCatalog::isValidType(type)) {
        return;
    }
    // knownEnemies() loads the cache first, so the comparison is with the stored index and not
    // with the not-loaded marker, which any type would beat.
    if (type > knownEnemies()) {
        m_knownEnemyIndex = type;
        store().setInteger(kKnownEnemyKey, type);
    }
}

int QBPlayerInfo::knownEnemies() {
    // -1 is a real value, meaning no enemy met, so only numbers below it stand for an index not
    // yet loaded. Testing for less than 0 would read the store at each call until the first enemy
    // is met.
    if (m_knownEnemyIndex <= -2) {
        const int stored = store().getInteger(kKnownEnemyKey, -1);
        m_knownEnemyIndex = std::clamp(stored, -1, QBEnemyCatalog::kTypesCount - 1);
    }
    return m_knownEnemyIndex;
}

// ---- survival and statistics

int QBPlayerInfo::freeModeRecord() const {
    return readCount(kFreeModeRecordKey);
}

void QBPlayerInfo::freeModeRecord(int score) {
    store().setInteger(kFreeModeRecordKey, std::clamp(score, 0, kMaxStored));
    store().flush();
}

// A tie is not a record. As the stored record never reads below 0, a score of 0 is never accepted.
bool QBPlayerInfo::submitFreeModeScore(int score) {
    if (score <= freeModeRecord()) {
        return false;
    }
    freeModeRecord(score);
    return true;
}

const char* QBPlayerInfo::statisticKey(Statistic which) {
    return which >= 0 && which < StatisticsCount ? kStatisticKeys[which] : "";
}

int QBPlayerInfo::statistic(Statistic which) const {
    return which >= 0 && which < StatisticsCount ? m_statistics[which] : 0;
}

void QBPlayerInfo::setStatistic(Statistic which, int value) {
    if (which >= 0 && which < StatisticsCount) {
        m_statistics[which] = std::clamp(value, 0, kMaxStored);
    }
}

void QBPlayerInfo::countEnemyDestroyed(QBDamageType::Type type) {
    // Each count stops at kMaxStored (setStatistic clamps), so a rise never overflows.
    setStatistic(ShipsDestroyed, statistic(ShipsDestroyed) + 1);
    // Indexed by the damage type's number, so the order must follow QBDamageType. The first slot,
    // for None, holds StatisticsCount, which setStatistic() ignores.
    static const Statistic kByType[] = {StatisticsCount,        ShipsDestroyedByLaser,
                                        ShipsDestroyedByPlasma, ShipsDestroyedByRocket,
                                        ShipsDestroyedByMeteor, ShipsDestroyedByMines};
    // A type outside the table, or None, raises only the total, so the counts by weapon may add up
    // to less than ShipsDestroyed.
    if (type > QBDamageType::None && type <= QBDamageType::Mine) {
        const Statistic which = kByType[type];
        setStatistic(which, statistic(which) + 1);
    }
}

void QBPlayerInfo::achievementFreeModeSurvive(int minutes) {
    if (minutes > statistic(FreeModeSurviveMinutes)) {
        setStatistic(FreeModeSurviveMinutes, minutes);
    }
}

void QBPlayerInfo::loadAchievements() {
    for (int i = 0; i < StatisticsCount; ++i) {
        m_statistics[i] = readCount(kStatisticKeys[i]);
    }
}

// Replaces the stored counts instead of adding to them; memory holds the full totals since
// loadAchievements().
void QBPlayerInfo::saveAchievements() {
    for (int i = 0; i < StatisticsCount; ++i) {
        store().setInteger(kStatisticKeys[i], m_statistics[i]);
    }
    store().flush();
}
