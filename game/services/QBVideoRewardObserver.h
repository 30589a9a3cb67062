#pragma once
// Whoever waits for the reward of a rewarded video (the lose window, for its free repair). It
// registers with QBPlatformServices and must unregister before it goes.

class QBVideoRewardObserver {
public:
    virtual ~QBVideoRewardObserver() = default;
    virtual void videoRewardReceived(int id, int amount) = 0;
};
