#pragma once
// The running level as the `level` object of the state dump: its counters, the base, the
// slots and everything on the field. Key names are a contract with tools outside the game.

#include "game/shell/QBDumpSources.h"

class QBLevel;

class QBLevelDump {
public:
    // The running level's object, or null when no level runs.
    using Detail = QBDumpSources::Detail;
    static QBDumpSources::Json capture(Detail detail = Detail::Full);
    static QBDumpSources::Json describe(QBLevel& level, Detail detail = Detail::Full);
    // Makes the state dump ask this class for its `level` object.
    static void install();
};
