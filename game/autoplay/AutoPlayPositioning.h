#pragma once
// Where the autoplayer's turrets should stand. Moving a turret costs no gold, only the 1.8 game
// seconds it spends sinking and rising, and a ship crosses each turret's strip once: a turret
// whose strip a ship has flown past does nothing more for it. So once a ship whose hit alone
// would bring the base down has left a turret's strip, that turret goes to an empty slot ahead
// of the ship (between it and the base), or changes places with a weaker turret there, and fires
// at it a second time. Between waves, turrets go back to the right, to leave empty slots on the
// base's side for the next such move.

#include <functional>
#include <optional>

#include "game/autoplay/AutoPlayView.h"

class AutoPlayPositioning {
public:
    struct Move {
        int fromSlot = -1;
        int toSlot = -1;
    };

    // Damage a turret of a type and level deals in a second, as the player reckons it.
    using DamageRate = std::function<float(int type, int level)>;

    // A move that gives the ships on the field more fire, or none.
    static std::optional<Move> duringWave(const AutoPlayView::Level& level, const DamageRate& rate);
    // Between waves: a turret that could stand further right, to leave room on the left.
    static std::optional<Move> beforeWave(const AutoPlayView::Level& level);

    // Where ships reach the base, from the turret row's layout: the building's sensor ends at
    // about this share of the first mount's x.
    static float baseReachX(const AutoPlayView::Level& level);
    // Half the width of the turret's strip, by the catalogue's range for its level.
    static float halfStrip(const AutoPlayView::Level& level, const AutoPlayView::Turret& t);
    // How much of a ship's way to the base, from `x`, lies inside a strip of half-width
    // `halfWidth` centred on `centre`.
    static float pathInStrip(float x, float baseX, float centre, float halfWidth);
};
