#include "game/autoplay/AutoPlayStrategy.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "game/autoplay/AutoPlayCaptions.h"
#include "game/autoplay/AutoPlayPositioning.h"
#include "game/battle/QBTurretBattery.h"
#include "game/catalog/QBEnemyCatalog.h"
#include "game/catalog/QBTurretsDB.h"

namespace {

using namespace autoplay;
using Level = AutoPlayView::Level;

// Frames between two looks at the field while nothing needs doing: a tenth of a second, of
// battle time while a battle runs (half as many frames at x2), so the player reacts as fast at
// both speeds and the two compare the game, not its reflexes.
constexpr int kThinkFrames = 6;

int thinkFrames(const Level& level) {
    return level.gameSpeed > 1.f ? std::max(1, static_cast<int>(kThinkFrames / level.gameSpeed))
                                 : kThinkFrames;
}
// A turret is picked by a tap a little above its foot, inside the platform.
constexpr float kTurretTapLift = 6.f;
constexpr int kTopTurretLevel = 5;
// More gold than any level holds: what the best buy would be with no limit.
constexpr int kUnboundedGold = 1 << 20;
// The share of a straight shooter's rate that ends up in ships, as the campaign's plays show
// it: straight shots miss a moving ship now and then (homing rockets: AutoPlayStyle).
constexpr float kStraightShotAccuracy = 0.7f;
// Game seconds an upgrade keeps a turret from firing: sinking, the bar, rising.
constexpr float kUpgradeSeconds = 2.8f;

// When the base is this low, with ships still coming at it, mines are laid. The repair waits
// for the defeat window: spent there it restores the whole base. The meteor strike is kept for
// a lone ship that would bring even a whole base down by itself.
constexpr float kMinesBelow = 0.4f;
constexpr int kMinesMinShips = 2;
// A play pressing with its stocks lays mines for this many ships on the field, and strikes with
// meteors for this many.
constexpr int kPressingShips = 3;
constexpr int kPressingMeteorShips = 6;
// Further right than any ship can be.
constexpr float kAnywhere = 1e9f;
// A floor on the share of damage a ship takes, so a ship immune to a type cannot divide by 0.
constexpr float kLeastDamageShare = 0.05f;

// A repair goes to a play that has destroyed this share of the level's ships when its
// base falls, first play or replay: the few ships left rarely bring the base down again, while
// a repair spent early in a level often only delays the defeat.
constexpr float kRepairFrom = 0.92f;

int fieldStocks(const Level& level) {
    return level.meteors + level.mines;
}

// Shop captions by turret type (tag in the shop).
struct ShopItem {
    int type;
    const char* caption;
};
constexpr ShopItem kShopItems[] = {
    {TurretLaser, "Laser"}, {TurretPlasma, "Plasma"}, {TurretRocket, "Rocket"}};
constexpr const char* kPricedButton = "QBIconButtonWithPrice";
constexpr const char* kSell = "Sell";
constexpr const char* kMove = "Move";

// A capped turret is sold and rebuilt as another type only for at least this much more
// firepower than it has: the rebuilt turret fires nothing while it rises.
constexpr float kSaleGainShare = 0.25f;

const ShopItem* shopItem(int type) {
    for (const ShopItem& item : kShopItems) {
        if (item.type == type) {
            return &item;
        }
    }
    return nullptr;
}

bool selectable(const AutoPlayView::Turret& t) {
    return t.selectable();
}

int buildPrice(int type) {
    return QBTurretsDB::instance()->buildPrice(type);
}

}  // namespace

AutoPlayStrategy::AutoPlayStrategy(int speed, bool spendStocksFreely)
    : m_speed(speed), m_spendStocksFreely(spendStocksFreely) {}

void AutoPlayStrategy::startLevel(StockUse stocks, AutoPlayBuildOrder order, AutoPlayStyle style) {
    m_style = style;
    m_stocks = stocks;
    m_order = std::move(order);
    m_orderNext = 0;
    m_orderType = 0;
    m_taken.clear();
    m_turretSlots.clear();
    m_frontShipHealth = 0.f;
    m_fieldStocksAtStart.reset();
    m_plan = Plan::None;
    m_planSlot = -1;
    m_allowedTypes.reset();
    m_cappedAt.clear();
    m_rebuild.reset();
    m_sold = 0;
    m_refusedSlots.clear();
    m_shipsSeen.clear();
    m_lastShipTypes = m_shipTypes;
    m_lastLevel = m_shipsLevel;
    m_shipsLevel = {-1, -1};
}

void AutoPlayStrategy::noteShips(const Level& level) {
    const std::pair<int, int> key{level.pack, level.index};
    if (key != m_shipsLevel) {
        // A replay starts out knowing the ships the level's last play met.
        m_shipTypes = key == m_lastLevel ? m_lastShipTypes : std::map<int, int>{};
        m_shipsLevel = key;
        // And the caps it found.
        if (key != m_capsLevel) {
            m_typeCaps.clear();
            m_capsLevel = key;
        }
    }
    for (const AutoPlayView::Turret& t : level.turrets) {
        if (t.slot >= 0) {
            m_turretSlots.insert(t.slot);
        }
        // The caps only rise from level to level: what stands here is allowed from now on.
        m_capFloor[t.type] = std::max(m_capFloor[t.type], t.level);
    }
    const AutoPlayView::Enemy* front = nullptr;
    for (const AutoPlayView::Enemy& e : level.enemies) {
        if (!e.destroyed && (!front || e.position.x < front->position.x)) {
            front = &e;
        }
    }
    m_frontShipHealth = front && front->maxHp > 0.f ? front->hp / front->maxHp : 0.f;
    for (const AutoPlayView::Enemy& e : level.enemies) {
        if (m_shipsSeen.insert(e.tag).second) {
            ++m_shipTypes[e.type];
        }
    }
}

float AutoPlayStrategy::effectiveness(int turretType) const {
    // What counts is the time the turret needs to wear the ships down: a ship's hit points
    // over the share of the damage it takes, summed; the big ships weigh most.
    float hitPoints = 0.f;
    float needed = 0.f;
    for (const auto& [type, count] : m_shipTypes) {
        const QBEnemyRecord* ship = QBEnemyCatalog::record(type);
        if (!ship) {
            continue;
        }
        // Each turret type fires its own kind of projectile.
        const float resist = turretType == TurretLaser    ? ship->laserResistance
                             : turretType == TurretPlasma ? ship->plasmaResistance
                                                          : ship->rocketResistance;
        const float hp = ship->hitPoints * static_cast<float>(count);
        hitPoints += hp;
        needed += hp / std::max(1.f - resist, kLeastDamageShare);
    }
    return needed > 0.f ? hitPoints / needed : 1.f;
}

float AutoPlayStrategy::firepower(int type, int level, float homingAccuracy) {
    const QBTurretTypeInfo& row = QBTurretsDB::instance()->getTurretInfo(type, level);
    // A salvo, in game seconds: each cannon's shots a shot delay apart, the cannons one after
    // the other with a pause between them, then the reload; every delay is a battle delay, so
    // the cycle is the same at both speeds.
    const float cannons = static_cast<float>(row.cannons);
    const float cycle = row.reloadTime +
                        cannons * static_cast<float>(row.shots - 1) * row.shotDelay +
                        (cannons - 1.f) * QBTurretBattery::kCannonPause;
    if (cycle <= 0.f) {
        return 0.f;
    }
    const float rate = row.damage * static_cast<float>(row.shots * row.cannons) / cycle;
    return rate * (row.homing ? homingAccuracy : kStraightShotAccuracy);
}

AutoPlayMove AutoPlayStrategy::press(const AutoPlayView& view, const char* caption) {
    if (const AutoPlayView::Control* c = view.enabledControl(caption)) {
        return AutoPlayMove::tap(c->centre);
    }
    return AutoPlayMove::wait(kThinkFrames);
}

AutoPlayMove AutoPlayStrategy::tapTurret(const AutoPlayView::Turret& turret) {
    return AutoPlayMove::tap({turret.position.x, turret.position.y + kTurretTapLift});
}

std::optional<AutoPlayStrategy::Option> AutoPlayStrategy::orderedOption(const Level& level,
                                                                        bool& waiting) {
    waiting = false;
    const QBTurretsDB* db = QBTurretsDB::instance();
    for (; m_orderNext < m_order.size(); ++m_orderNext) {
        const AutoPlayBuildStep& step = m_order[m_orderNext];
        if (step.kind == AutoPlayBuildStep::Kind::Upgrade) {
            const AutoPlayView::Turret* t = level.turretOn(step.slot);
            if (!t || t->level >= kTopTurretLevel || m_refusedSlots.count(step.slot) || atCap(*t)) {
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
            !typeAllowed(step.type) || m_refusedSlots.count(step.slot)) {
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

std::set<int> AutoPlayStrategy::allowedTypes() const {
    if (m_allowedTypes) {
        return *m_allowedTypes;
    }
    std::set<int> all;
    for (const ShopItem& item : kShopItems) {
        all.insert(item.type);
    }
    return all;
}

bool AutoPlayStrategy::typeAllowed(int type) const {
    return !m_allowedTypes || m_allowedTypes->count(type) != 0;
}

int AutoPlayStrategy::bestBuildType(int gold) const {
    int best = 0;
    float bestWorth = 0.f;
    for (const ShopItem& item : kShopItems) {  // cheapest first
        const int price = buildPrice(item.type);
        if (!typeAllowed(item.type) || price > gold || price <= 0) {
            continue;
        }
        // A slot holds one turret: the type chosen is the one that will fire most from it at
        // the level it is expected to reach, the cheaper of equals.
        const float fire = worth(item.type, std::max(1, lookaheadCap(item.type)));
        if (fire > bestWorth) {
            best = item.type;
            bestWorth = fire;
        }
    }
    return best;
}

bool AutoPlayStrategy::atCap(const AutoPlayView::Turret& t) const {
    // Found on this turret, or on another of its type: the cap is the level's, for the type.
    const auto capped = m_cappedAt.find(t.slot);
    const auto typeCap = m_typeCaps.find(t.type);
    return (capped != m_cappedAt.end() && capped->second == t.level) ||
           (typeCap != m_typeCaps.end() && t.level >= typeCap->second);
}

int AutoPlayStrategy::lookaheadCap(int type) const {
    if (const auto found = m_typeCaps.find(type); found != m_typeCaps.end()) {
        return found->second;
    }
    const auto floor = m_capFloor.find(type);
    return floor != m_capFloor.end() ? floor->second : 1;
}

float AutoPlayStrategy::upgradeValue(int type, int from) const {
    const QBTurretsDB* db = QBTurretsDB::instance();
    const int top = std::min(kTopTurretLevel, std::max(from + 1, lookaheadCap(type)));
    float best = 0.f;
    for (int to = from + 1; to <= top; ++to) {
        const int cost = db->totalCost(type, to) - db->totalCost(type, from);
        if (cost > 0) {
            best = std::max(best, (worth(type, to) - worth(type, from)) / static_cast<float>(cost));
        }
    }
    return best;
}

float AutoPlayStrategy::buildValue(int type, int extra) const {
    const QBTurretsDB* db = QBTurretsDB::instance();
    const int top = std::min(kTopTurretLevel, std::max(1, lookaheadCap(type)));
    float best = 0.f;
    for (int to = 1; to <= top; ++to) {
        const int cost = db->totalCost(type, to) + extra;
        if (cost > 0) {
            best = std::max(best, worth(type, to) / static_cast<float>(cost));
        }
    }
    return best;
}

void AutoPlayStrategy::noteNotice(const AutoPlayView& view) {
    // "Laser \n4 lvl": the level lets that type go up to 4 from now on.
    for (const std::string& label : view.labels) {
        for (const ShopItem& item : kShopItems) {
            const std::string prefix = std::string(item.caption) + " \n";
            if (label.rfind(prefix, 0) == 0) {
                const int cap = std::atoi(label.c_str() + prefix.size());
                m_capFloor[item.type] = std::max(m_capFloor[item.type], cap);
            }
        }
    }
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
            consider({Plan::Build, freeSlot, buildValue(type, 0), buildPrice(type)});
        }
    }
    const int saleSlot = rightmostSlot(level, SlotForSale);
    if (freeSlot < 0 && saleSlot >= 0 && !m_refusedSlots.count(saleSlot)) {
        if (const int type = bestBuildType(gold - level.slotPrice)) {
            const int cost = buildPrice(type) + level.slotPrice;
            consider({Plan::BuySlot, saleSlot, buildValue(type, level.slotPrice), cost});
        }
    }
    for (const AutoPlayView::Turret& t : level.turrets) {
        if (t.slot < 0 || t.level >= kTopTurretLevel || !selectable(t) ||
            m_refusedSlots.count(t.slot)) {
            continue;
        }
        if (atCap(t)) {
            continue;
        }
        const int price = QBTurretsDB::instance()->upgradePrice(t.type, t.level);
        if (price <= 0 || price > gold) {
            continue;
        }
        if (now && upgradeCostsFire(level, t)) {
            continue;
        }
        consider({Plan::Upgrade, t.slot, upgradeValue(t.type, t.level), price});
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

int AutoPlayStrategy::expectedCap(int type) const {
    if (const auto known = m_typeCaps.find(type); known != m_typeCaps.end()) {
        return known->second;
    }
    int cap = 0;
    for (const auto& [other, level] : m_typeCaps) {
        cap = std::max(cap, level);
    }
    return cap > 0 ? cap : kTopTurretLevel;
}

std::optional<AutoPlayStrategy::Sale> AutoPlayStrategy::saleOption(const Level& level) const {
    // One sale at a time: the next waits until the last one's turret has risen and grown.
    const bool settled = std::all_of(level.turrets.begin(), level.turrets.end(), selectable);
    // And never while a ship that would take even a whole base is on the field: the sold turret
    // leaves a gap while the new one rises.
    if (m_rebuild || !settled || fatalShips(level, kAnywhere, level.baseMaxHealth) > 0 ||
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
        const float now = worth(t.type, t.level);
        const int budget = level.gold + db->sellValue(t.type, t.level);
        for (const ShopItem& item : kShopItems) {
            if (item.type == t.type || !typeAllowed(item.type)) {
                continue;
            }
            int reach = 0;
            for (int l = 1; l <= expectedCap(item.type); ++l) {
                if (db->totalCost(item.type, l) <= budget) {
                    reach = l;
                }
            }
            if (reach == 0) {
                continue;
            }
            const float gain = worth(item.type, reach) - now;
            if (gain >= kSaleGainShare * now && gain > bestGain) {
                best = Sale{t.slot, item.type};
                bestGain = gain;
            }
        }
    }
    return best;
}

int AutoPlayStrategy::fatalShips(const Level& level, float x, float health) {
    int fatal = 0;
    for (const AutoPlayView::Enemy& e : level.enemies) {
        const QBEnemyRecord* ship = QBEnemyCatalog::record(e.type);
        if (!e.destroyed && ship && ship->baseDamage >= health && e.position.x < x) {
            ++fatal;
        }
    }
    return fatal;
}

bool AutoPlayStrategy::upgradeCostsFire(const Level& level, const AutoPlayView::Turret& t) const {
    const float half = AutoPlayPositioning::halfStrip(level, t);
    const float baseX = AutoPlayPositioning::baseReachX(level);
    const float before = worth(t.type, t.level);
    const float after = worth(t.type, t.level + 1);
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

int AutoPlayStrategy::fieldStocksSpent(const Level& level) const {
    return m_fieldStocksAtStart ? *m_fieldStocksAtStart - fieldStocks(level) : 0;
}

bool AutoPlayStrategy::repairs(const Level& level) const {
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

std::optional<AutoPlayMove> AutoPlayStrategy::emergency(const AutoPlayView& view,
                                                        const Level& level) const {
    const int ships = level.enemiesAlive();
    if (ships == 0 || !spendsStocks()) {
        return std::nullopt;
    }
    // No more than the play's budget: stocks are earned one level at a time, and a level that
    // is lost again and again gets more of them each play. A soak strikes whenever it can.
    const int left = m_stocks.budget - fieldStocksSpent(level);
    if (!m_spendStocksFreely && left <= 0) {
        return std::nullopt;
    }
    const float health = level.healthFraction();
    // Two or more ships that each bring the base down alone: a budget of one stock will not
    // stop them all, so it is kept for a later level.
    const int fatal = fatalShips(level, kAnywhere, level.baseHealth);
    if (fatal > 1 && left < fatal && !m_spendStocksFreely) {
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
    const bool pressing = m_spendStocksFreely || m_stocks.pressing;
    const bool meteorsDue = m_spendStocksFreely ||
                            fatalShips(level, level.leftmostSlotX(), level.baseMaxHealth) > 0 ||
                            (pressing && ships >= kPressingMeteorShips);
    if (level.meteors > 0 && meteorsDue && view.enabledControl(kMeteors)) {
        return press(view, kMeteors);
    }
    const bool minesDue = m_spendStocksFreely || fatal > 0 ||
                          (health < kMinesBelow && ships >= kMinesMinShips) ||
                          (pressing && ships >= kPressingShips);
    if (level.mines > 0 && minesDue && view.enabledControl(kMines)) {
        return press(view, kMines);
    }
    return std::nullopt;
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
    m_allowedTypes = allowed;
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
            return press(view, item.caption);
        }
    }
    return press(view, kClose);
}

AutoPlayMove AutoPlayStrategy::inWindow(const AutoPlayView& view, const Level& level) {
    switch (view.windowTag) {
        case ShopWindow:
            return inShop(view, level);
        case TurretInfoWindow: {
            const AutoPlayView::Turret* turret = level.turretOn(m_planSlot);
            if (m_plan == Plan::Sell && turret && view.enabledControl(kSell)) {
                // The plan stays: the sale asks first, through a native dialog.
                return press(view, kSell);
            }
            if (m_plan == Plan::Move && turret && view.enabledControl(kMove)) {
                // The plan stays: the destination is picked in the move window.
                return press(view, kMove);
            }
            const bool upgrading = m_plan == Plan::Upgrade && turret;
            m_plan = Plan::None;
            if (upgrading) {
                const int price =
                    QBTurretsDB::instance()->upgradePrice(turret->type, turret->level);
                if (view.enabledControl(kUpgrade) && level.gold >= price) {
                    m_taken.push_back(AutoPlayBuildStep::upgrade(m_planSlot));
                    return press(view, kUpgrade);
                }
                // Absent at the type's top level, disabled at the level's cap.
                m_cappedAt[m_planSlot] = turret->level;
                m_typeCaps[turret->type] = turret->level;
                m_capFloor[turret->type] = std::max(m_capFloor[turret->type], turret->level);
            }
            return press(view, kClose);
        }
        case TurretMoveWindow: {
            const bool moving = m_plan == Plan::Move;
            m_plan = Plan::None;
            const std::string target = "slot " + std::to_string(m_moveTo);
            if (moving && view.enabledControl(target)) {
                return press(view, target.c_str());
            }
            // An occupied slot has no touch area of its own: tapping its turret swaps the two.
            if (const AutoPlayView::Turret* other = level.turretOn(m_moveTo); moving && other) {
                return tapTurret(*other);
            }
            return press(view, kClose);
        }
        case SlotPurchaseWindow:
            if (m_plan == Plan::BuySlot && level.gold >= level.slotPrice) {
                // The shop opens next, for the slot just bought.
                return press(view, kYes);
            }
            m_plan = Plan::None;
            return press(view, kNo);
        default:
            m_plan = Plan::None;
            return press(view, kClose);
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
    return no >= 0 ? AutoPlayMove::answer(no) : AutoPlayMove::wait(kThinkFrames);
}

AutoPlayMove AutoPlayStrategy::startMove(const Level& level,
                                         const AutoPlayPositioning::Move& move) {
    m_plan = Plan::Move;
    m_planSlot = move.fromSlot;
    m_moveTo = move.toSlot;
    return tapTurret(*level.turretOn(move.fromSlot));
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
        return AutoPlayMove::wait(kThinkFrames);
    }
    noteShips(level);
    if (!m_fieldStocksAtStart) {
        m_fieldStocksAtStart = fieldStocks(level);
    }
    if (auto move = emergency(view, level)) {
        return *move;
    }
    // Before the first wave nothing presses: the turrets a level starts with rise first, and
    // only then can they be upgraded, which is often the better buy.
    const bool risen = std::all_of(level.turrets.begin(), level.turrets.end(), selectable);
    if (level.wavesStarted == 0 && !risen) {
        return AutoPlayMove::wait(kThinkFrames);
    }
    if (const auto move = AutoPlayPositioning::duringWave(
            level, [this](int type, int lvl) { return worth(type, lvl); })) {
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
            return tapTurret(*level.turretOn(option->slot));
        }
        for (const AutoPlayView::Slot& s : level.slots) {
            if (s.tag == option->slot) {
                return press(view, ("slot " + std::to_string(s.tag)).c_str());
            }
        }
        m_plan = Plan::None;
    } else if (const auto sale = saleOption(level)) {
        m_plan = Plan::Sell;
        m_planSlot = sale->slot;
        m_saleType = sale->type;
        return tapTurret(*level.turretOn(sale->slot));
    }
    if (m_speed > 1 && level.gameSpeed < static_cast<float>(m_speed) &&
        view.enabledControl(kSpeed)) {
        return press(view, kSpeed);
    }
    // A turret still rising or being upgraded may open a better buy once it is done.
    const bool settled = std::all_of(level.turrets.begin(), level.turrets.end(), selectable);
    if (settled && view.enabledControl(kStartWave)) {
        if (const auto move = AutoPlayPositioning::beforeWave(level)) {
            return startMove(level, *move);
        }
        return press(view, kStartWave);
    }
    return AutoPlayMove::wait(thinkFrames(level));
}
