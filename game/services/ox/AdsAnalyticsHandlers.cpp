/*
 * Answers the analytics calls in place of a phone and turns them into events for one sink.
 * Parameters gather in m_pending until an event that takes parameters consumes them; engagement
 * and plain logged events go out with none and leave the gathered ones waiting.
 */
#include "game/services/ox/AdsAnalyticsHandlers.h"

#include <utility>

#include "engine/base/Log.h"

#include "game/services/ox/Ads.h"

namespace ox {

// The handlers capture this, so the object must stay at its address while they are registered. The
// sink must be callable: it is invoked unchecked, and an empty std::function throws.
AdsAnalyticsHandlers::AdsAnalyticsHandlers(Sink sink) : m_sink(std::move(sink)) {
    const auto on = [this](const Ads::Method& method, auto body) {
        m_handlers.addVoid(Ads::kClassPath, method, body);
    };
    on(Ads::kApptentiveEngage,
       [this](const auto& args) { m_sink("engagement", textArg(args[0]), Params{}); });
    on(Ads::kLogFlurry, [this](const auto& args) { m_sink("logged", textArg(args[0]), Params{}); });
    on(Ads::kPutFlurryParam,
       [this](const auto& args) { m_pending[textArg(args[0])] = textArg(args[1]); });
    on(Ads::kLogFlurryWithParams, [this](const auto& args) {
        // Taken before the sink runs, so that an event it sends starts with no parameters.
        const Params params = std::exchange(m_pending, {});
        m_sink("logged", textArg(args[0]), params);
    });
}

std::string AdsAnalyticsHandlers::line(const std::string& kind, const std::string& name,
                                       const Params& params) {
    std::string text = kind + " '" + name + "'";
    const char* separator = " ";
    // Parameters come out in key order, not in the order they were put. For example, level=3 put
    // before gold=5 on event 'win' gives: logged 'win' gold=5, level=3.
    for (const auto& [key, value] : params) {
        text += separator + key + "=" + value;
        separator = ", ";
    }
    return text;
}

void AdsAnalyticsHandlers::logLine(const std::string& kind, const std::string& name,
                                   const Params& params) {
    eng::log("analytics %s", line(kind, name, params).c_str());
}

}  // namespace ox
