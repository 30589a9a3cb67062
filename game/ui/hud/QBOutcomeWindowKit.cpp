/*
 * Makes the buttons and labels the outcome windows share and carries out their exits. A window's
 * handler turns the pressed button's tag into an exit with exitOf and hands it to leave, which
 * either asks the level to move on or replaces the scene with a start screen. The pending scene
 * change is the one shared state: it is checked before acting and again afterwards to report the
 * result.
 */
#include "game/ui/hud/QBOutcomeWindowKit.h"

#include "game/app/QBAppSettings.h"
#include "game/app/QBScene.h"
#include "game/app/StartScenes.h"
#include "game/battle/QBLevel.h"

namespace {
constexpr float kCaptionScale = 1;
}  // namespace

QBTextButton* QBOutcomeWindowKit::textButton(const char* caption, eng::Size size, int tag,
                                             QBButton::Handler action) {
    QBTextButton* button =
        QBTextButton::createInked(caption, size, std::move(action), kCaptionScale);
    if (button) {
        button->setTag(tag);
    }
    return button;
}

eng::Label* QBOutcomeWindowKit::label(const std::string& text, eng::Color3B colour, float scale,
                                      eng::Vec2 anchor, eng::TextAlignment alignment) {
    eng::Label* label = eng::Label::create(text, QBAppSettings::m_fontPath, 0, alignment);
    if (label) {
        label->setColor(colour);
        label->setScale(scale);
        label->setAnchorPoint(anchor);
    }
    return label;
}

// Measures a throwaway label that is never added to a scene.
float QBOutcomeWindowKit::lineHeight() {
    const eng::Label* probe = eng::Label::create("0", QBAppSettings::m_fontPath);
    return probe ? probe->contentSize().height : 0.f;
}

bool QBOutcomeWindowKit::canLeave() {
    return QBScene::canChangeScene();
}

StartTarget::Kind QBOutcomeWindowKit::menuOf(Exit exit) {
    switch (exit) {
        case ExitLevelSelect:
            return StartTarget::Kind::Levels;
        case ExitBestiary:
            return StartTarget::Kind::Bestiary;
        // Stands for the main menu. Restart and next level would land here too, but leave handles
        // them before asking.
        default:
            return StartTarget::Kind::Menu;
    }
}

std::optional<QBOutcomeWindowKit::Exit> QBOutcomeWindowKit::exitOf(
    std::span<const ExitButton> exits, int tag) {
    // The first entry with the tag wins. No match is an ordinary result: it tells the handler that
    // the button is not an exit.
    for (const ExitButton& button : exits) {
        if (button.tag == tag) {
            return button.exit;
        }
    }
    return std::nullopt;
}

bool QBOutcomeWindowKit::leave(Exit exit, QBLevel* level) {
    if (!canLeave()) {
        return false;
    }
    switch (exit) {
        case ExitRestart:
            if (level) {
                level->restart();
            }
            break;
        case ExitNextLevel:
            if (level) {
                level->gotoNextLevel();
            }
            break;
        default: {
            StartTarget target;
            target.kind = menuOf(exit);
            // The function refers to the local target, so changeScene has to call it before
            // returning.
            QBScene::changeScene([&target] { return StartScenes::create(target); });
            break;
        }
    }
    // Success is read from the scene change now pending. With no level to restart or follow
    // nothing was started, so the answer is false.
    return !canLeave();
}
