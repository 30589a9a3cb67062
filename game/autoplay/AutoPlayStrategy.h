#pragma once
// The autoplayer's way of fighting a battle, decided from what it sees (AutoPlayView) one move
// at a time: what to build on which slot, what to upgrade, when to buy a slot, when the base is
// in enough danger to spend a meteor strike or mines, when to start the next wave and whether to
// play it at double speed.
//
// Stocks last the whole campaign and are not refilled, so the player (AutoPlayer) lets a level's
// first play spend no meteor strike or mines: only a level that has already beaten it once, and
// survival, which is played once, get them: the mines when the base is low, and either for a
// ship that would bring the base down on its own (mines as it comes; meteors once it is past
// the turret row, and only for a ship that would take even a whole base); at most one of them a
// play, and none while two or more such ships are on the field. The repair, which restores the
// whole base, goes to the first play whose base falls with nearly all of the level's ships
// destroyed, unless a ship on the field would take even a whole base in one hit.
//
// With every turret at its cap and nothing left to buy, a turret may be sold (Sell, then the
// native dialog's Yes) and its slot rebuilt as a type that reaches more firepower by the caps
// found so far; one sale at a time.
//
// A replay starts out knowing the ships its level's last play met, so its first buys already
// count their resistances, and the caps it found.
//
// Spending goes to the option that adds the most firepower for its gold among those the player
// can afford now, unless one it cannot afford yet is worth far more per gold: then the gold is
// kept for it while the base is untouched (see kSaveBelowShare); firepower is the turret
// catalogue's damage rate, weighted by the share of it that hits (see kHomingShotAccuracy) and by
// how much of it the ships met so far in the level let through (the resistances the enemy cards
// show). Range is left out: every ship that reaches the base crosses every strip, and in a busy
// wave a turret fires all the time it has a target. New turrets go on the rightmost slot: ships
// come in from the right, so a turret there meets them first.

#include <map>
#include <optional>
#include <set>

#include "game/autoplay/AutoPlayMove.h"
#include "game/autoplay/AutoPlayView.h"

class AutoPlayStrategy {
public:
    // `speed` 2 presses x2 whenever a wave runs at normal speed. `spendStocksFreely` strikes
    // with meteors and mines whenever they are in stock and ships are on the field, rather than
    // keeping them for emergencies (a soak run exercises them that way).
    explicit AutoPlayStrategy(int speed, bool spendStocksFreely = false);

    // Forgets what the last level taught (which turret types it allows, which turrets were
    // found at their cap); `spendStocks` says whether this play may spend the meteor strike
    // and the mines.
    void startLevel(bool spendStocks);
    bool spendsStocks() const { return m_spendStocks; }
    // Turrets this play has sold and rebuilt as another type.
    int turretsSold() const { return m_sold; }
    // Whether a repair in stock is spent on the base that just fell (from the defeat window):
    // only when the play has nearly won, whichever play it is (see kRepairFrom).
    bool repairs(const AutoPlayView::Level& level) const;

    // The next move in a battle: `view` has a level, and the window open (if any) is one the
    // battle's own interface opened (shop, turret info, slot purchase, move, pause).
    AutoPlayMove next(const AutoPlayView& view);

    // Firepower of a turret type at a level against ships that do not resist it.
    static float firepower(int type, int level);
    // The share of a turret type's damage that the ships met in this level take, over their
    // hit points together (all of them alike before the first is seen).
    float effectiveness(int turretType) const;

private:
    enum class Plan { None, Build, Upgrade, BuySlot, Sell };
    struct Option {
        Plan plan = Plan::None;
        int slot = -1;
        float worth = 0.f;  // firepower added per gold
        int price = 0;      // gold needed now
    };

    // A sale to rebuild as a better type: which slot, and what goes on it.
    struct Sale {
        int slot = -1;
        int type = 0;
    };

    AutoPlayMove inWindow(const AutoPlayView& view, const AutoPlayView::Level& level);
    AutoPlayMove inShop(const AutoPlayView& view, const AutoPlayView::Level& level);
    std::optional<AutoPlayMove> emergency(const AutoPlayView& view,
                                          const AutoPlayView::Level& level) const;
    AutoPlayMove inDialog(const AutoPlayView::Dialog& dialog);
    // With every turret at its cap and nothing left to buy: the capped turret whose gold, with
    // the gold in hand, builds the most firepower more as another type.
    std::optional<Sale> saleOption(const AutoPlayView::Level& level) const;
    // The level a turret of `type` is expected to reach here: its cap once found, else the
    // highest cap found for any type, else the top level.
    int expectedCap(int type) const;
    void noteShips(const AutoPlayView::Level& level);
    // How many ships whose hit alone would bring a base of `health` down are left of `x`.
    static int fatalShips(const AutoPlayView::Level& level, float x, float health);
    // Where the turret row ends on the base's side.
    static float leftmostSlotX(const AutoPlayView::Level& level);
    float worth(int type, int level) const { return firepower(type, level) * effectiveness(type); }
    // The option worth the most per gold among those `gold` pays for.
    std::optional<Option> bestOption(const AutoPlayView::Level& level, int gold) const;
    // What to spend on now, or nothing while gold is kept for a better buy.
    std::optional<Option> chooseOption(const AutoPlayView::Level& level) const;
    // The allowed type that is the best buy for `gold`, or 0.
    int bestBuildType(int gold) const;
    bool typeAllowed(int type) const;
    // The rightmost slot in `state`, or -1.
    static int rightmostSlot(const AutoPlayView::Level& level, int state);
    static AutoPlayMove press(const AutoPlayView& view, const char* caption);
    AutoPlayMove tapTurret(const AutoPlayView::Turret& turret);

    int m_speed;
    bool m_spendStocks = true;
    bool m_spendStocksFreely;
    Plan m_plan = Plan::None;
    int m_planSlot = -1;
    std::optional<std::set<int>> m_allowedTypes;  // learned from the shop
    std::map<int, int> m_cappedAt;                // slot -> turret level found capped
    std::map<int, int> m_typeCaps;                // turret type -> its level found capped
    std::pair<int, int> m_capsLevel{-1, -1};      // the level m_typeCaps is about
    std::optional<Sale> m_rebuild;                // a sold slot waiting for its new turret
    int m_saleType = 0;                           // what the turret being sold makes way for
    int m_sold = 0;
    std::set<int> m_refusedSlots;              // slots whose tap opened nothing
    std::set<int> m_shipsSeen;                 // tags of the ships met in this level
    std::map<int, int> m_shipTypes;            // ship type -> how many were met
    std::pair<int, int> m_shipsLevel{-1, -1};  // the level m_shipTypes is about
    std::map<int, int> m_lastShipTypes;        // what the last play met
    std::pair<int, int> m_lastLevel{-1, -1};   // and in which level
    std::optional<int> m_fieldStocksAtStart;   // meteor strikes and mines the play began with
};
