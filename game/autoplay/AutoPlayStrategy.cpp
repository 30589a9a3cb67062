#include "game/autoplay/AutoPlayStrategy.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "game/autoplay/AutoPlayCaptions.h"
#include "game/autoplay/AutoPlayPositioning.h"
#include "game/autoplay/AutoPlayStockPolicy.h"
#include "game/autoplay/AutoPlayTaps.h"
#include "game/catalog/QBEnemyCatalog.h"
#include "game/catalog/QBTurretsDB.h"

namespace {

using namespace autoplay;
using Level = AutoPlayView::Level;

constexpr int kTopTurretLevel = AutoPlayFirepower::kTopTurretLevel;
// More gold than any level holds: what the best buy would be with no limit.
constexpr int kUnboundedGold = 1 << 20;
// Game seconds an upgrade keeps a turret from firing: sinking, the bar, rising.
constexpr float kUpgradeSeconds = 2.8f;

constexpr const char* kPricedButton = "QBIconButtonWithPrice";
constexpr const char* kSell = "Sell";
constexpr const char* kMove = "Move";

// A capped turret is sold and rebuilt as another type only for at least this much more
// firepower than it has: the rebuilt turret fires nothing while it rises.
constexpr float kSaleGainShare = 0.25f;

bool selectable(const AutoPlayView::Turret& t) {
    return t.selectable();
}

// The shop's item of a turret type, or null.
const ShopItem* shopItem(int type) {
    for (const ShopItem& item : kShopItems) {
        if (item.type == type) {
            return &item;
        }
    }
    return nullptr;
}

int buildPrice(int type) {
    return QBTurretsDB::instance()->buildPrice(type);
}

}  // namespace

AutoPlayStrategy::AutoPlayStrategy(int speed, bool spendStocksFreely)
    : m_speed(speed), m_stocks(spendStocksFreely) {}

void AutoPlayStrategy::startLevel(StockUse stocks, AutoPlayBuildOrder order, AutoPlayStyle style) {
    m_style = style;
    m_stocks.startLevel(stocks);
    m_order = std::move(order);
    m_orderNext = 0;
    m_orderType = 0;
    m_taken.clear();
    m_plan = Plan::None;
    m_planSlot = -1;
    m_rebuild.reset();
    m_sold = 0;
    m_refusedSlots.clear();
    m_knowledge.startLevel();
}

std::optional<AutoPlayStrategy::Option> AutoPlayStrategy::orderedOption(const Level& level,
                                                                        bool& waiting) {
    waiting = false;
    const QBTurretsDB* db = QBTurretsDB::instance();
    for (; m_orderNext < m_order.size(); ++m_orderNext) {
        const AutoPlayBuildStep& step = m_order[m_orderNext];
        if (step.kind == AutoPlayBuildStep::Kind::Upgrade) {
            const AutoPlayView::Turret* t = level.turretOn(step.slot);
            if (!t || t->level >= kTopTurretLevel || m_refusedSlots.count(step.slot) ||
                m_knowledge.atCap(*t)) {
                continue;  // nothing (more) to upgrade there
            }
            const int price = db->upgradePrice(t->type, t->level);
            waiting = !selectable(*t) || level.gold < price;
            if (waiting) {
                return std::nullopt;
            }
            ++m_orderNext;
            return Option{Plan::Upgrade, step.slot, 0.f, price};
        }
        const auto slot = std::find_if(level.slots.begin(), level.slots.end(),
                                       [&](const auto& s) { return s.tag == step.slot; });
        if (slot == level.slots.end() || (slot->state != SlotFree && slot->state != SlotForSale) ||
            !m_knowledge.typeAllowed(step.type) || m_refusedSlots.count(step.slot)) {
            continue;  // the slot is taken, or the type cannot be built here
        }
        const bool forSale = slot->state == SlotForSale;
        const int price = buildPrice(step.type) + (forSale ? level.slotPrice : 0);
        waiting = level.gold < price;
        if (waiting) {
            return std::nullopt;
        }
        ++m_orderNext;
        m_orderType = step.type;
        return Option{forSale ? Plan::BuySlot : Plan::Build, step.slot, 0.f, price};
    }
    return std::nullopt;
}

int AutoPlayStrategy::bestBuildType(int gold) const {
    int best = 0;
    float bestWorth = 0.f;
    for (const ShopItem& item : kShopItems) {  // cheapest first
        const int price = buildPrice(item.type);
        if (!m_knowledge.typeAllowed(item.type) || price > gold || price <= 0) {
            continue;
        }
        // A slot holds one turret: the type chosen is the one that will fire most from it at
        // the level it is expected to reach, the cheaper of equals.
        const float fire =
            model().worth(item.type, std::max(1, m_knowledge.lookaheadCap(item.type)));
        if (fire > bestWorth) {
            best = item.type;
            bestWorth = fire;
        }
    }
    return best;
}

int AutoPlayStrategy::rightmostSlot(const Level& level, int state) {
    int best = -1;
    float bestX = 0.f;
    for (const AutoPlayView::Slot& s : level.slots) {
        if (s.state == state && (best < 0 || s.position.x > bestX)) {
            best = s.tag;
            bestX = s.position.x;
        }
    }
    return best;
}

std::optional<AutoPlayStrategy::Option> AutoPlayStrategy::bestOption(const Level& level, int gold,
                                                                     bool now) const {
    std::optional<Option> best;
    const auto consider = [&best](Option option) {
        if (!best || option.worth > best->worth) {
            best = option;
        }
    };
    const int freeSlot = rightmostSlot(level, SlotFree);
    if (freeSlot >= 0 && !m_refusedSlots.count(freeSlot)) {
        if (const int type = bestBuildType(gold)) {
            consider({Plan::Build, freeSlot,
                      model().buildValue(type, 0, m_knowledge.lookaheadCap(type)),
                      buildPrice(type)});
        }
    }
    const int saleSlot = rightmostSlot(level, SlotForSale);
    if (freeSlot < 0 && saleSlot >= 0 && !m_refusedSlots.count(saleSlot)) {
        if (const int type = bestBuildType(gold - level.slotPrice)) {
            const int cost = buildPrice(type) + level.slotPrice;
            consider({Plan::BuySlot, saleSlot,
                      model().buildValue(type, level.slotPrice, m_knowledge.lookaheadCap(type)),
                      cost});
        }
    }
    for (const AutoPlayView::Turret& t : level.turrets) {
        if (t.slot < 0 || t.level >= kTopTurretLevel || !selectable(t) ||
            m_refusedSlots.count(t.slot)) {
            continue;
        }
        if (m_knowledge.atCap(t)) {
            continue;
        }
        const int price = QBTurretsDB::instance()->upgradePrice(t.type, t.level);
        if (price <= 0 || price > gold) {
            continue;
        }
        if (now && upgradeCostsFire(level, t)) {
            continue;
        }
        consider({Plan::Upgrade, t.slot,
                  model().upgradeValue(t.type, t.level, m_knowledge.lookaheadCap(t.type)), price});
    }
    return best;
}

std::optional<AutoPlayStrategy::Option> AutoPlayStrategy::chooseOption(const Level& level) const {
    if (m_rebuild && !m_refusedSlots.count(m_rebuild->slot)) {
        // The slot just sold is rebuilt first: the sale counted on it.
        const int price = buildPrice(m_rebuild->type);
        const auto slot = std::find_if(level.slots.begin(), level.slots.end(),
                                       [&](const auto& s) { return s.tag == m_rebuild->slot; });
        if (level.gold < price || slot == level.slots.end() || slot->state != SlotFree) {
            return std::nullopt;
        }
        return Option{Plan::Build, m_rebuild->slot, 0.f, price};
    }
    const std::optional<Option> now = bestOption(level, level.gold);
    const std::optional<Option> later = bestOption(level, kUnboundedGold);
    if (!later || later->price <= level.gold) {
        return now;
    }
    // Gold is kept for a much better buy, unless ships are already wearing the base down.
    const bool underFire = level.healthFraction() < 1.f;
    if (now && (underFire || now->worth >= m_style.saveBelowShare * later->worth)) {
        return now;
    }
    return std::nullopt;
}

std::optional<AutoPlayStrategy::Sale> AutoPlayStrategy::saleOption(const Level& level) const {
    // One sale at a time: the next waits until the last one's turret has risen and grown.
    const bool settled = std::all_of(level.turrets.begin(), level.turrets.end(), selectable);
    // And never while a ship that would take even a whole base is on the field: the sold turret
    // leaves a gap while the new one rises.
    if (m_rebuild || !settled ||
        AutoPlayStockPolicy::fatalShips(level, AutoPlayStockPolicy::kAnywhere,
                                        level.baseMaxHealth) > 0 ||
        bestOption(level, kUnboundedGold, false)) {
        return std::nullopt;
    }
    const QBTurretsDB* db = QBTurretsDB::instance();
    std::optional<Sale> best;
    float bestGain = 0.f;
    for (const AutoPlayView::Turret& t : level.turrets) {
        if (t.slot < 0 || !selectable(t) || m_refusedSlots.count(t.slot)) {
            continue;
        }
        const float now = model().worth(t.type, t.level);
        const int budget = level.gold + db->sellValue(t.type, t.level);
        for (const ShopItem& item : kShopItems) {
            if (item.type == t.type || !m_knowledge.typeAllowed(item.type)) {
                continue;
            }
            int reach = 0;
            for (int l = 1; l <= m_knowledge.expectedCap(item.type); ++l) {
                if (db->totalCost(item.type, l) <= budget) {
                    reach = l;
                }
            }
            if (reach == 0) {
                continue;
            }
            const float gain = model().worth(item.type, reach) - now;
            if (gain >= kSaleGainShare * now && gain > bestGain) {
                best = Sale{t.slot, item.type};
                bestGain = gain;
            }
        }
    }
    return best;
}

bool AutoPlayStrategy::upgradeCostsFire(const Level& level, const AutoPlayView::Turret& t) const {
    const float half = AutoPlayPositioning::halfStrip(level, t);
    const float baseX = AutoPlayPositioning::baseReachX(level);
    const float before = model().worth(t.type, t.level);
    const float after = model().worth(t.type, t.level + 1);
    for (const AutoPlayView::Enemy& e : level.enemies) {
        const QBEnemyRecord* ship = QBEnemyCatalog::record(e.type);
        const float speed = ship ? ship->speed * level.speedUnit : 0.f;
        if (e.destroyed || !ship || ship->baseDamage < level.baseHealth || speed <= 0.f) {
            continue;
        }
        // Seconds the ship has left in the strip, and how many of them the upgrade would take.
        const float left =
            AutoPlayPositioning::pathInStrip(e.position.x, baseX, t.position.x, half) / speed;
        const float lost =
            AutoPlayPositioning::pathInStrip(e.position.x, e.position.x - speed * kUpgradeSeconds,
                                             t.position.x, half) /
            speed;
        if (after * (left - lost) < before * left) {
            return true;
        }
    }
    return false;
}

AutoPlayMove AutoPlayStrategy::inShop(const AutoPlayView& view, const Level& level) {
    std::set<int> allowed;
    for (const AutoPlayView::Control& c : view.controls) {
        for (const ShopItem& item : kShopItems) {
            if (c.caption == item.caption && c.kind == kPricedButton) {
                allowed.insert(item.type);
            }
        }
    }
    m_knowledge.noteShop(allowed);
    const bool buying = m_plan == Plan::Build || m_plan == Plan::BuySlot;
    m_plan = Plan::None;
    int type = 0;
    if (buying) {
        const ShopItem* ordered = shopItem(m_orderType);
        type = ordered && view.enabledControl(ordered->caption) ? m_orderType
                                                                : bestBuildType(level.gold);
    }
    m_orderType = 0;
    if (buying && m_rebuild && m_rebuild->slot == m_planSlot) {
        // The sale went through: its slot is free again and takes the new type.
        type = m_rebuild->type;
        m_rebuild.reset();
        ++m_sold;
    }
    for (const ShopItem& item : kShopItems) {
        if (item.type == type && view.enabledControl(item.caption)) {
            if (buying) {
                m_taken.push_back(AutoPlayBuildStep::build(m_planSlot, type));
            }
            return AutoPlayTaps::press(view, item.caption);
        }
    }
    return AutoPlayTaps::press(view, kClose);
}

AutoPlayMove AutoPlayStrategy::inWindow(const AutoPlayView& view, const Level& level) {
    switch (view.windowTag) {
        case ShopWindow:
            return inShop(view, level);
        case TurretInfoWindow: {
            const AutoPlayView::Turret* turret = level.turretOn(m_planSlot);
            if (m_plan == Plan::Sell && turret && view.enabledControl(kSell)) {
                // The plan stays: the sale asks first, through a native dialog.
                return AutoPlayTaps::press(view, kSell);
            }
            if (m_plan == Plan::Move && turret && view.enabledControl(kMove)) {
                // The plan stays: the destination is picked in the move window.
                return AutoPlayTaps::press(view, kMove);
            }
            const bool upgrading = m_plan == Plan::Upgrade && turret;
            m_plan = Plan::None;
            if (upgrading) {
                const int price =
                    QBTurretsDB::instance()->upgradePrice(turret->type, turret->level);
                if (view.enabledControl(kUpgrade) && level.gold >= price) {
                    m_taken.push_back(AutoPlayBuildStep::upgrade(m_planSlot));
                    return AutoPlayTaps::press(view, kUpgrade);
                }
                // Absent at the type's top level, disabled at the level's cap.
                m_knowledge.noteCapped(m_planSlot, turret->type, turret->level);
            }
            return AutoPlayTaps::press(view, kClose);
        }
        case TurretMoveWindow: {
            const bool moving = m_plan == Plan::Move;
            m_plan = Plan::None;
            const std::string target = "slot " + std::to_string(m_moveTo);
            if (moving && view.enabledControl(target)) {
                return AutoPlayTaps::press(view, target.c_str());
            }
            // An occupied slot has no touch area of its own: tapping its turret swaps the two.
            if (const AutoPlayView::Turret* other = level.turretOn(m_moveTo); moving && other) {
                return AutoPlayTaps::onTurret(*other);
            }
            return AutoPlayTaps::press(view, kClose);
        }
        case SlotPurchaseWindow:
            if (m_plan == Plan::BuySlot && level.gold >= level.slotPrice) {
                // The shop opens next, for the slot just bought.
                return AutoPlayTaps::press(view, kYes);
            }
            m_plan = Plan::None;
            return AutoPlayTaps::press(view, kNo);
        default:
            m_plan = Plan::None;
            return AutoPlayTaps::press(view, kClose);
    }
}

AutoPlayMove AutoPlayStrategy::inDialog(const AutoPlayView::Dialog& dialog) {
    // The only dialog the battle asks through is the sale's; any other is declined.
    const bool selling = m_plan == Plan::Sell;
    const int yes = dialog.button(kYes);
    if (selling && yes >= 0) {
        m_plan = Plan::None;
        m_rebuild = Sale{m_planSlot, m_saleType};
        return AutoPlayMove::answer(yes);
    }
    m_plan = Plan::None;
    const int no = dialog.button(kNo);
    return no >= 0 ? AutoPlayMove::answer(no) : AutoPlayMove::wait(AutoPlayTaps::kThinkFrames);
}

AutoPlayMove AutoPlayStrategy::startMove(const Level& level,
                                         const AutoPlayPositioning::Move& move) {
    m_plan = Plan::Move;
    m_planSlot = move.fromSlot;
    m_moveTo = move.toSlot;
    return AutoPlayTaps::onTurret(*level.turretOn(move.fromSlot));
}

AutoPlayMove AutoPlayStrategy::next(const AutoPlayView& view) {
    const Level& level = *view.level;
    if (view.dialog) {
        return inDialog(*view.dialog);
    }
    if (view.hasWindow()) {
        return inWindow(view, level);
    }
    if (m_plan != Plan::None) {
        // The last tap should have opened a window and did not: leave that slot alone.
        m_refusedSlots.insert(m_planSlot);
        m_plan = Plan::None;
    }
    if (level.paused) {
        return AutoPlayMove::wait(AutoPlayTaps::kThinkFrames);
    }
    m_knowledge.noteShips(level);
    m_stocks.noteField(level);
    if (auto move = m_stocks.emergency(view, level)) {
        return *move;
    }
    // Before the first wave nothing presses: the turrets a level starts with rise first, and
    // only then can they be upgraded, which is often the better buy.
    const bool risen = std::all_of(level.turrets.begin(), level.turrets.end(), selectable);
    if (level.wavesStarted == 0 && !risen) {
        return AutoPlayMove::wait(AutoPlayTaps::kThinkFrames);
    }
    if (const auto move = AutoPlayPositioning::duringWave(
            level, [this](int type, int lvl) { return model().worth(type, lvl); })) {
        return startMove(level, *move);
    }
    bool waiting = false;
    std::optional<Option> option;
    if (!m_rebuild) {
        option = orderedOption(level, waiting);
    }
    if (!option && !waiting) {
        option = chooseOption(level);
    }
    if (option) {
        m_plan = option->plan;
        m_planSlot = option->slot;
        if (option->plan == Plan::Upgrade) {
            return AutoPlayTaps::onTurret(*level.turretOn(option->slot));
        }
        for (const AutoPlayView::Slot& s : level.slots) {
            if (s.tag == option->slot) {
                return AutoPlayTaps::press(view, ("slot " + std::to_string(s.tag)).c_str());
            }
        }
        m_plan = Plan::None;
    } else if (const auto sale = saleOption(level)) {
        m_plan = Plan::Sell;
        m_planSlot = sale->slot;
        m_saleType = sale->type;
        return AutoPlayTaps::onTurret(*level.turretOn(sale->slot));
    }
    if (m_speed > 1 && level.gameSpeed < static_cast<float>(m_speed) &&
        view.enabledControl(kSpeed)) {
        return AutoPlayTaps::press(view, kSpeed);
    }
    // A turret still rising or being upgraded may open a better buy once it is done.
    const bool settled = std::all_of(level.turrets.begin(), level.turrets.end(), selectable);
    if (settled && view.enabledControl(kStartWave)) {
        if (const auto move = AutoPlayPositioning::beforeWave(level)) {
            return startMove(level, *move);
        }
        return AutoPlayTaps::press(view, kStartWave);
    }
    // A tick is the same battle time at every speed (a faster speed plays more of them a
    // displayed frame), so the player thinks as often in battle time at all of them and the
    // speeds compare the game, not its reflexes.
    return AutoPlayMove::wait(AutoPlayTaps::kThinkFrames);
}

float AutoPlayStrategy::firepower(int type, int level, float homingAccuracy) {
    return AutoPlayFirepower::firepower(type, level, homingAccuracy);
}

float AutoPlayStrategy::effectiveness(int turretType) const {
    return AutoPlayFirepower::effectiveness(turretType, m_knowledge.shipTypes());
}
