/*
 * Ties the engine's backend pointer to one object's lifetime: construction sets it, destruction
 * empties the caches and scenes before clearing it.
 */
#include "game/drivers/BackendInstallation.h"

#include "engine/platform/Platform.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/text/FontCache.h"
#include "game/shell/QBTextureLoader.h"

BackendInstallation::BackendInstallation(eng::Backend& backend) {
    eng::Platform::setBackend(&backend);
}

BackendInstallation::~BackendInstallation() {
    QBTextureLoader::Inst()->UnloadAllTextures();
    eng::Director::instance().purge();
    eng::FontCache::instance().clear();
    eng::TextureCache::instance().removeAllTextures();
    // Cleared last, so a backend is still installed while the calls above run.
    eng::Platform::setBackend(nullptr);
}
