#include "game/app/AppDelegate.h"

#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/KeyValueStore.h"
#include "engine/scene/Director.h"
#include "engine/text/FontCache.h"
#include "game/app/StartScenes.h"
#include "game/battle/QBLevel.h"
#include "game/services/QBPlatformServices.h"
#include "game/services/QBRewards.h"
#include "game/services/QBServicesConfig.h"
#include "game/services/ox/Ads.h"
#include "game/shell/QBAppSettings.h"
#include "game/shell/QBRandomSeed.h"
#include "game/shell/QBTextureLoader.h"
#include "game/ui/hud/QBLevelGui.h"

AppDelegate::AppDelegate() {
    eng::Director& director = eng::Director::instance();
    // The handler captures this, so the destructor must clear it before the object is gone.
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
    ox::Ads::shared()->addObserver(this);
}

AppDelegate::~AppDelegate() {
    ox::Ads::shared()->removeObserver(this);
    eng::Director::instance().setLifecycleHandler(nullptr);
}

std::optional<std::string> AppDelegate::applicationDidFinishLaunching(const LaunchOptions& o) {
    eng::Director& director = eng::Director::instance();

    QBRandomSeed::setFixedSeed(o.seed);
    QBRandomSeed::seedGenerator();

    // 1. Platform services.
    QBPlatformServices::initFromFile(
        o.servicesPath.value_or(QBServicesConfig::defaultPath(o.saveDir)));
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
    StartScenes::installMenus();
    director.runWithScene(StartScenes::create(o.start, o.startHonoursLocks));
    m_pauseOnReturn = o.pauseOnReturn;
    m_launched = true;
    return std::nullopt;
}

void AppDelegate::applicationDidEnterBackground() {
    eng::Director::instance().stopAnimation();
    eng::KeyValueStore::instance().flush();
}

void AppDelegate::applicationWillEnterForeground() {
    eng::Director::instance().startAnimation();
    if (m_pauseOnReturn && QBLevel::m_instance) {
        QBLevel::m_instance->gui()->pauseOnReturn();
    }
}

void AppDelegate::applicationWillTerminate() {
    if (m_launched) {
        eng::KeyValueStore::instance().flush();
    }
    eng::Director::instance().end();
}

void AppDelegate::onVideoRewardReceived(int id, int amount) {
    // The free repair's video restores the base whatever amount its network reports: the
    // bounds are those of gold, and only the other networks pay gold.
    if (id != QBPlatformServices::kFreeHealthVideo) {
        if (!QBRewards::acceptable(amount)) {
            eng::log("video reward of network %d refused: %d is not a whole amount from 1 to %d",
                     id, amount, QBRewards::kMaxReward);
            return;
        }
        QBRewards::addReserveGold(amount, "video reward");
        return;
    }
    if (QBPlatformServices::onVideoRewardReceived(id, amount)) {
        return;  // the lose window had it
    }
    if (QBLevel* level = QBLevel::m_instance) {
        level->useFreeHealth();
    } else {
        eng::log("free repair's reward: no level to repair");
    }
}

void AppDelegate::onOfferWallSuccess(int network, double amount) {
    // The network reports a double; offerWallGold gives the whole gold to add, or nothing when the
    // amount is refused.
    const std::optional<int> gold = QBRewards::offerWallGold(amount);
    if (!gold) {
        eng::log("offer-wall reward of network %d refused: %g is not an amount from 1 to %d",
                 network, amount, QBRewards::kMaxReward);
        return;
    }
    QBRewards::addReserveGold(*gold, "offer-wall reward");
}
