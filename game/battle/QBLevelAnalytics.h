#pragma once
// The analytics and engagement events of a level: started, won (with its status), lost.
// The events' names and parameters are a contract with the analytics side; their order too,
// since a logged event carries the parameters put before it.

#include <string>

#include "game/battle/QBLevelObserver.h"

class QBLevelAnalytics : public QBLevelObserver {
public:
    // The level key of analytics: "pack_index".
    static std::string levelKey(int pack, int index);
    // A catalogued level's scene was made.
    static void levelStarted(int pack, int index);

    void levelWon(int pack, int index, const QBLevelOutcome& outcome) override;
    void levelLost(int pack, int index) override;
    void lossShown(int pack, int index) override;
    void survivalOver(int) override {}
    void levelGone() override {}
};
