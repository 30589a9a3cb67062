#include "game/battle/QBLevelRecordKeeper.h"

#include "game/battle/QBLevelOutcome.h"
#include "game/progress/QBPlayerInfo.h"

void QBLevelRecordKeeper::levelWon(int pack, int index, const QBLevelOutcome& outcome) {
    QBPlayerInfo::instance()->saveGame(pack, index, outcome.status, outcome.score);
}

void QBLevelRecordKeeper::survivalOver(int score) {
    // The base reports its fall once, so the run's score is offered to the record once.
    QBPlayerInfo::instance()->submitFreeModeScore(score);
}

void QBLevelRecordKeeper::levelGone() {
    QBPlayerInfo::instance()->saveAchievements();
}
