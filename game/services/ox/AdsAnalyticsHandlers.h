#pragma once
// What the platform side does with ox::Ads's analytics calls when there is no phone behind the
// bridge: registers a handler for each of them and hands every event, with the parameters put
// before it, to a sink (the headless backend's recorder, or the desktop's AnalyticsLogFile).
// The handlers stay registered for the object's lifetime.

#include <functional>
#include <map>
#include <string>

#include "game/services/ox/HandlerRegistrations.h"

namespace ox {

class AdsAnalyticsHandlers {
public:
    using Params = std::map<std::string, std::string>;
    // kind is "engagement" or "logged".
    using Sink =
        std::function<void(const std::string& kind, const std::string& name, const Params&)>;

    explicit AdsAnalyticsHandlers(Sink sink);

    // One line an event: <kind> '<name>' [key=value, ...].
    static std::string line(const std::string& kind, const std::string& name, const Params& params);
    // The same line in the engine's log, after "analytics " (a sink for tests).
    static void logLine(const std::string& kind, const std::string& name, const Params& params);

private:
    Sink m_sink;
    // Put by putFlurryParam, taken by the next logFlurryWithParams.
    Params m_pending;
    HandlerRegistrations m_handlers;
};

}  // namespace ox
