#pragma once
// The rules of a running level that move gold or stock: building, upgrading and selling a
// turret, buying a building place, using a super weapon or a base repair, and the bounty of a
// destroyed ship. This is the only code of the battle that changes the player's gold: every
// button calls it, and a test can call it without a window.
//
// Each rule checks before it pays, so a repeated call (a second tap, a second confirmation)
// never pays twice, and says how it went; showing a refusal is the caller's part.

#include "game/progress/QBPlayerInfoObserver.h"

class QBEnemy;
class QBLevel;
class QBTurret;
class QBTurretSlot;

enum class QBRuleResult {
    Done,
    ShortOfGold,  // the player's gold (or the level's cap on the turret) does not allow it
    NotAllowed,   // nothing to do: the slot is taken, the turret is busy, the stock is empty
};

class QBLevelRules {
public:
    explicit QBLevelRules(QBLevel& level) : m_level(level) {}

    // The gold of a level's start: the level's own gold from its record, no score yet.
    void startLevel(int levelGold);

    // A level-1 turret of `type` on `slot`, which must be free.
    QBRuleResult buildTurret(int type, const QBTurretSlot* slot);
    // Pays for and starts the next level of `turret`, which must stand ready.
    QBRuleResult upgradeTurret(QBTurret* turret);
    // What selling `turret` pays.
    static int sellPrice(const QBTurret& turret);
    // Pays the turret's value and takes it off its slot.
    QBRuleResult sellTurret(QBTurret* turret);
    // One more free building place, at the level's slot price.
    QBRuleResult buySlot();
    // One meteor strike or minefield from the stock (`stock` is Meteors or Mines).
    QBRuleResult useSuperWeapon(QBPlayerInfoObserver::Stock stock);
    // One base repair from the stock, if the base is damaged.
    QBRuleResult useHealth();
    // A repair that costs no stock (a rewarded video's), if the base is damaged.
    QBRuleResult useFreeHealth();
    // The reward of a ship destroyed by the player's weapons.
    void payBounty(const QBEnemy& enemy);

private:
    QBLevel& m_level;
};
