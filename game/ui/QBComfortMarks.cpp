/*
 * Cuts each mark from one row of square cells, picked by column number.
 */
#include "game/ui/QBComfortMarks.h"

#include "game/shell/QBAppSettings.h"
#include "game/ui/QBUiArt.h"

eng::Sprite* QBComfortMarks::mark(Column column) {
    // Danger is column 3, so its cell starts at x = 3 * 11 = 33.
    const QBUiArt::Region region{kAtlas, {static_cast<float>(column) * kCell, 0, kCell, kCell}};
    return QBUiArt::sprite(region);
}

eng::Sprite* QBComfortMarks::turretGlyph(int turretType) {
    // Turret types count from 1 in the catalogue's order, as the columns do.
    if (turretType < 1 || turretType > 3) {
        return nullptr;
    }
    // Type 3 becomes column 2; the check above keeps type 4 from showing the danger mark.
    return mark(static_cast<Column>(turretType - 1));
}

eng::Sprite* QBComfortMarks::dangerMark() {
    return mark(Danger);
}

eng::Sprite* QBComfortMarks::hitMark() {
    return mark(Hit);
}

bool QBComfortMarks::aidShown() {
    return QBAppSettings::instance()->colourAid();
}
