/*
 * Builds the pause menu and carries out its buttons, which all report to btnCallback() and are
 * told apart by tag. The same window is opened many times, so init() lays it out once and
 * onEnter() brings the switches up to date at each showing. Several buttons close this window from
 * inside its own handler, so the handler holds a reference to it and looks up the level before
 * anything closes.
 */
#include "game/ui/hud/QBLevelPauseWindow.h"
#include "game/ui/QBSoundSwitches.h"

#include "game/battle/QBLevel.h"
#include "game/ui/QBSettingsWindow.h"
#include "game/ui/QBUiArt.h"
#include "game/ui/hud/QBLevelGui.h"
#include "game/ui/hud/QBOutcomeWindowKit.h"
#include "game/ui/hud/QBOutcomeWindowLayout.h"
#include "game/ui/hud/QBTurretWindowLayout.h"

namespace {

using Kit = QBOutcomeWindowKit;
using Layout = QBOutcomeWindowLayout;

}  // namespace

QBLevelPauseWindow* QBLevelPauseWindow::create() {
    return eng::makeAutoreleased<QBLevelPauseWindow>();
}

bool QBLevelPauseWindow::init() {
    if (!QBWindow::init()) {
        return false;
    }
    setTag(WindowLevelPause);
    eng::Node* panel = addPanel(Layout::kPausePanel);
    const Layout::Pause at = Layout::pause(QBTurretWindowLayout::panel(Layout::kPausePanel));
    const auto press = [this](eng::Ref* sender, int event) { btnCallback(sender, event); };

    const struct {
        const char* caption;
        int tag;
    } exits[] = {{Kit::kCaptionRestart, TagRestart},
                 {Kit::kCaptionLevels, TagLevels},
                 {Kit::kCaptionMainMenu, TagMainMenu}};
    // Captions and positions are paired by index and the loop runs over the positions, so the
    // layout must not give more places than `exits` has entries.
    for (size_t i = 0; i < at.buttons.size(); ++i) {
        if (QBTextButton* b =
                Kit::textButton(exits[i].caption, Layout::kExitButton, exits[i].tag, press)) {
            b->setAnchorPoint({0.5f, 0.5f});
            b->setPosition(at.buttons[i]);
            addChild(b);
        }
    }
    if (QBTextButton* b =
            Kit::textButton(kCaptionSettings, Layout::kSettingsButton, TagSettings, press)) {
        b->setAnchorPoint({0.5f, 0.5f});
        b->setPosition(at.settings);
        addChild(b);
    }
    // Each entry points at the member that will own its toggle, so one loop can build both and
    // leave them in m_sound and m_music for showSwitches().
    const struct {
        eng::RefPtr<QBStateIconButton>* toggle;
        QBUiArt::Region on, off;
        int tag;
        const char* caption;
        eng::Vec2 at;
    } toggles[] = {
        {&m_sound, QBUiArt::kSoundOn, QBUiArt::kSoundOff, TagSound, kCaptionSound, at.sound},
        {&m_music, QBUiArt::kMusicOn, QBUiArt::kMusicOff, TagMusic, kCaptionMusic, at.music}};
    for (const auto& t : toggles) {
        *t.toggle = QBStateIconButton::create(QBUiArt::sprite(t.on), QBUiArt::sprite(t.off),
                                              Layout::kToggle.width, Layout::kToggle.height, press);
        if (QBStateIconButton* b = t.toggle->get()) {
            b->setTag(t.tag);
            b->setCaption(t.caption);
            b->setAnchorPoint({0.5f, 0.5f});
            b->setPosition(t.at);
            addChild(b);
        }
    }
    showSwitches();
    addCloseButton(panel);
    return true;
}

void QBLevelPauseWindow::onEnter() {
    QBWindow::onEnter();
    showSwitches();
}

void QBLevelPauseWindow::showSwitches() {
    QBSoundSwitches::show(m_sound.get(), m_music.get());
}

// Searches the window's direct children, which works because init() adds these buttons to the
// window and not to the panel.
QBButton* QBLevelPauseWindow::button(int tag) const {
    return dynamic_cast<QBButton*>(getChildByTag(tag));
}

void QBLevelPauseWindow::btnCallback(eng::Ref* sender, int) {
    const auto* pressed = dynamic_cast<QBButton*>(sender);
    if (!pressed) {
        return;
    }
    // The window may close under its own handler.
    const eng::RefPtr<QBLevelPauseWindow> self(this);
    // Taken while the window is still open: once Restart has closed it, levelOf() would return
    // null.
    QBLevel* level = QBLevelGui::levelOf(this);
    // Only the two menus leave straight from here. Restart is kept out of the table because it has
    // to close the window first.
    static constexpr Kit::ExitButton kMenus[] = {{TagLevels, Kit::ExitLevelSelect},
                                                 {TagMainMenu, Kit::ExitMainMenu}};
    if (const auto exit = Kit::exitOf(kMenus, pressed->tag())) {
        Kit::leave(*exit, level);
        return;
    }
    switch (pressed->tag()) {
        case TagRestart:
            // Closed first, while the level is still the running one, so it is resumed.
            if (Kit::canLeave()) {
                if (QBLevelGui* gui = QBLevelGui::hostOf(this)) {
                    gui->closeWindow(this, true);
                }
                Kit::leave(Kit::ExitRestart, level);
            }
            break;
        case TagSound:
            QBSoundSwitches::flipSound();
            break;
        case TagMusic:
            QBSoundSwitches::flipMusic();
            break;
        case TagSettings:
            if (QBLevelGui* gui = QBLevelGui::hostOf(this)) {
                // The settings take this window's place; this one waits to come back.
                gui->openWindow(QBSettingsWindow::create(true));
                // Opening the settings has just closed this window, so it can now queue behind
                // them. `gui` was fetched beforehand, since hostOf() no longer finds the interface
                // for a closed window, and `self` holds the window in between.
                gui->openInTurn(this);
            }
            break;
        default:
            break;
    }
}
