#pragma once
// What the autoplayer has learnt about the level it plays, from what it sees: the turret types
// the shop allows, the levels at which upgrades were found capped (for a turret and for its
// type), the least cap each type is known to reach, and the ships met (a replay starts out
// knowing the ships and caps its level's last play found).

#include <map>
#include <optional>
#include <set>
#include <utility>

#include "game/autoplay/AutoPlayView.h"

class AutoPlayKnowledge {
public:
    // A new play: what belongs to one play is forgotten, what the level taught is kept for a
    // replay of it.
    void startLevel();
    // Reads the field: the level played, the turrets standing, the ships met.
    void noteShips(const AutoPlayView::Level& level);
    // Reads a new-turret notice: the type and the level it may now reach.
    void noteNotice(const AutoPlayView& view);
    // The shop showed these types for sale.
    void noteShop(std::set<int> allowed) { m_allowedTypes = std::move(allowed); }
    // The upgrade of the turret of `type` on `slot` is refused at `level`: that is the cap.
    void noteCapped(int slot, int type, int level);

    // The turret types the level allows, as far as the shop has shown them (all before).
    std::set<int> allowedTypes() const;
    bool typeAllowed(int type) const;
    // Whether the turret has reached the level's cap for its type, as far as found.
    bool atCap(const AutoPlayView::Turret& t) const;
    // The highest level a turret of `type` is expected to reach in this level: its cap once
    // found, else the most the campaign so far has shown allowed (caps never fall from one
    // level to the next), at least 1.
    int lookaheadCap(int type) const;
    // The level a turret of `type` is expected to reach here: its cap once found, else the
    // highest cap found for any type, else the top level.
    int expectedCap(int type) const;

    // Ship type -> how many were met in this level.
    const std::map<int, int>& shipTypes() const { return m_shipTypes; }
    // The slots a turret has stood on in this play.
    const std::set<int>& turretSlots() const { return m_turretSlots; }
    // The share of its hit points the ship nearest the base had at the last look.
    float frontShipHealth() const { return m_frontShipHealth; }

private:
    std::optional<std::set<int>> m_allowedTypes;  // learned from the shop
    std::map<int, int> m_cappedAt;                // slot -> turret level found capped
    std::map<int, int> m_typeCaps;                // turret type -> its level found capped
    std::map<int, int> m_capFloor;                // turret type -> a level known allowed
    std::pair<int, int> m_capsLevel{-1, -1};      // the level m_typeCaps is about
    std::set<int> m_turretSlots;
    float m_frontShipHealth = 0.f;
    std::set<int> m_shipsSeen;                 // tags of the ships met in this level
    std::map<int, int> m_shipTypes;            // ship type -> how many were met
    std::pair<int, int> m_shipsLevel{-1, -1};  // the level m_shipTypes is about
    std::map<int, int> m_lastShipTypes;        // what the last play met
    std::pair<int, int> m_lastLevel{-1, -1};   // and in which level
};
