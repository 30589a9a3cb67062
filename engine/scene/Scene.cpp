/*
 * Copies the director's visible size into the scene once, during init.
 */
#include "engine/scene/Scene.h"

#include "engine/scene/Director.h"

namespace eng {

Scene* Scene::create() {
    return makeAutoreleased<Scene>();
}

bool Scene::init() {
    setContentSize(Director::instance().visibleSize());
    return true;
}

}  // namespace eng
