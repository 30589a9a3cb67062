#pragma once
// The marks the comfort settings add to the battle, cut from one atlas of the asset
// generator: a glyph per turret type (laser bolt, plasma ring, rocket arrow) for the
// colour-blind aid, which tells the types apart by shape where their colours may look alike;
// the diamond with "!" of a ship whose one hit takes a whole base, whose hazard band is
// yellow on black; and the small steady mark a hit leaves with calm motion instead of the
// white flash.
//
// Every sprite comes crisp at the atlas's own pixel size; nullptr when the art is missing (the
// battle runs without it).

#include "engine/render/Sprite.h"

class QBComfortMarks {
public:
    static constexpr const char* kAtlas = "gui/comfort_marks.png";
    static constexpr float kCell = 11;  // every mark's square, in atlas pixels

    // The glyph of turret type 1 (laser), 2 (plasma) or 3 (rocket); nullptr for any other.
    static eng::Sprite* turretGlyph(int turretType);
    static eng::Sprite* dangerMark();
    static eng::Sprite* hitMark();
    // Whether the colour-blind aid's marks are shown now.
    static bool aidShown();

    // The atlas cell of each mark, by its column.
    enum Column : int { Laser = 0, Plasma = 1, Rocket = 2, Danger = 3, Hit = 4 };
    static eng::Sprite* mark(Column column);
};
