/*
 * Gathers what the autoplayer learns of a level from the views it is shown: ships met, slots used
 * and how far turret types may go. Starting a level shelves the last play's ship counts, and the
 * first view takes them back if the level is the same. Caps are kept both as values found on this
 * level and as floors that carry over to later ones.
 */
#include "game/autoplay/AutoPlayKnowledge.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "game/autoplay/AutoPlayCaptions.h"
#include "game/autoplay/AutoPlayFirepower.h"

using autoplay::kShopItems;
using autoplay::ShopItem;

void AutoPlayKnowledge::startLevel() {
    m_turretSlots.clear();
    m_frontShipHealth = 0.f;
    m_allowedTypes.reset();
    m_cappedAt.clear();
    m_shipsSeen.clear();
    // Shelved before m_shipsLevel is reset below, so that noteShips can tell a replay from a new
    // level.
    m_lastShipTypes = m_shipTypes;
    m_lastLevel = m_shipsLevel;
    m_shipsLevel = {-1, -1};
}

void AutoPlayKnowledge::noteCapped(int slot, int type, int level) {
    m_cappedAt[slot] = level;
    m_typeCaps[type] = level;
    m_capFloor[type] = std::max(m_capFloor[type], level);
}

void AutoPlayKnowledge::noteShips(const AutoPlayView::Level& level) {
    const std::pair<int, int> key{level.pack, level.index};
    // startLevel left {-1, -1} here, so the first view of a play gets in even on a replay, and
    // later views of it do not.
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
        // A tag counts once per play, however many views show the ship; on a replay the counts go
        // on from the last play's.
        if (m_shipsSeen.insert(e.tag).second) {
            ++m_shipTypes[e.type];
        }
    }
}

std::set<int> AutoPlayKnowledge::allowedTypes() const {
    if (m_allowedTypes) {
        return *m_allowedTypes;
    }
    std::set<int> all;
    for (const ShopItem& item : kShopItems) {
        all.insert(item.type);
    }
    return all;
}

bool AutoPlayKnowledge::typeAllowed(int type) const {
    return !m_allowedTypes || m_allowedTypes->count(type) != 0;
}

bool AutoPlayKnowledge::atCap(const AutoPlayView::Turret& t) const {
    // Found on this turret, or on another of its type: the cap is the level's, for the type.
    const auto capped = m_cappedAt.find(t.slot);
    const auto typeCap = m_typeCaps.find(t.type);
    // The slot's note holds only at the very level it was made: after 3 was noted, a level 1
    // turret there is held back only by its type's cap.
    return (capped != m_cappedAt.end() && capped->second == t.level) ||
           (typeCap != m_typeCaps.end() && t.level >= typeCap->second);
}

// Cautious, unlike expectedCap: without a cap found it goes by the floor of levels seen or
// announced, or 1 if the type has none.
int AutoPlayKnowledge::lookaheadCap(int type) const {
    if (const auto found = m_typeCaps.find(type); found != m_typeCaps.end()) {
        return found->second;
    }
    const auto floor = m_capFloor.find(type);
    return floor != m_capFloor.end() ? floor->second : 1;
}

void AutoPlayKnowledge::noteNotice(const AutoPlayView& view) {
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

int AutoPlayKnowledge::expectedCap(int type) const {
    if (const auto known = m_typeCaps.find(type); known != m_typeCaps.end()) {
        return known->second;
    }
    int cap = 0;
    for (const auto& [other, level] : m_typeCaps) {
        // With Laser capped at 3, Plasma at 2 and Rocket unknown, Rocket is expected to reach 3;
        // with no cap known the answer is 5.
        cap = std::max(cap, level);
    }
    return cap > 0 ? cap : AutoPlayFirepower::kTopTurretLevel;
}
