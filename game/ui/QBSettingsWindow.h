#pragma once
// The player's settings on one panel: the sound and music switches (the same icons as on the
// main menu and in the pause window, pushed meaning off) and under them the comfort switches
// and the faster speeds one in rows of two, each a text button that names its setting and says
// "on" or "off".
//
// Every press flips the setting in QBAppSettings at once and redraws the button's state; a
// scene built afterwards follows the new value, and what reads a setting while it plays
// (the shake, the hit marks, the glyphs) reads it live. The button's caption (what scripts
// press) is the setting's name alone, so it stays the same whichever way the switch stands.
//
// The main menu shows the window in its window slot, which adds the close button; the level's
// interface opens it from the pause window, and then the window brings its own close button.

#include <string>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/render/NineSliceSprite.h"
#include "game/shell/QBAppSettings.h"
#include "game/ui/QBIconButton.h"
#include "game/ui/QBSoundSwitches.h"
#include "game/ui/QBStateIconButton.h"
#include "game/ui/QBTextButton.h"
#include "game/ui/QBWindow.h"

class QBSettingsWindow : public QBWindow {
public:
    static constexpr const char* kTitle = "Settings";
    static constexpr const char* kCaptionSound = QBSoundSwitches::kCaptionSound;
    static constexpr const char* kCaptionMusic = QBSoundSwitches::kCaptionMusic;
    static constexpr const char* kOn = "on";
    static constexpr const char* kOff = "off";

    // One comfort switch: its caption (shown on the first line, pressed by scripts) and the
    // setting it flips.
    struct Switch {
        const char* caption;
        bool (QBAppSettings::*get)() const;
        void (QBAppSettings::*set)(bool);
    };
    static const std::vector<Switch>& switches();

    // Where the parts go, in window units around the panel's centre: the title, the two icon
    // switches and a centre per comfort switch (rows of two; a last one alone is centred).
    static constexpr eng::Size kIconSwitch{40, 40};
    static constexpr eng::Size kTextSwitch{130, 44};
    struct Layout {
        eng::Size panel;
        eng::Vec2 title;
        eng::Vec2 sound;
        eng::Vec2 music;
        std::vector<eng::Vec2> switches;
    };
    static Layout layout(size_t switches);

    // `ownClose`: the window adds the standard close button (in the level's interface).
    static QBSettingsWindow* create(bool ownClose);
    using QBWindow::init;
    bool init(bool ownClose);
    void onEnter() override;
    void onExit() override;
    const char* className() const override { return "QBSettingsWindow"; }

    eng::Size panelSize() const { return m_panelSize; }
    eng::NineSliceSprite* panel() const { return m_panel.get(); }
    // Its own close button, or nullptr when the menu's window slot adds one.
    QBIconButton* closeButton() const { return m_close.get(); }
    QBStateIconButton* soundToggle() const { return m_sound.get(); }
    QBStateIconButton* musicToggle() const { return m_music.get(); }
    // The comfort switch captioned `caption`, or nullptr.
    QBTextButton* switchButton(const std::string& caption) const;
    // What a comfort switch's button shows: its caption and, under it, "on" or "off".
    static std::string shownText(const Switch& which, bool on);

protected:
    QBSettingsWindow() = default;
    template <typename T, typename... Args>
    friend T* eng::makeAutoreleased(Args&&... args);

private:
    void addIconSwitches(const Layout& at);
    void addComfortSwitches(const Layout& at);
    // Every button as the settings stand.
    void showSettings();

    eng::Size m_panelSize;
    eng::RefPtr<eng::NineSliceSprite> m_panel;
    eng::RefPtr<QBIconButton> m_close;
    eng::RefPtr<QBStateIconButton> m_sound;
    eng::RefPtr<QBStateIconButton> m_music;
    std::vector<eng::RefPtr<QBTextButton>> m_switches;  // in the order of switches()
};
