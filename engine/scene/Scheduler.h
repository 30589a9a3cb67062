#pragma once
// Per-frame updates and timers, grouped by target so that a target can be paused, resumed and
// cleared as a whole. Driven by tick(dt) once a frame.
//
// Timing rule (shared with actions): a timer fires on the frame where its time is reached;
// elapsed time is kept in double and compared with a small tolerance, so 30 ticks of 1/60 s
// reach 0.5 s. Work scheduled during a tick starts counting with the next tick. Callbacks may
// schedule, unschedule, pause or destroy anything, including their own target.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/base/TargetTable.h"

namespace eng {

class Scheduler {
public:
    using Callback = std::function<void(float dt)>;

    // One per-frame update per target (a second call replaces the callback).
    void scheduleUpdate(Ref* target, Callback callback, bool paused);
    void unscheduleUpdate(Ref* target);
    bool isUpdateScheduled(const Ref* target) const;

    // A timer named `key` on `target`: first fires after `delay`, then every `interval`
    // (0 = every frame), `count` times in all (0 = until unscheduled). The callback receives
    // the time since it last fired (or since it was scheduled). Scheduling an existing key
    // replaces that timer.
    void schedule(Ref* target, const std::string& key, Callback callback, double interval,
                  double delay, unsigned count, bool paused);
    void unschedule(Ref* target, const std::string& key);
    bool isScheduled(const Ref* target, const std::string& key) const;

    // Removes the update and every timer of the target.
    void unscheduleAll(Ref* target);

    void pauseTarget(Ref* target);
    void resumeTarget(Ref* target);
    bool isTargetPaused(const Ref* target) const;

    void tick(float dt);

    // Forgets every target (between tests).
    void clear();

private:
    struct Timer {
        std::string key;
        Callback callback;
        double interval = 0;
        double untilNext = 0;  // time still to wait before the next firing
        double sinceLast = 0;
        unsigned remaining = 0;  // 0 = forever
        uint64_t addedInTick = 0;
        bool dead = false;
    };
    struct Entry {
        Ref* target = nullptr;
        Callback update;
        bool hasUpdate = false;
        uint64_t updateAddedInTick = 0;
        bool paused = false;
        bool dead = false;
        std::vector<Timer> timers;
    };

    Entry& findOrAdd(Ref* target, bool paused);
    void runTimers(Entry& entry, double dt);
    void eraseDeadTimers(Entry& entry);
    void compact();
    void removeEntryIfEmpty(const Ref* target);

    TargetTable<Ref, Entry> m_entries;
    uint64_t m_tickSerial = 1;
    bool m_ticking = false;
    bool m_needsCompact = false;
};

}  // namespace eng
