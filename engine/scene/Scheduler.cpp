#include "engine/scene/Scheduler.h"

#include <algorithm>

#include "engine/actions/Action.h"

namespace eng {

Scheduler::Entry& Scheduler::findOrAdd(Ref* target, bool paused) {
    Entry* entry = m_entries.find(target);
    if (!entry) {
        entry = &m_entries.add(target);
    }
    entry->paused = paused;
    return *entry;
}

void Scheduler::scheduleUpdate(Ref* target, Callback callback, bool paused) {
    Entry& entry = findOrAdd(target, paused);
    entry.update = std::move(callback);
    entry.hasUpdate = true;
    entry.updateAddedInTick = m_ticking ? m_tickSerial : 0;
}

void Scheduler::unscheduleUpdate(Ref* target) {
    Entry* entry = m_entries.find(target);
    if (!entry || !entry->hasUpdate) {
        return;
    }
    entry->hasUpdate = false;
    if (m_ticking) {
        // The callback may be the one running right now: keep its storage until the tick ends.
        m_needsCompact = true;
    } else {
        entry->update = nullptr;
        removeEntryIfEmpty(target);
    }
}

bool Scheduler::isUpdateScheduled(const Ref* target) const {
    const Entry* entry = m_entries.find(target);
    return entry && entry->hasUpdate;
}

void Scheduler::schedule(Ref* target, const std::string& key, Callback callback, double interval,
                         double delay, unsigned count, bool paused) {
    Entry& entry = findOrAdd(target, paused);
    for (Timer& timer : entry.timers) {
        if (!timer.dead && timer.key == key) {
            // Replacing a running timer: retire the old one so its callback survives this tick.
            timer.dead = true;
            m_needsCompact = true;
        }
    }
    Timer timer;
    timer.key = key;
    timer.callback = std::move(callback);
    timer.interval = std::max(0.0, interval);
    timer.untilNext = std::max(0.0, delay);
    timer.remaining = count;
    timer.addedInTick = m_ticking ? m_tickSerial : 0;
    entry.timers.push_back(std::move(timer));
    if (!m_ticking) {
        eraseDeadTimers(entry);
    }
}

void Scheduler::unschedule(Ref* target, const std::string& key) {
    Entry* entry = m_entries.find(target);
    if (!entry) {
        return;
    }
    for (Timer& timer : entry->timers) {
        if (timer.key == key) {
            timer.dead = true;
        }
    }
    if (m_ticking) {
        m_needsCompact = true;
    } else {
        eraseDeadTimers(*entry);
        removeEntryIfEmpty(target);
    }
}

bool Scheduler::isScheduled(const Ref* target, const std::string& key) const {
    const Entry* entry = m_entries.find(target);
    if (!entry) {
        return false;
    }
    return std::any_of(entry->timers.begin(), entry->timers.end(),
                       [&](const Timer& t) { return !t.dead && t.key == key; });
}

void Scheduler::unscheduleAll(Ref* target) {
    Entry* entry = m_entries.find(target);
    if (!entry) {
        return;
    }
    m_entries.kill(*entry);
    entry->hasUpdate = false;
    for (Timer& timer : entry->timers) {
        timer.dead = true;
    }
    m_needsCompact = true;
}

void Scheduler::pauseTarget(Ref* target) {
    m_entries.setPaused(target, true);
}

void Scheduler::resumeTarget(Ref* target) {
    m_entries.setPaused(target, false);
}

bool Scheduler::isTargetPaused(const Ref* target) const {
    return m_entries.isPaused(target);
}

void Scheduler::tick(float dt) {
    if (m_ticking) {
        return;  // a tick from inside a callback would run everything twice
    }
    if (m_needsCompact) {
        compact();
    }
    ++m_tickSerial;
    m_ticking = true;
    const double step = dt;

    // Per-frame updates first, then timers; entries added meanwhile wait for the next tick
    // (the loops stop at the sizes they started with, and additions carry this tick's serial).
    const size_t count = m_entries.size();
    for (size_t i = 0; i < count; ++i) {
        Entry& entry = m_entries[i];
        if (entry.dead || entry.paused || !entry.hasUpdate ||
            entry.updateAddedInTick == m_tickSerial) {
            continue;
        }
        RefPtr<Ref> keepAlive(entry.target);
        Callback callback = entry.update;  // the entry may be rescheduled by its own callback
        callback(dt);
    }
    for (size_t i = 0; i < count; ++i) {
        Entry& entry = m_entries[i];
        if (!entry.dead && !entry.paused && !entry.timers.empty()) {
            RefPtr<Ref> keepAlive(entry.target);
            runTimers(entry, step);
        }
    }

    m_ticking = false;
    if (m_needsCompact) {
        compact();
    }
}

void Scheduler::runTimers(Entry& entry, double dt) {
    const size_t count = entry.timers.size();
    for (size_t i = 0; i < count; ++i) {
        if (entry.dead || entry.paused) {
            return;  // a callback unscheduled or paused the whole target
        }
        // Index access throughout: a callback may add timers and so move the vector.
        if (entry.timers[i].dead || entry.timers[i].addedInTick == m_tickSerial) {
            continue;
        }
        entry.timers[i].untilNext -= dt;
        entry.timers[i].sinceLast += dt;
        // Several firings in one tick when the frame was longer than the interval, except for
        // per-frame timers, which fire once.
        while (!entry.dead && !entry.paused && !entry.timers[i].dead &&
               entry.timers[i].untilNext <= kTimeEpsilon) {
            Timer& timer = entry.timers[i];
            const float elapsed = static_cast<float>(timer.sinceLast);
            const bool last = timer.remaining == 1;
            if (timer.remaining > 1) {
                --timer.remaining;
            }
            if (last) {
                timer.dead = true;
                m_needsCompact = true;
            }
            // The time past the firing point counts towards the next interval.
            const bool perFrame = timer.interval <= 0;
            const double overshoot = std::max(0.0, -timer.untilNext);
            timer.untilNext = perFrame ? 0.0 : timer.untilNext + timer.interval;
            timer.sinceLast = perFrame ? 0.0 : overshoot;
            Callback callback = timer.callback;
            callback(elapsed);
            if (perFrame || last) {
                break;
            }
        }
    }
}

void Scheduler::eraseDeadTimers(Entry& entry) {
    std::erase_if(entry.timers, [](const Timer& t) { return t.dead; });
}

void Scheduler::removeEntryIfEmpty(const Ref* target) {
    Entry* entry = m_entries.find(target);
    if (entry && !entry->hasUpdate && entry->timers.empty()) {
        m_entries.kill(*entry);
        m_needsCompact = true;
    }
}

void Scheduler::compact() {
    m_needsCompact = false;
    for (Entry& entry : m_entries) {
        eraseDeadTimers(entry);
        if (!entry.hasUpdate) {
            entry.update = nullptr;
        }
        if (!entry.hasUpdate && entry.timers.empty()) {
            entry.dead = true;
        }
    }
    m_entries.sweep();
}

void Scheduler::clear() {
    // Callbacks are destroyed after the table is empty: what they release may unschedule.
    m_entries.takeAll();
    m_needsCompact = false;
}

}  // namespace eng
