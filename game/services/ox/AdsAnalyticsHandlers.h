#pragma once
// What the platform side does with ox::Ads's analytics calls when there is no phone behind the
// bridge: registers a handler for each of them and hands every event, with the parameters put
// before it, to a sink (the headless backend's recorder, or the log on the desktop). The
// handlers stay registered for the object's lifetime.

#include <functional>
#include <map>
#include <string>

namespace ox {

class AdsAnalyticsHandlers {
public:
    using Params = std::map<std::string, std::string>;
    // kind is "engagement" or "logged".
    using Sink =
        std::function<void(const std::string& kind, const std::string& name, const Params&)>;

    explicit AdsAnalyticsHandlers(Sink sink);
    ~AdsAnalyticsHandlers();
    AdsAnalyticsHandlers(const AdsAnalyticsHandlers&) = delete;
    AdsAnalyticsHandlers& operator=(const AdsAnalyticsHandlers&) = delete;

    // One log line an event: analytics <kind> '<name>' [key=value, ...].
    static void logLine(const std::string& kind, const std::string& name, const Params& params);

private:
    Sink m_sink;
    // Put by putFlurryParam, taken by the next logFlurryWithParams.
    Params m_pending;
};

}  // namespace ox
