/*
 * Runs a scene factory and hands its result to the director, and separately records the scene type
 * and picks its music. sceneWith and contentOf are the two directions between a content layer and
 * the engine scene that wraps it. The menu factory is a single process-wide callback, empty until
 * setMenuScenes is called.
 */
#include "game/shell/QBScene.h"

#include <utility>

#include "engine/scene/Director.h"
#include "game/shell/QBSoundManager.h"

void QBScene::enterSceneType(QBAppSettings::SceneType type) {
    // Recorded first, because the music calls below compare the previous type, which this line
    // shifts.
    QBAppSettings::instance()->currentSceneType(type);
    switch (type) {
        case QBAppSettings::SceneMenu:
        case QBAppSettings::SceneBestiary:
            QBSoundManager::instance()->playMenuMusic();
            break;
        case QBAppSettings::SceneLevel:
            QBSoundManager::instance()->playLevelMusic();
            break;
        case QBAppSettings::SceneNone:
            break;
    }
}

eng::Scene* QBScene::sceneWith(QBScene* content) {
    eng::Scene* scene = eng::Scene::create();
    if (scene && content) {
        scene->addChild(content);
    }
    return scene;
}

QBScene* QBScene::contentOf(const eng::Scene* scene) {
    if (!scene) {
        return nullptr;
    }
    for (eng::Node* child : scene->children()) {
        if (auto* content = dynamic_cast<QBScene*>(child)) {
            return content;
        }
    }
    return nullptr;
}

bool QBScene::canChangeScene() {
    return eng::Director::instance().pendingScene() == nullptr;
}

namespace {

QBScene::MenuScenes& menuScenes() {
    static QBScene::MenuScenes scenes;
    return scenes;
}

}  // namespace

void QBScene::setMenuScenes(MenuScenes scenes) {
    menuScenes() = std::move(scenes);
}

eng::Scene* QBScene::menuScene(Menu menu) {
    return menuScenes() ? menuScenes()(menu) : nullptr;
}

bool QBScene::changeScene(const std::function<eng::Scene*()>& factory) {
    if (!canChangeScene()) {
        return false;
    }
    // An empty factory, or one that returns null, leaves the running scene in place.
    eng::Scene* next = factory ? factory() : nullptr;
    if (!next) {
        return false;
    }
    eng::Director::instance().replaceScene(next);
    return true;
}
