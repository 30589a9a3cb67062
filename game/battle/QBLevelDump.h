#pragma once
// The running level as the `level` object of the state dump: its counters, the base, the
// slots and everything on the field. Key names are a contract with tools outside the game.

#include "game/app/StateDump.h"

class QBLevel;

class QBLevelDump {
public:
    // The running level's object, or null when no level runs.
    static StateDump::Json capture(StateDump::Detail detail = StateDump::Detail::Full);
    static StateDump::Json describe(QBLevel& level,
                                    StateDump::Detail detail = StateDump::Detail::Full);
    // Makes the state dump ask this class for its `level` object.
    static void install();
};
