#pragma once
// Keeps the player's record of a level: a victory's status and score, the survival score
// and, when the level goes, the kill statistics. A restart or the next level is built before
// the old level goes, so the kills are saved by the level that made them, whichever runs.

#include "game/battle/QBLevelObserver.h"

class QBLevelRecordKeeper : public QBLevelObserver {
public:
    void levelWon(int pack, int index, const QBLevelOutcome& outcome) override;
    void levelLost(int, int) override {}
    void lossShown(int, int) override {}
    void survivalOver(int score) override;
    void levelGone() override;
};
