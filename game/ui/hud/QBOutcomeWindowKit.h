#pragma once
// What the level-complete, lose and pause windows share: their text buttons (caption ink,
// white while pressed, the button's tag telling the window's handler which it is), their
// labels in the game font, and the ways out of a level they offer.
//
// Leaving happens once: while a scene change is pending (a restart, the next level or a menu
// chosen already in this frame) every further way out is refused, so a double tap or a second
// window's button cannot build a second level or replace the scene twice.

#include <optional>
#include <span>
#include <string>

#include "engine/text/Label.h"
#include "game/shell/QBScene.h"
#include "game/ui/QBButton.h"
#include "game/ui/QBTextButton.h"

class QBLevel;

class QBOutcomeWindowKit {
public:
    enum Exit {
        ExitRestart,
        ExitNextLevel,
        ExitLevelSelect,
        ExitMainMenu,
        ExitBestiary,
    };

    // The buttons' captions (scripts press them by these).
    static constexpr const char* kCaptionRestart = "Restart";
    static constexpr const char* kCaptionLevels = "Levels";
    static constexpr const char* kCaptionNextLevel = "Next\nlevel";
    static constexpr const char* kCaptionMainMenu = "Main\nmenu";

    static QBTextButton* textButton(const char* caption, eng::Size size, int tag,
                                    QBButton::Handler action);
    // A label of `colour` at `scale`, its anchor at `anchor`; nullptr without the font.
    static eng::Label* label(const std::string& text, eng::Color3B colour, float scale,
                             eng::Vec2 anchor,
                             eng::TextAlignment alignment = eng::TextAlignment::Left);
    // The height of one line of the game font, unscaled (0 without the font).
    static float lineHeight();

    // Whether a way out may still be taken (no scene change is pending).
    static bool canLeave();
    // Takes `exit` for `level` (the level the window belongs to); false, and nothing done,
    // when a scene change is already pending or there is no level to restart or follow.
    static bool leave(Exit exit, QBLevel* level);

    // Which way out each of a window's exit buttons (by its tag) takes.
    struct ExitButton {
        int tag;
        Exit exit;
    };
    // The way out of the exit button tagged `tag` in `exits`, or none.
    static std::optional<Exit> exitOf(std::span<const ExitButton> exits, int tag);

private:
    static QBScene::Menu menuOf(Exit exit);
};
