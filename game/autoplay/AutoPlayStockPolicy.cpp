#include "game/autoplay/AutoPlayStockPolicy.h"

#include "game/autoplay/AutoPlayCaptions.h"
#include "game/autoplay/AutoPlayTaps.h"
#include "game/catalog/QBEnemyCatalog.h"

namespace {

using namespace autoplay;
using Level = AutoPlayView::Level;

// When the base is this low, with ships still coming at it, mines are laid. The repair waits
// for the defeat window: spent there it restores the whole base. The meteor strike is kept for
// a lone ship that would bring even a whole base down by itself.
constexpr float kMinesBelow = 0.4f;
constexpr int kMinesMinShips = 2;
// A play pressing with its stocks lays mines for this many ships on the field, and strikes with
// meteors for this many.
constexpr int kPressingShips = 3;
constexpr int kPressingMeteorShips = 6;
// A repair goes to a play that has destroyed this share of the level's ships when its
// base falls, first play or replay: the few ships left rarely bring the base down again, while
// a repair spent early in a level often only delays the defeat.
constexpr float kRepairFrom = 0.92f;

int fieldStocks(const Level& level) {
    return level.meteors + level.mines;
}

}  // namespace

void AutoPlayStockPolicy::startLevel(StockUse stocks) {
    m_stocks = stocks;
    m_fieldStocksAtStart.reset();
}

void AutoPlayStockPolicy::noteField(const AutoPlayView::Level& level) {
    if (!m_fieldStocksAtStart) {
        m_fieldStocksAtStart = fieldStocks(level);
    }
}

int AutoPlayStockPolicy::fatalShips(const AutoPlayView::Level& level, float x, float health) {
    int fatal = 0;
    for (const AutoPlayView::Enemy& e : level.enemies) {
        const QBEnemyRecord* ship = QBEnemyCatalog::record(e.type);
        if (!e.destroyed && ship && ship->baseDamage >= health && e.position.x < x) {
            ++fatal;
        }
    }
    return fatal;
}

int AutoPlayStockPolicy::fieldStocksSpent(const AutoPlayView::Level& level) const {
    return m_fieldStocksAtStart ? *m_fieldStocksAtStart - fieldStocks(level) : 0;
}

bool AutoPlayStockPolicy::repairs(const AutoPlayView::Level& level) const {
    if (level.healths <= 0) {
        return false;
    }
    // A play pressing with its stocks spends the repairs too: each takes one more hit, even
    // from a ship that would take a whole base.
    if (m_stocks.pressing) {
        return true;
    }
    // A ship on the field that takes even a whole base in one hit would waste it.
    if (fatalShips(level, kAnywhere, level.baseMaxHealth) > 0) {
        return false;
    }
    return static_cast<float>(level.killed) >= kRepairFrom * static_cast<float>(level.enemiesTotal);
}

std::optional<AutoPlayMove> AutoPlayStockPolicy::emergency(const AutoPlayView& view,
                                                           const AutoPlayView::Level& level) const {
    const int ships = level.enemiesAlive();
    if (ships == 0 || !spendsStocks()) {
        return std::nullopt;
    }
    // No more than the play's budget: stocks are earned one level at a time, and a level that
    // is lost again and again gets more of them each play. A soak strikes whenever it can.
    const int left = m_stocks.budget - fieldStocksSpent(level);
    if (!m_spendFreely && left <= 0) {
        return std::nullopt;
    }
    const float health = level.healthFraction();
    // Two or more ships that each bring the base down alone: a budget of one stock will not
    // stop them all, so it is kept for a later level.
    const int fatal = fatalShips(level, kAnywhere, level.baseHealth);
    if (fatal > 1 && left < fatal && !m_spendFreely) {
        return std::nullopt;
    }
    // Meteors fall all over the field at once: they are kept until such a ship is past the
    // turret row, with little fire left to cross, and for one that no repair would outlast: a
    // ship that only a damaged base cannot take is the mines' (pack-0 replays spent the one
    // strike on those and lost anyway, leaving none for the big ships later). Mines lie along the
    // turret row and wait there, so they go down as soon as such a ship comes, or when the base is
    // low.
    // A play pressing with its stocks lays mines for every crowd of ships, and strikes with
    // meteors at the bigger crowds.
    const bool pressing = m_spendFreely || m_stocks.pressing;
    const bool meteorsDue = m_spendFreely ||
                            fatalShips(level, level.leftmostSlotX(), level.baseMaxHealth) > 0 ||
                            (pressing && ships >= kPressingMeteorShips);
    if (level.meteors > 0 && meteorsDue && view.enabledControl(kMeteors)) {
        return AutoPlayTaps::press(view, kMeteors);
    }
    const bool minesDue = m_spendFreely || fatal > 0 ||
                          (health < kMinesBelow && ships >= kMinesMinShips) ||
                          (pressing && ships >= kPressingShips);
    if (level.mines > 0 && minesDue && view.enabledControl(kMines)) {
        return AutoPlayTaps::press(view, kMines);
    }
    return std::nullopt;
}
