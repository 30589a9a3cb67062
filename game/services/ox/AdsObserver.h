#pragma once
// Whoever acts on the rewards the ad networks pay out. Registered with ox::Ads, it is told of
// each reward on the frame-loop thread, at the start of the frame after the platform reported
// it (see PlatformEvents). It must unregister before it goes.

namespace ox {

class AdsObserver {
public:
    virtual ~AdsObserver() = default;
    // A rewarded video of network `id` was watched to its end.
    virtual void onVideoRewardReceived(int id, int amount) = 0;
    // An offer of the offer wall of `network` was completed; the amount may have a fraction.
    virtual void onOfferWallSuccess(int network, double amount) = 0;
};

}  // namespace ox
