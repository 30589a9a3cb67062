#pragma once
// The window the pause button opens; while it is open the level stands still. It offers
// Restart, Levels and Main menu, the sound and music switches, Settings, which opens the
// settings window in its place and comes back when that closes, and the close button, which
// resumes the level.
//
// The interface makes it once per level and opens the same window again each time, so the
// switches' toggles keep their state between openings; they are set from the settings again
// whenever the window enters the screen, so they can never disagree with them (pushed means
// switched off).

#include "engine/base/Ref.h"
#include "game/ui/QBSoundSwitches.h"
#include "game/ui/QBStateIconButton.h"
#include "game/ui/QBWindow.h"

class QBLevelPauseWindow : public QBWindow {
public:
    enum ButtonTag : int {
        TagRestart = 0,
        TagLevels = 1,
        TagSound = 2,
        TagMusic = 3,
        TagMainMenu = 4,
        TagSettings = 5,
    };
    static constexpr const char* kCaptionSettings = "Settings";
    static constexpr const char* kCaptionSound = QBSoundSwitches::kCaptionSound;
    static constexpr const char* kCaptionMusic = QBSoundSwitches::kCaptionMusic;

    static QBLevelPauseWindow* create();
    bool init() override;
    void onEnter() override;
    const char* className() const override { return "QBLevelPauseWindow"; }

    // Whether the interface must build a new one instead of reopening this one (never, so far).
    bool IsNeedToRecreate() const { return m_needToRecreate; }

    QBStateIconButton* soundToggle() const { return m_sound.get(); }
    QBStateIconButton* musicToggle() const { return m_music.get(); }
    // A button by its tag, or nullptr.
    QBButton* button(int tag) const;

    void btnCallback(eng::Ref* sender, int controlEvent);

protected:
    QBLevelPauseWindow() = default;
    template <typename T, typename... Args>
    friend T* eng::makeAutoreleased(Args&&... args);

private:
    // The toggles as the settings stand.
    void showSwitches();

    bool m_needToRecreate = false;
    eng::RefPtr<QBStateIconButton> m_sound;
    eng::RefPtr<QBStateIconButton> m_music;
};
