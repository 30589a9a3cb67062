#include "game/app/AppDelegate.h"

#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/KeyValueStore.h"
#include "engine/scene/Director.h"
#include "engine/text/FontCache.h"
#include "game/app/QBAppSettings.h"
#include "game/app/QBRandomSeed.h"
#include "game/app/QBTextureLoader.h"
#include "game/app/StartScenes.h"
#include "game/services/QBPlatformServices.h"

AppDelegate::AppDelegate() {
    eng::Director& director = eng::Director::instance();
    director.setLifecycleHandler([this](eng::LifecycleEvent event) {
        switch (event) {
            case eng::LifecycleEvent::Background:
                applicationDidEnterBackground();
                break;
            case eng::LifecycleEvent::Foreground:
                applicationWillEnterForeground();
                break;
            case eng::LifecycleEvent::Quit:
                applicationWillTerminate();
                break;
        }
    });
}

AppDelegate::~AppDelegate() {
    eng::Director::instance().setLifecycleHandler(nullptr);
}

std::optional<std::string> AppDelegate::applicationDidFinishLaunching(const LaunchOptions& o) {
    eng::Director& director = eng::Director::instance();

    QBRandomSeed::setFixedSeed(o.seed);
    QBRandomSeed::seedGenerator();

    // 1. Platform services.
    QBPlatformServices::init({o.rewardedVideo});
    // 2. The window or offscreen surface is the backend's, made before we get here.
    // 3. Assets are found under one appended search path.
    eng::FileUtils::instance().addSearchPath(o.assetsDir);
    // Every label needs the font: without it nothing can be shown, so say which file is missing.
    if (!eng::FontCache::instance().font(QBAppSettings::m_fontPath)) {
        return "cannot load the font " + o.assetsDir + "/" + QBAppSettings::m_fontPath;
    }
    // 4. Every texture before the first frame.
    QBTextureLoader::Inst()->PreloadAllTextures();
    // 5. Frame interval.
    director.setAnimationInterval(1.0 / 60.0);
    // 6. The first scene.
    director.runWithScene(StartScenes::create(o.start));
    m_launched = true;
    return std::nullopt;
}

void AppDelegate::applicationDidEnterBackground() {
    eng::Director::instance().stopAnimation();
    eng::KeyValueStore::instance().flush();
}

void AppDelegate::applicationWillEnterForeground() {
    eng::Director::instance().startAnimation();
}

void AppDelegate::applicationWillTerminate() {
    if (m_launched) {
        eng::KeyValueStore::instance().flush();
    }
    eng::Director::instance().end();
}
