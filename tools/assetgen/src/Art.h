#pragma once
// The art builders, one per family of files. They run in the order listed in Art.cpp because
// later pictures (bestiary, tutorials, title) are composed from earlier sprites.

#include "Assets.h"

namespace ag {

struct ShipShape {
    int w, h;      // one frame
    float fx, fy;  // engine flame point, fractions of the frame from its top-left corner
    float spawnMin, spawnMax;
};
// The twelve enemy types, indexed by type (file ship_<type + 1>.png).
const ShipShape& shipShape(int type);
inline constexpr int kShipTypes = 12;
Canvas shipFrame(int type);  // the normal look, pointing left

void buildShips(AssetSet& set);
void buildArmory(AssetSet& set);   // turrets, cannons, platform, projectiles, smoke
void buildEffects(AssetSet& set);  // explosions, asteroids, mines, plain textures
void buildBase(AssetSet& set);     // building, strip, ground, slots, battle backgrounds
void buildGui(AssetSet& set);      // atlases, badges, result pictures, menu cells
void buildScreens(AssetSet& set);  // title, bestiary background, tutorials, placeholders
void buildFont(AssetSet& set);
void buildSounds(AssetSet& set);
void buildMusic(AssetSet& set);

// A turret as it stands on the battlefield (platform, head, visible cannons), for pictures
// that show one; origin at the platform's bottom centre, returned with that point's offset.
struct TurretPicture {
    Canvas img;
    int originX, originY;  // bottom centre of the platform inside img
};
TurretPicture turretPicture(const AssetSet& set, int type, int level);

// Space backdrop shared by the battle, menu and window pictures.
Canvas starfield(int w, int h, uint32_t seed, int nebulae, int pixel = 1);

}  // namespace ag
