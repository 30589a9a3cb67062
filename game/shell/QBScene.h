#pragma once
// The base of every content layer (main menu, level select, bestiary, level): a plain engine
// layer. Every scene on screen is an engine scene holding exactly one of these.

#include <functional>

#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "game/shell/QBAppSettings.h"

class QBScene : public eng::Layer {
public:
    bool init() override { return eng::Layer::init(); }

    // The class name tools see in the state dump.
    virtual const char* className() const { return "QBScene"; }

    // What every scene factory does: registers the scene type (the current one becomes the
    // previous one) and asks for that type's music, which goes on when the previous scene was
    // of the same kind.
    static void enterSceneType(QBAppSettings::SceneType type);
    // A new engine scene holding `content`; a layer that failed to initialise (nullptr) is
    // simply not added.
    static eng::Scene* sceneWith(QBScene* content);
    // The content layer of a scene, or nullptr.
    static QBScene* contentOf(const eng::Scene* scene);

    // Replaces the running scene with the one `factory` makes. Refused (and the factory not
    // called, so no scene type or music is registered) while a scene change is already
    // pending: a double tap, or two buttons pressed in one frame, change the scene once.
    // True when the change was made.
    static bool changeScene(const std::function<eng::Scene*()>& factory);
    // Whether a scene change may still be asked for in this frame.
    static bool canChangeScene();

    // The menus a battle leaves to. The application says how each is made (the start scenes
    // install theirs); a battle knows no menu, only this.
    enum class Menu { Main, LevelSelect, Bestiary };
    using MenuScenes = std::function<eng::Scene*(Menu)>;
    static void setMenuScenes(MenuScenes scenes);
    // A new scene of `menu`, or nullptr when none was installed.
    static eng::Scene* menuScene(Menu menu);
};
