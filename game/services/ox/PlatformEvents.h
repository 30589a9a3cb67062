#pragma once
// The platform's answers waiting for the frame loop. A native callback only posts its event
// here, from whatever thread the platform calls it on; the frame loop delivers every event
// posted so far at the start of its next frame, in the order posted, on its own thread. So a
// reward never lands halfway through a frame, between the HUD's gold and the store's.
//
// An event posted while the queue is being delivered waits for the frame after.

#include <cstddef>
#include <mutex>
#include <variant>
#include <vector>

namespace ox {

class PlatformEvents {
public:
    struct DialogAnswer {
        int button;
    };
    struct VideoReward {
        int id;
        int amount;
    };
    struct OfferWallReward {
        int network;
        double amount;
    };
    using Event = std::variant<DialogAnswer, VideoReward, OfferWallReward>;

    static PlatformEvents& instance();

    // Any thread.
    void post(const Event& event);
    // Frame-loop thread: the answer to Helper, the rewards to Ads's observers.
    void deliver();

    std::size_t pending() const;
    // Drops what is waiting (a test's fresh start).
    void clear();

private:
    PlatformEvents() = default;

    mutable std::mutex m_mutex;
    std::vector<Event> m_events;
};

}  // namespace ox
