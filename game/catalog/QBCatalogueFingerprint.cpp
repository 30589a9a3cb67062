/*
 * Writes the turret, enemy and level tables into one stream, a labelled line for each row, and
 * returns the result as a string. The order of sections, rows and fields is itself part of the
 * text, so moving or adding a field changes it just as a new value does. Nothing is cached: each
 * call walks the tables again.
 */
#include "game/catalog/QBCatalogueFingerprint.h"

#include <sstream>

#include "game/catalog/QBEnemyCatalog.h"
#include "game/catalog/QBLevelTable.h"
#include "game/catalog/QBTurretsDB.h"

namespace {

// Floats exactly, so that a change in the last bit shows.
std::ostream& fields(std::ostream& out) {
    // The format stays on the stream, so one call ahead of the tables covers every float after it;
    // integers are not affected. 0.5 comes out in binary-exponent form, such as 0x1p-1, with no
    // decimal rounding.
    return out << std::hexfloat;
}

void turrets(std::ostream& out) {
    for (const auto& [type, levels] : QBTurretsDB::instance()->rows()) {
        for (const auto& [level, t] : levels) {
            out << "turret " << type << ' ' << level << ' ' << t.price << ' ' << t.upgradePrice
                << ' ' << t.maxLevel << ' ' << t.shots << ' ' << t.shotDelay << ' ' << t.reloadTime
                << ' ' << t.turnStep << ' ' << t.range << ' ' << t.damage << ' '
                << t.projectileSpeed << ' ' << t.cannons << ' ' << t.cannonX << ' ' << t.cannonStepX
                << ' ' << t.cannonRotation << ' ' << t.cannonStepRotation << ' ' << t.homing << ' '
                << t.headSprite << ' ' << t.cannonSprite << ' ' << t.projectileSprite << '\n';
        }
    }
}

void enemies(std::ostream& out) {
    // Walks the type numbers in ascending order, which fixes the order of the lines. The ships'
    // display names are not written, so renaming one leaves the text the same.
    for (int type = 0; type < QBEnemyCatalog::kTypesCount; ++type) {
        if (const QBEnemyRecord* e = QBEnemyCatalog::record(type)) {
            out << "enemy " << e->type << ' ' << e->hitPoints << ' ' << e->speed << ' '
                << e->baseDamage << ' ' << e->reward << ' ' << e->spriteFile << ' ' << e->spawnMin
                << ' ' << e->spawnMax << ' ' << e->laserResistance << ' ' << e->plasmaResistance
                << ' ' << e->rocketResistance << ' ' << e->flameOffset.x << ' ' << e->flameOffset.y
                << '\n';
        }
    }
}

void levels(std::ostream& out) {
    const auto& packs = QBLevelTable::packs();
    for (size_t pack = 0; pack < packs.size(); ++pack) {
        for (size_t index = 0; index < packs[pack].size(); ++index) {
            const QBLevelRow& row = packs[pack][index];
            out << "level " << pack << ' ' << index << ' ' << row.money << ' ' << row.freeSlots;
            for (const int cap : row.maxLevels) {
                out << ' ' << cap;
            }
            // These lists vary in length, so each entry carries its own word: a turret of type 1
            // in slot 2 at level 3 adds " turret 1 2 3" and cannot be taken for another level cap.
            for (const auto& t : row.predefinedTurrets) {
                out << " turret " << t.type << ' ' << t.slot << ' ' << t.level;
            }
            for (const auto& [type, level] : row.newTurrets) {
                out << " new " << type << ' ' << level;
            }
            // The wave's characters are written, not the pointer, so the text does not depend on
            // where the strings lie in memory.
            for (const char* wave : row.waves) {
                out << "\n  " << wave;
            }
            out << '\n';
        }
    }
    // The slot price belongs to no row, so it gets a line of its own after the levels.
    out << "slot price " << QBLevelTable::kSlotPrice << '\n';
}

}  // namespace

std::string QBCatalogueFingerprint::text() {
    std::ostringstream out;
    fields(out);
    turrets(out);
    enemies(out);
    levels(out);
    return out.str();
}
