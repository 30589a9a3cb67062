/*
 * The engine's two touch callbacks are turned into control events and sent through one handler
 * list, so the game's action, the click sound and later additions share a path. init must succeed
 * before the button is usable, since it builds both backgrounds and registers those callbacks.
 * Calling sendActions directly runs the same handlers without a touch.
 */
#include "game/ui/QBButton.h"

#include "engine/base/Ref.h"
#include "game/shell/QBSoundManager.h"
#include "game/ui/QBUiArt.h"

QBButton* QBButton::create(float width, float height, Handler action) {
    return eng::makeAutoreleased<QBButton>(width, height, std::move(action));
}

bool QBButton::init(float width, float height, Handler action) {
    QBSoundManager::instance()->preloadEffect(QBSoundManager::SoundButton);

    // With empty content an automatic side is only the margins: 20 wide, 14 high.
    const eng::Size size = automaticSize(width, height, {0, 0});
    eng::NineSliceSprite* normal = QBUiArt::frame(QBUiArt::kButtonNormal, size);
    eng::NineSliceSprite* highlighted = QBUiArt::frame(QBUiArt::kButtonHighlighted, size);
    if (!normal || !highlighted || !eng::TouchButton::init(normal, highlighted, nullptr)) {
        return false;
    }
    setPreferredSize(size);
    setZoomOnTouchDown(false);

    // An empty std::function would throw when called, so a missing action is not registered.
    if (action) {
        addHandler(ControlEventTouchUpInside, std::move(action));
    }
    addHandler(ControlEventTouchUpInside,
               [this](eng::Ref* sender, int event) { playClickSound(sender, event); });

    onTouchDown([this](eng::TouchButton*) { sendActions(ControlEventTouchDown); });
    onTouchUpInside([this](eng::TouchButton*) { sendActions(ControlEventTouchUpInside); });
    return true;
}

void QBButton::addHandler(int controlEvents, Handler handler) {
    m_handlers.emplace_back(controlEvents, std::move(handler));
}

void QBButton::sendActions(int controlEvent) {
    // A handler may close the window holding this button, or add handlers: keep the button
    // alive and walk a copy.
    eng::RefPtr<QBButton> keepAlive(this);
    const auto handlers = m_handlers;
    for (const auto& [events, handler] : handlers) {
        // A mask of 33 (1 + 32) matches both events.
        if (events & controlEvent) {
            handler(this, controlEvent);
        }
    }
}

QBButton::ControlState QBButton::controlState() const {
    if (!isEnabled()) {
        return ControlStateDisabled;
    }
    return isHighlighted() ? ControlStateHighlighted : ControlStateNormal;
}

eng::Size QBButton::automaticSize(float width, float height, eng::Size content, float scale) {
    // The scale applies only to automatic sides: width 0, content 50 and scale 2 give (50 + 20) *
    // 2 = 140.
    return {width > 0 ? width : (content.width + 2 * kHorizontalMargin) * scale,
            height > 0 ? height : (content.height + 2 * kVerticalMargin) * scale};
}

void QBButton::playClickSound(eng::Ref*, int) {
    QBSoundManager::instance()->playEffect(QBSoundManager::SoundButton);
}
