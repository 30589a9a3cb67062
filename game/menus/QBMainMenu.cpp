#include "game/menus/QBMainMenu.h"

#include "engine/render/Sprite.h"
#include "engine/text/Label.h"
#include "game/app/QBAppSettings.h"

QBMainMenu* QBMainMenu::create() {
    return eng::makeAutoreleased<QBMainMenu>();
}

eng::Scene* QBMainMenu::scene() {
    // The first scene: settings and the player record are ready before the type is registered.
    QBAppSettings::instance()->init();
    enterSceneType(QBAppSettings::SceneMenu);
    return sceneWith(create());
}

bool QBMainMenu::init() {
    if (!QBScene::init()) {
        return false;
    }
    const eng::Size size = QBAppSettings::visibleSize();
    const float g = QBAppSettings::guiScale();

    // The title picture is drawn for a 640-high screen and scaled to the height.
    if (eng::Sprite* background = eng::Sprite::create("title/bg.jpg")) {
        background->setPosition(size.width / 2, size.height / 2);
        background->setScale(size.height / 640.f);
        addChild(background);
    }
    if (eng::Label* title = eng::Label::create("Orbit Warden", QBAppSettings::m_fontPath)) {
        title->setPosition(size.width / 2, size.height * 0.75f);
        title->setScale(3 * g);
        addChild(title);
    }
    return true;
}
