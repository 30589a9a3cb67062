#pragma once
// When the autoplayer spends what it keeps between levels: the meteor strike and the mines in
// an emergency of the battle, the repair at the defeat window. Stocks last the whole campaign
// and are not refilled, so a play spends at most one field stock, none while two or more ships
// that would each bring the base down are on the field, and the repair only on a play that has
// nearly won. A soak run spends them whenever it can.

#include <optional>

#include "game/autoplay/AutoPlayMove.h"
#include "game/autoplay/AutoPlayView.h"

class AutoPlayStockPolicy {
public:
    // Further right than any ship can be.
    static constexpr float kAnywhere = 1e9f;

    explicit AutoPlayStockPolicy(bool spendFreely) : m_spendFreely(spendFreely) {}

    // A new play, which may spend the stocks or not.
    void startLevel(bool spendStocks);
    bool spendsStocks() const { return m_spendStocks; }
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
    bool m_spendStocks = true;
    bool m_spendFreely;
    std::optional<int> m_fieldStocksAtStart;  // meteor strikes and mines the play began with
};
