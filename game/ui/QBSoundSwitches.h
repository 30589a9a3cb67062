#pragma once
// The sound and music switches as the main menu, the pause window and the settings window
// show them: a switch is pushed while its sound is off. Each screen builds its own pair where
// its layout puts them; all three read and flip the settings through here.

class QBStateIconButton;

class QBSoundSwitches {
public:
    static constexpr const char* kCaptionSound = "sound";
    static constexpr const char* kCaptionMusic = "music";

    // Shows the settings as they stand on the pair (either may be null).
    static void show(QBStateIconButton* sound, QBStateIconButton* music);
    // A press: the setting turns over (and the switch, pushed by the press, agrees with it).
    static void flipSound();
    static void flipMusic();
};
