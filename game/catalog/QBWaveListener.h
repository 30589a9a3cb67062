#pragma once
// What the wave schedule needs from the level that plays it. QBLevel implements it; tests use
// a fake.

class QBWaveListener {
public:
    virtual ~QBWaveListener() = default;
    // Spawn one ship of this QBEnemy::Type.
    virtual void addEnemy(int type) = 0;
    // The last subwave of the running wave has completed, so nothing of it is pending any
    // more. The level runs its end-of-wave check here too: when the wave's last ship left the
    // field before that final interval ran out, the check it made then still counted the
    // pending completion, and nothing else would check again.
    virtual void onWaveCompleted() = 0;
};
