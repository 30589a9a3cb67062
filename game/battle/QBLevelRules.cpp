/*
 * Carries out the player's purchases, sales and uses of stock. Gold and stock live in the shared
 * QBPlayerInfo, the battlefield in the level, and each transaction changes both within one call.
 * Refusals return before anything has changed, so the caller has nothing to undo.
 */
#include "game/battle/QBLevelRules.h"

#include "game/battle/QBBase.h"
#include "game/battle/QBEnemy.h"
#include "game/battle/QBLevel.h"
#include "game/battle/QBTurret.h"
#include "game/battle/QBTurretSlot.h"
#include "game/catalog/QBTurretsDB.h"
#include "game/progress/QBPlayerInfo.h"

void QBLevelRules::startLevel(int levelGold) {
    QBPlayerInfo* player = QBPlayerInfo::instance();
    // Sets the gold rather than adding to it, so the amount held before does not carry over.
    player->setMoney(levelGold);
    player->setLevelScore(0);
}

QBRuleResult QBLevelRules::buildTurret(int type, const QBTurretSlot* slot) {
    if (!slot || slot->state() != QBTurretSlot::Free) {
        return QBRuleResult::NotAllowed;
    }
    QBPlayerInfo* player = QBPlayerInfo::instance();
    const int price = QBTurretsDB::instance()->buildPrice(type);
    // Exactly the price is enough. A level cap below 1 means the type cannot be built here, and it
    // gives the same answer as too little gold.
    if (player->moneyTotal() < price || m_level.maxTurretLevelAvailable(type) < 1) {
        return QBRuleResult::ShortOfGold;
    }
    // Built before it is paid for: the new turret's upgrade mark then sees the gold it was
    // bought with go, like every other turret's.
    m_level.addTurretToSlot(type, slot->tag(), 1);
    player->removeMoney(price);
    return QBRuleResult::Done;
}

QBRuleResult QBLevelRules::upgradeTurret(QBTurret* turret) {
    if (!turret || !turret->isSelectable()) {
        return QBRuleResult::NotAllowed;
    }
    QBPlayerInfo* player = QBPlayerInfo::instance();
    QBTurretsDB* db = QBTurretsDB::instance();
    if (!db->canUpgrade(turret->type(), turret->level(),
                        m_level.maxTurretLevelAvailable(turret->type()), player->moneyTotal())) {
        return QBRuleResult::ShortOfGold;
    }
    // The price depends on the turret's present level, so it is read and paid before the upgrade
    // starts.
    player->removeMoney(db->upgradePrice(turret->type(), turret->level()));
    m_level.upgradeTurret(turret);
    return QBRuleResult::Done;
}

int QBLevelRules::sellPrice(const QBTurret& turret) {
    return QBTurretsDB::instance()->sellValue(turret.type(), turret.level());
}

QBRuleResult QBLevelRules::sellTurret(QBTurret* turret) {
    if (!turret) {
        return QBRuleResult::NotAllowed;
    }
    // The value is worked out from type and level before the turret is told to go.
    QBPlayerInfo::instance()->addMoney(sellPrice(*turret));
    turret->remove();
    return QBRuleResult::Done;
}

QBRuleResult QBLevelRules::buySlot() {
    QBPlayerInfo* player = QBPlayerInfo::instance();
    // Gold equal to the price is enough: 200 for a place costing 200 leaves 0.
    if (player->moneyTotal() < m_level.slotPrice()) {
        return QBRuleResult::ShortOfGold;
    }
    m_level.setFreeSlots(m_level.freeSlots() + 1);
    player->removeMoney(m_level.slotPrice());
    return QBRuleResult::Done;
}

QBRuleResult QBLevelRules::useSuperWeapon(QBPlayerInfoObserver::Stock stock) {
    QBPlayerInfo* player = QBPlayerInfo::instance();
    const int count = player->stock(stock);
    if (count <= 0) {
        return QBRuleResult::NotAllowed;
    }
    // The count drops before the weapon starts, so code run by the launch already sees 2 left of
    // 3.
    player->setStock(stock, count - 1);
    if (stock == QBPlayerInfoObserver::Meteors) {
        m_level.launchMeteors();
    } else if (stock == QBPlayerInfoObserver::Mines) {
        m_level.addMines();
    }
    return QBRuleResult::Done;
}

QBRuleResult QBLevelRules::useHealth() {
    QBPlayerInfo* player = QBPlayerInfo::instance();
    const int stock = player->healths();
    const QBBase* base = m_level.base();
    // Both conditions are tested before the stock is touched, so a base at full health costs no
    // repair.
    if (stock <= 0 || base->health() >= base->maxHealth()) {
        return QBRuleResult::NotAllowed;
    }
    player->healths(stock - 1);
    return useFreeHealth();
}

QBRuleResult QBLevelRules::useFreeHealth() {
    QBBase* base = m_level.base();
    // Checked again here because this method can also be called directly.
    if (base->health() >= base->maxHealth()) {
        return QBRuleResult::NotAllowed;
    }
    base->restore();
    m_level.checkAliveEnemies();
    return QBRuleResult::Done;
}

// Keeps no note of which ships were paid for, so it must be called once per ship.
void QBLevelRules::payBounty(const QBEnemy& enemy) {
    QBPlayerInfo::instance()->addMoney(enemy.reward());
}
