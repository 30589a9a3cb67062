/*
 * Holds no state: the outcome windows call these functions to make their buttons and labels and to
 * leave a level. A pressed button's tag goes through exitOf to become an Exit, and leave carries
 * that out by asking the level or by changing to a menu scene. Whether a scene change is pending
 * is asked of QBScene each time.
 */
#include "game/ui/hud/QBOutcomeWindowKit.h"

#include "game/battle/QBLevel.h"
#include "game/shell/QBAppSettings.h"
#include "game/shell/QBScene.h"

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

// Measures a one-character label, so the result follows the font in use instead of a fixed number.
float QBOutcomeWindowKit::lineHeight() {
    const eng::Label* probe = eng::Label::create("0", QBAppSettings::m_fontPath);
    return probe ? probe->contentSize().height : 0.f;
}

bool QBOutcomeWindowKit::canLeave() {
    return QBScene::canChangeScene();
}

// leave handles restart and next level itself, so the default here serves the main menu. An Exit
// added without a case in either switch also ends there.
QBScene::Menu QBOutcomeWindowKit::menuOf(Exit exit) {
    switch (exit) {
        case ExitLevelSelect:
            return QBScene::Menu::LevelSelect;
        case ExitBestiary:
            return QBScene::Menu::Bestiary;
        default:
            return QBScene::Menu::Main;
    }
}

std::optional<QBOutcomeWindowKit::Exit> QBOutcomeWindowKit::exitOf(
    std::span<const ExitButton> exits, int tag) {
    // The first entry with the tag wins, so tags within one window's list should differ.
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
            const QBScene::Menu menu = menuOf(exit);
            QBScene::changeScene([menu] { return QBScene::menuScene(menu); });
            break;
        }
    }
    // Success is read back from the pending state: a change that has begun makes canLeave false
    // and this true. With a null level nothing begins, so the result is false.
    return !canLeave();
}
