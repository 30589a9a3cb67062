/*
 * Wraps the platform's answers in event types and queues them, so no receiver runs on the calling
 * thread. The type chosen here decides which receiver PlatformEvents calls later.
 */
#include "game/services/ox/NativeCallbacks.h"

#include "game/services/ox/PlatformEvents.h"

extern "C" {

void Java_com_marrowind_oxhelper_Helper_sharedOnDialogBoxCallback(void*, void*, int button) {
    ox::PlatformEvents::instance().post(ox::PlatformEvents::DialogAnswer{button});
}

void Java_com_marrowind_oxads_Ads_sharedOnVideoRewardReceived(void*, void*, int id, int amount) {
    ox::PlatformEvents::instance().post(ox::PlatformEvents::VideoReward{id, amount});
}

void Java_com_marrowind_oxads_Ads_sharedOnOfferWallSuccess(void*, void*, int network,
                                                           double amount) {
    ox::PlatformEvents::instance().post(ox::PlatformEvents::OfferWallReward{network, amount});
}
}
