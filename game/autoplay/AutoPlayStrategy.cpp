#include "game/autoplay/AutoPlayStrategy.h"

#include <algorithm>

#include "game/autoplay/AutoPlayCaptions.h"
#include "game/catalog/QBEnemyCatalog.h"
#include "game/catalog/QBTurretsDB.h"

namespace {

using namespace autoplay;
using Level = AutoPlayView::Level;

// Frames between two looks at the field while nothing needs doing: a tenth of a second.
constexpr int kThinkFrames = 6;
// A turret is picked by a tap a little above its foot, inside the platform.
constexpr float kTurretTapLift = 6.f;
// Turret states in which a tap opens its info window (idle, firing, reloading).
constexpr int kSelectableStates[] = {0, 2, 4};
constexpr int kTopTurretLevel = 5;
// More gold than any level holds: what the best buy would be with no limit.
constexpr int kUnboundedGold = 1 << 20;
// A buy worth less than this share of the best one (per gold) waits for the gold of the best.
constexpr float kSaveBelowShare = 0.3f;
// The share of a turret's rate that ends up in ships, as the campaign's plays show it: straight
// shots miss a moving ship now and then; the slow homing rockets do far less than their rate,
// many still chasing a ship another turret has already destroyed.
constexpr float kStraightShotAccuracy = 0.7f;
constexpr float kHomingShotAccuracy = 0.4f;

// When the base is this low, with ships still coming at it, mines are laid. The repair waits
// for the defeat window: spent there it restores the whole base. The meteor strike is kept for
// a lone ship that would bring even a whole base down by itself.
constexpr float kMinesBelow = 0.4f;
constexpr int kMinesMinShips = 2;
constexpr int kFieldStocksPerPlay = 1;
// Further right than any ship can be.
constexpr float kAnywhere = 1e9f;
// A floor on the share of damage a ship takes, so a ship immune to a type cannot divide by 0.
constexpr float kLeastDamageShare = 0.05f;

// The one repair goes to a play that has destroyed this share of the level's ships when its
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

// A capped turret is sold and rebuilt as another type only for at least this much more
// firepower than it has: the rebuilt turret fires nothing while it rises.
constexpr float kSaleGainShare = 0.25f;

bool selectable(const AutoPlayView::Turret& t) {
    return std::find(std::begin(kSelectableStates), std::end(kSelectableStates), t.state) !=
           std::end(kSelectableStates);
}

int buildPrice(int type) {
    return QBTurretsDB::instance()->buildPrice(type);
}

}  // namespace

AutoPlayStrategy::AutoPlayStrategy(int speed, bool spendStocksFreely)
    : m_speed(speed), m_spendStocksFreely(spendStocksFreely) {}

void AutoPlayStrategy::startLevel(bool spendStocks) {
    m_spendStocks = spendStocks;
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

float AutoPlayStrategy::firepower(int type, int level) {
    const QBTurretTypeInfo& row = QBTurretsDB::instance()->getTurretInfo(type, level);
    const float cycle = row.reloadTime + row.shotDelay * static_cast<float>(row.shots);
    if (cycle <= 0.f) {
        return 0.f;
    }
    const float rate = row.damage * static_cast<float>(row.shots * row.cannons) / cycle;
    return rate * (row.homing ? kHomingShotAccuracy : kStraightShotAccuracy);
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

bool AutoPlayStrategy::typeAllowed(int type) const {
    return !m_allowedTypes || m_allowedTypes->count(type) != 0;
}

int AutoPlayStrategy::bestBuildType(int gold) const {
    int best = 0;
    float bestWorth = 0.f;
    for (const ShopItem& item : kShopItems) {
        const int price = buildPrice(item.type);
        if (!typeAllowed(item.type) || price > gold || price <= 0) {
            continue;
        }
        const float perGold = worth(item.type, 1) / static_cast<float>(price);
        if (perGold > bestWorth) {
            best = item.type;
            bestWorth = perGold;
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

std::optional<AutoPlayStrategy::Option> AutoPlayStrategy::bestOption(const Level& level,
                                                                     int gold) const {
    std::optional<Option> best;
    const auto consider = [&best](Option option) {
        if (!best || option.worth > best->worth) {
            best = option;
        }
    };
    const int freeSlot = rightmostSlot(level, SlotFree);
    if (freeSlot >= 0 && !m_refusedSlots.count(freeSlot)) {
        if (const int type = bestBuildType(gold)) {
            consider({Plan::Build, freeSlot, worth(type, 1) / buildPrice(type), buildPrice(type)});
        }
    }
    const int saleSlot = rightmostSlot(level, SlotForSale);
    if (freeSlot < 0 && saleSlot >= 0 && !m_refusedSlots.count(saleSlot)) {
        if (const int type = bestBuildType(gold - level.slotPrice)) {
            const int cost = buildPrice(type) + level.slotPrice;
            consider({Plan::BuySlot, saleSlot, worth(type, 1) / static_cast<float>(cost), cost});
        }
    }
    for (const AutoPlayView::Turret& t : level.turrets) {
        if (t.slot < 0 || t.level >= kTopTurretLevel || !selectable(t) ||
            m_refusedSlots.count(t.slot)) {
            continue;
        }
        const auto capped = m_cappedAt.find(t.slot);
        if (capped != m_cappedAt.end() && capped->second == t.level) {
            continue;
        }
        const int price = QBTurretsDB::instance()->upgradePrice(t.type, t.level);
        if (price <= 0 || price > gold) {
            continue;
        }
        const float gain = worth(t.type, t.level + 1) - worth(t.type, t.level);
        consider({Plan::Upgrade, t.slot, gain / static_cast<float>(price), price});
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
    if (now && (underFire || now->worth >= kSaveBelowShare * later->worth)) {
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
    if (m_rebuild || !settled || bestOption(level, kUnboundedGold)) {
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

float AutoPlayStrategy::leftmostSlotX(const Level& level) {
    float x = 0.f;
    bool any = false;
    for (const AutoPlayView::Slot& s : level.slots) {
        if (!any || s.position.x < x) {
            x = s.position.x;
            any = true;
        }
    }
    return x;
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

bool AutoPlayStrategy::repairs(const Level& level) const {
    if (level.healths <= 0) {
        return false;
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
    // One meteor strike or one minefield a play: the stocks last the whole campaign, and a
    // second one rarely turns a play the first did not save.
    if (m_fieldStocksAtStart && *m_fieldStocksAtStart - fieldStocks(level) >= kFieldStocksPerPlay) {
        return std::nullopt;
    }
    const float health = level.healthFraction();
    // Two or more ships that each bring the base down alone: one stock will not stop them all,
    // so it is kept for a later level.
    const int fatal = fatalShips(level, kAnywhere, level.baseHealth);
    if (fatal > 1 && !m_spendStocksFreely) {
        return std::nullopt;
    }
    // Meteors fall all over the field at once: they are kept until such a ship is past the
    // turret row, with little fire left to cross, and for one that no repair would outlast: a
    // ship that only a damaged base cannot take is the mines' (pack-0 replays spent the one
    // strike on those and lost anyway, leaving none for the big ships later). Mines lie along the
    // turret row and wait there, so they go down as soon as such a ship comes, or when the base is
    // low.
    const bool meteorsDue =
        m_spendStocksFreely || fatalShips(level, leftmostSlotX(level), level.baseMaxHealth) > 0;
    if (level.meteors > 0 && meteorsDue && view.enabledControl(kMeteors)) {
        return press(view, kMeteors);
    }
    const bool minesDue =
        m_spendStocksFreely || fatal > 0 || (health < kMinesBelow && ships >= kMinesMinShips);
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
    int type = buying ? bestBuildType(level.gold) : 0;
    if (buying && m_rebuild && m_rebuild->slot == m_planSlot) {
        // The sale went through: its slot is free again and takes the new type.
        type = m_rebuild->type;
        m_rebuild.reset();
        ++m_sold;
    }
    for (const ShopItem& item : kShopItems) {
        if (item.type == type && view.enabledControl(item.caption)) {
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
            const bool upgrading = m_plan == Plan::Upgrade && turret;
            m_plan = Plan::None;
            if (upgrading) {
                const int price =
                    QBTurretsDB::instance()->upgradePrice(turret->type, turret->level);
                if (view.enabledControl(kUpgrade) && level.gold >= price) {
                    return press(view, kUpgrade);
                }
                // Absent at the type's top level, disabled at the level's cap.
                m_cappedAt[m_planSlot] = turret->level;
                m_typeCaps[turret->type] = turret->level;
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
    if (const auto option = chooseOption(level)) {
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
        return press(view, kStartWave);
    }
    return AutoPlayMove::wait(kThinkFrames);
}
