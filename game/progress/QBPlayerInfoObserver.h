#pragma once
// What the player record tells the running level about (the level forwards it to its HUD).
// The level registers itself with QBPlayerInfo::setObserver while it runs; with no observer
// the record changes silently, which is how menus and reward callbacks outside a level see it.

class QBPlayerInfoObserver {
public:
    enum Stock { Meteors, Mines, Healths };

    virtual ~QBPlayerInfoObserver() = default;
    // The gold shown to the player (level gold + reserve) changed.
    virtual void playerGoldChanged(int moneyTotal) = 0;
    // Gold was spent: which turrets can be upgraded may have changed.
    virtual void playerGoldSpent() = 0;
    virtual void playerStockChanged(Stock stock, int value) = 0;
};
