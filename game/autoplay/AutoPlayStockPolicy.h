#pragma once
// When the autoplayer spends what it keeps between levels: the meteor strike and the mines in
// an emergency of the battle, the repair at the defeat window. Stocks are earned one level at a
// time, so a play spends no more field stocks than its budget, none while more ships that would
// each bring the base down are on the field than the budget covers, and the repair only on a
// play that has nearly won, unless it presses with its stocks. A soak run spends them whenever
// it can.

#include <optional>

#include "game/autoplay/AutoPlayMove.h"
#include "game/autoplay/AutoPlayView.h"

class AutoPlayStockPolicy {
public:
    // Further right than any ship can be.
    static constexpr float kAnywhere = 1e9f;

    // How a play may spend meteor strikes and minefields: `budget` of them together at most
    // (0: none), in emergencies only, or `pressing`: whenever enough ships are on the field
    // (see kPressingShips), and the repairs whenever the base falls.
    struct StockUse {
        int budget = 0;
        bool pressing = false;
    };

    explicit AutoPlayStockPolicy(bool spendFreely) : m_spendFreely(spendFreely) {}

    // A new play, which may spend the stocks as `stocks` says.
    void startLevel(StockUse stocks);
    bool spendsStocks() const { return m_stocks.budget > 0; }
    // The first look at the field: the stocks the play begins with.
    void noteField(const AutoPlayView::Level& level);
    // Meteor strikes and minefields this play has spent so far.
    int fieldStocksSpent(const AutoPlayView::Level& level) const;
    // Whether a repair in stock is spent on the base that just fell (from the defeat window).
    bool repairs(const AutoPlayView::Level& level) const;
    // A press of the meteor strike or the mines now, or nothing.
    std::optional<AutoPlayMove> emergency(const AutoPlayView& view,
                                          const AutoPlayView::Level& level) const;

    // How many ships whose hit alone would bring a base of `health` down are left of `x`.
    static int fatalShips(const AutoPlayView::Level& level, float x, float health);

private:
    StockUse m_stocks{1, false};
    bool m_spendFreely;
    std::optional<int> m_fieldStocksAtStart;  // meteor strikes and mines the play began with
};
