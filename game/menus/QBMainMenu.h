#pragma once
// The first scene and the hub the other menus return to: the animated title picture (blinking
// stars, the mothership fading in and bobbing, the game's title rising into place), "Play",
// which opens the play window (campaign or survival), "Bestiary", the sound and music
// switches, "Settings", which opens the settings window, and the more-games button.
//
// Two states: browsing, and a window open (the play window or the settings window, with its
// close button) while the menu's own buttons are off. The switches show the settings when the
// menu is built and again when a window closes (pushed means off) and toggle them on every
// press. When the last run left a level
// unfinished, the menu opens on a notice that offers to resume it, in the play window's place.

#include "engine/base/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Scene.h"
#include "game/menus/QBMenuWindowSlot.h"
#include "game/shell/QBScene.h"
#include "game/ui/QBSoundSwitches.h"
#include "game/ui/QBStateIconButton.h"
#include "game/ui/QBTextButton.h"
#include "game/ui/QBUiArt.h"

class QBMainMenu : public QBScene {
public:
    static constexpr const char* kCaptionPlay = "Play";
    static constexpr const char* kCaptionMoreGames = "  MORE   \n  GAMES   ";
    static constexpr const char* kCaptionBestiary = "Bestiary";
    static constexpr const char* kCaptionSound = QBSoundSwitches::kCaptionSound;
    static constexpr const char* kCaptionMusic = QBSoundSwitches::kCaptionMusic;
    static constexpr const char* kCaptionSettings = "Settings";
    static constexpr const char* kShownEngagement = "main_menu_displayed";
    static constexpr const char* kShownEvent = "Main_Menu";

    // Where the buttons go on a screen of `visible` points at GUI scale `g`: every button is
    // drawn at `buttonScale` (g, or 0.65 g taken to a whole scale on a screen exactly 480 high,
    // where g x 1 would not leave room for the title).
    struct Layout {
        float buttonScale;
        eng::Vec2 play, moreGames, sound, music, bestiary, settings;
    };
    static Layout layout(eng::Size visible, float g);

    static QBMainMenu* create();
    // Registers the menu scene type and asks for the menu music before building the layer.
    static eng::Scene* scene();

    bool init() override;
    const char* className() const override { return "QBMainMenu"; }

    void menuPlayCallback(eng::Ref* sender, int controlEvent);
    void menuCloseCallback(eng::Ref* sender, int controlEvent);
    void bestiaryCallback(eng::Ref* sender, int controlEvent);
    void soundCallback(eng::Ref* sender, int controlEvent);
    void musicCallback(eng::Ref* sender, int controlEvent);
    void settingsCallback(eng::Ref* sender, int controlEvent);
    void moreGamesCallback(eng::Ref* sender, int controlEvent);
    // The notice of a level the last run did not finish: resume it, or discard it (its close
    // button too).
    void resumeLevelCallback();
    void discardLevelCallback(eng::Ref* sender, int controlEvent);
    // The play, more-games, bestiary and settings buttons and the two switches, together.
    void disableMenu();
    void enableMenu();

    QBTextButton* playButton() const { return m_play.get(); }
    QBTextButton* moreGamesButton() const { return m_moreGames.get(); }
    QBTextButton* bestiaryButton() const { return m_bestiary.get(); }
    QBTextButton* settingsButton() const { return m_settings.get(); }
    QBStateIconButton* soundSwitch() const { return m_sound.get(); }
    QBStateIconButton* musicSwitch() const { return m_music.get(); }
    // The menu's one window: the play window, the resume offer or the settings.
    const QBMenuWindowSlot& playWindow() const { return m_playWindow; }
    eng::Sprite* mothership() const { return m_mothership.get(); }
    eng::Sprite* title() const { return m_title.get(); }

private:
    template <typename T, typename... Args>
    friend T* eng::makeAutoreleased(Args&&... args);
    QBMainMenu() = default;

    void setMenuEnabled(bool enabled);
    // The two switches as the settings stand.
    void showSwitches();
    void addTitle();
    void addButtons();
    // Opens the notice when a level can be resumed.
    void offerResume();
    QBTextButton* addTextButton(const char* caption, eng::Size size, float captionScale,
                                eng::Vec2 anchor, eng::Vec2 at, float scale,
                                void (QBMainMenu::*callback)(eng::Ref*, int));
    QBStateIconButton* addSwitch(const QBUiArt::Region& on, const QBUiArt::Region& off,
                                 const char* caption, bool pushed, eng::Vec2 at, float scale,
                                 void (QBMainMenu::*callback)(eng::Ref*, int));
    // A title picture scaled to the screen height, added now.
    eng::Sprite* addPicture(const char* file, eng::Vec2 anchor, eng::Vec2 at);

    eng::RefPtr<eng::Sprite> m_mothership;
    eng::RefPtr<eng::Sprite> m_title;
    eng::RefPtr<QBTextButton> m_play;
    eng::RefPtr<QBTextButton> m_moreGames;
    eng::RefPtr<QBTextButton> m_bestiary;
    eng::RefPtr<QBTextButton> m_settings;
    eng::RefPtr<QBStateIconButton> m_sound;
    eng::RefPtr<QBStateIconButton> m_music;
    QBMenuWindowSlot m_playWindow;
};
