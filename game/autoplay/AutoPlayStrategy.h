#pragma once
// The autoplayer's way of fighting a battle, decided from what it sees (AutoPlayView) one move
// at a time: what to build on which slot, what to upgrade, when to buy a slot, when the base is
// in enough danger to spend a meteor strike or mines, when to start the next wave and at which
// speed to play it. This is the spending policy; the firepower model (AutoPlayFirepower),
// what was learnt about the level (AutoPlayKnowledge), the stocks' policy (AutoPlayStockPolicy)
// and the taps that carry a move out (AutoPlayTaps) are classes of their own.
//
// Stocks are earned by first wins and spent by the budget the player (AutoPlayer) gives a
// play: in an emergency, the mines when the base is low, and either for a ship that would bring
// the base down on its own (mines as it comes; meteors once it is past the turret row, and only
// for a ship that would take even a whole base), none while more such ships are on the field
// than the budget covers. A play pressing with its stocks also lays mines for every crowd of
// ships and strikes with meteors at the bigger ones. The repair, which restores the whole
// base, goes to any play whose base falls with nearly all of the level's ships destroyed,
// unless a ship on the field would take even a whole base; a pressing play spends it whenever
// its base falls (AutoPlayStockPolicy).
//
// With every turret at its cap and nothing left to buy, a turret may be sold (Sell, then the
// native dialog's Yes) and its slot rebuilt as a type that reaches more firepower by the caps
// found so far; one sale at a time, and only while no ship is on the field.
//
// A replay starts out knowing the ships its level's last play met, so its first buys already
// count their resistances, and the caps it found. A play may follow a build order (the coach's,
// AutoPlayCoach) before it chooses by itself.
//
// Spending goes to the option that adds the most firepower for its gold among those the player
// can afford now, unless one it cannot afford yet is worth far more per gold: then the gold is
// kept for it while the base is untouched (see kSaveBelowShare); firepower is the turret
// catalogue's damage over a whole salvo and reload (the pause between cannons included),
// weighted by the share of it that hits (see
// kHomingShotAccuracy) and by how much of it the ships met so far in the level let through (the
// resistances the enemy cards show). A new turret is of the type that will fire most from its
// slot once at the expected cap: slots are few, and a laser, cheapest at first, is the weakest
// at its third level. An upgrade is worth what the way to the expected cap is worth: a weak step (a
// laser's third level) that leads to a strong one counts as the way does. Range is left out: every
// ship that reaches the base crosses every strip, and in a busy wave a turret fires all the time it
// has a target. New turrets go on the rightmost slot, which leaves the slots on the base's side
// free for the turret moves of AutoPlayPositioning. Nothing is bought before the turrets a level
// starts with have risen (they can be upgraded only then), and no turret is upgraded while that
// would cost a ship that brings the base down more fire than it gives back.

#include <map>
#include <optional>
#include <set>

#include "game/autoplay/AutoPlayBuildOrder.h"
#include "game/autoplay/AutoPlayFirepower.h"
#include "game/autoplay/AutoPlayKnowledge.h"
#include "game/autoplay/AutoPlayMove.h"
#include "game/autoplay/AutoPlayPositioning.h"
#include "game/autoplay/AutoPlayStockPolicy.h"
#include "game/autoplay/AutoPlayStyle.h"
#include "game/autoplay/AutoPlayView.h"

class AutoPlayStrategy {
public:
    // A `speed` above 1 presses the speed button whenever a wave runs below it (beyond x2
    // the button cycles with the faster speeds set). `spendStocksFreely` strikes
    // with meteors and mines whenever they are in stock and ships are on the field, rather than
    // keeping them for emergencies (a soak run exercises them that way).
    explicit AutoPlayStrategy(int speed, bool spendStocksFreely = false);

    using StockUse = AutoPlayStockPolicy::StockUse;
    // Forgets what the last level taught (which turret types it allows, which turrets were
    // found at their cap); `stocks` is how this play may spend the stocks; `order` is the build
    // order the play follows before it chooses its buys by itself (AutoPlayBuildOrder).
    void startLevel(StockUse stocks, AutoPlayBuildOrder order = {}, AutoPlayStyle style = {});
    bool spendsStocks() const { return m_stocks.spendsStocks(); }
    // Turrets this play has sold and rebuilt as another type.
    int turretsSold() const { return m_sold; }
    const AutoPlayStyle& style() const { return m_style; }
    // What this play has spent its gold on so far, in order.
    const AutoPlayBuildOrder& taken() const { return m_taken; }
    // The slots a turret has stood on in this play.
    const std::set<int>& turretSlots() const { return m_knowledge.turretSlots(); }
    // The share of its hit points the ship nearest the base had at the last look: when the base
    // has just fallen, how nearly the ship that brought it down was destroyed.
    float frontShipHealth() const { return m_knowledge.frontShipHealth(); }
    // The turret types the level allows, as far as the shop has shown them (all before).
    std::set<int> allowedTypes() const { return m_knowledge.allowedTypes(); }
    // Meteor strikes and minefields this play has spent so far.
    int fieldStocksSpent(const AutoPlayView::Level& level) const {
        return m_stocks.fieldStocksSpent(level);
    }
    // Whether a repair in stock is spent on the base that just fell (from the defeat window):
    // when the play presses with its stocks, else only when it has nearly won (kRepairFrom).
    bool repairs(const AutoPlayView::Level& level) const { return m_stocks.repairs(level); }

    // Reads a new-turret notice: the type and the level it may now reach.
    void noteNotice(const AutoPlayView& view) { m_knowledge.noteNotice(view); }

    // The next move in a battle: `view` has a level, and the window open (if any) is one the
    // battle's own interface opened (shop, turret info, slot purchase, move, pause).
    AutoPlayMove next(const AutoPlayView& view);

    // Firepower of a turret type at a level against ships that do not resist it, in damage a
    // battle second (the same at every speed), a homing turret's counted at `homingAccuracy`.
    static float firepower(int type, int level,
                           float homingAccuracy = AutoPlayStyle{}.homingAccuracy);
    // The share of a turret type's damage that the ships met in this level take, over their
    // hit points together (all of them alike before the first is seen).
    float effectiveness(int turretType) const;

private:
    enum class Plan { None, Build, Upgrade, BuySlot, Sell, Move };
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
    AutoPlayMove inDialog(const AutoPlayView::Dialog& dialog);
    // With every turret at its cap and nothing left to buy: the capped turret whose gold, with
    // the gold in hand, builds the most firepower more as another type.
    std::optional<Sale> saleOption(const AutoPlayView::Level& level) const;
    // Whether upgrading the turret now would cost a ship whose hit would bring the base down more
    // fire, while the turret sinks and rises, than the better turret gives back before the ship
    // has flown through its strip.
    bool upgradeCostsFire(const AutoPlayView::Level& level, const AutoPlayView::Turret& t) const;
    // The firepower model at this play's speed, against the ships met so far.
    AutoPlayFirepower model() const {
        return AutoPlayFirepower(m_style.homingAccuracy, m_knowledge.shipTypes());
    }
    // The next step of the build order: what to do now, or nothing, with `waiting` set while
    // the step's gold is still being gathered (nothing else is bought meanwhile) and clear once
    // the order has run out.
    std::optional<Option> orderedOption(const AutoPlayView::Level& level, bool& waiting);
    // The option worth the most per gold among those `gold` pays for; with `now` clear, also
    // the upgrades held back while a fatal ship is near (whether anything is left to buy).
    std::optional<Option> bestOption(const AutoPlayView::Level& level, int gold,
                                     bool now = true) const;
    // What to spend on now, or nothing while gold is kept for a better buy.
    std::optional<Option> chooseOption(const AutoPlayView::Level& level) const;
    // The allowed type `gold` pays for that fires most at its expected cap, or 0.
    int bestBuildType(int gold) const;
    // The rightmost slot in `state`, or -1.
    static int rightmostSlot(const AutoPlayView::Level& level, int state);
    AutoPlayMove startMove(const AutoPlayView::Level& level, const AutoPlayPositioning::Move& move);

    int m_speed;
    AutoPlayStyle m_style;
    AutoPlayStockPolicy m_stocks;
    Plan m_plan = Plan::None;
    int m_planSlot = -1;
    int m_moveTo = -1;              // the slot a Move plan takes its turret to
    std::optional<Sale> m_rebuild;  // a sold slot waiting for its new turret
    int m_saleType = 0;             // what the turret being sold makes way for
    int m_sold = 0;
    AutoPlayBuildOrder m_order;
    size_t m_orderNext = 0;  // the next step of m_order
    int m_orderType = 0;     // the turret type the ordered build now in the shop is for
    AutoPlayBuildOrder m_taken;
    std::set<int> m_refusedSlots;  // slots whose tap opened nothing
    AutoPlayKnowledge m_knowledge;
};
