/*
 * Holds a mutex-guarded queue between the platform's threads and the frame loop. Posting appends
 * to it; delivery takes the whole queue in one step and then lets each event's type pick the
 * receiver.
 */
#include "game/services/ox/PlatformEvents.h"

#include <utility>

#include "game/services/ox/Ads.h"
#include "game/services/ox/Helper.h"

namespace ox {

namespace {

// One overload for each alternative of Event: adding an alternative without an overload here makes
// the std::visit in deliver fail to compile.
struct Deliver {
    void operator()(const PlatformEvents::DialogAnswer& e) const {
        Helper::shared()->onDialogBoxCallback(e.button);
    }
    void operator()(const PlatformEvents::VideoReward& e) const {
        Ads::shared()->onVideoRewardReceived(e.id, e.amount);
    }
    void operator()(const PlatformEvents::OfferWallReward& e) const {
        Ads::shared()->onOfferWallSuccess(e.network, e.amount);
    }
};

}  // namespace

PlatformEvents& PlatformEvents::instance() {
    // Initialisation of a local static is thread-safe, so the first call may come from any thread.
    static PlatformEvents events;
    return events;
}

void PlatformEvents::post(const Event& event) {
    const std::lock_guard lock(m_mutex);
    m_events.push_back(event);
}

void PlatformEvents::deliver() {
    std::vector<Event> batch;
    {
        // Not held while delivering: a receiver may post, or the platform may answer again.
        const std::lock_guard lock(m_mutex);
        // Leaves m_events empty, so pending() already reads 0 while a batch of three is still
        // being delivered.
        batch = std::exchange(m_events, {});
    }
    for (const Event& event : batch) {
        std::visit(Deliver{}, event);
    }
}

std::size_t PlatformEvents::pending() const {
    const std::lock_guard lock(m_mutex);
    return m_events.size();
}

void PlatformEvents::clear() {
    const std::lock_guard lock(m_mutex);
    m_events.clear();
}

}  // namespace ox
