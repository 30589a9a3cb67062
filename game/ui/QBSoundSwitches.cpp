/*
 * Translates the sound and music settings into pushed switches, with the meaning inverted, and
 * turns them over on a press. The flips change the setting alone; redrawing a switch takes a call
 * to show().
 */
#include "game/ui/QBSoundSwitches.h"

#include "game/shell/QBAppSettings.h"
#include "game/ui/QBStateIconButton.h"

void QBSoundSwitches::show(QBStateIconButton* sound, QBStateIconButton* music) {
    const QBAppSettings* settings = QBAppSettings::instance();
    if (sound) {
        sound->setPushed(!settings->soundEnabled());
    }
    if (music) {
        music->setPushed(!settings->musicEnabled());
    }
}

void QBSoundSwitches::flipSound() {
    QBAppSettings* settings = QBAppSettings::instance();
    settings->soundEnabled(!settings->soundEnabled());
}

void QBSoundSwitches::flipMusic() {
    QBAppSettings* settings = QBAppSettings::instance();
    settings->musicEnabled(!settings->musicEnabled());
}
