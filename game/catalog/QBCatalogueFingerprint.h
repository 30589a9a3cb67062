#pragma once
// The built-in tables as one text: every turret row, enemy record and campaign level with its
// waves. Two builds whose texts differ play the same inputs differently, so a recording kept
// by one is refused by the other before it is replayed.

#include <string>

class QBCatalogueFingerprint {
public:
    static std::string text();
};
