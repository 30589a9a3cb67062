#pragma once
// The functions the platform side calls back, exported under the names its classes look for
// ("com/marrowind/oxhelper/Helper", "com/marrowind/oxads/Ads"). The first two arguments are the
// platform's environment and class handles, which the game does not use. Each only posts its
// event to PlatformEvents; the frame loop acts on it at the start of the next frame.

#if defined(_WIN32)
#define OX_EXPORT __declspec(dllexport)
#else
#define OX_EXPORT __attribute__((visibility("default")))
#endif

extern "C" {

OX_EXPORT void Java_com_marrowind_oxhelper_Helper_sharedOnDialogBoxCallback(void* env, void* cls,
                                                                            int button);
OX_EXPORT void Java_com_marrowind_oxads_Ads_sharedOnVideoRewardReceived(void* env, void* cls,
                                                                        int id, int amount);
OX_EXPORT void Java_com_marrowind_oxads_Ads_sharedOnOfferWallSuccess(void* env, void* cls,
                                                                     int network, double amount);
}
