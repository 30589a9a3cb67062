#include "game/services/ox/AdsAnalyticsHandlers.h"

#include <utility>

#include "engine/base/Log.h"
#include "engine/platform/NativeBridge.h"
#include "game/services/ox/Ads.h"

namespace ox {

namespace {

const std::string& text(const eng::BridgeValue& value) {
    // The bridge has checked the arguments against the signature before a handler runs.
    return std::get<std::string>(value);
}

const Ads::Method* const kMethods[] = {&Ads::kApptentiveEngage, &Ads::kLogFlurry,
                                       &Ads::kPutFlurryParam, &Ads::kLogFlurryWithParams};

}  // namespace

AdsAnalyticsHandlers::AdsAnalyticsHandlers(Sink sink) : m_sink(std::move(sink)) {
    eng::NativeBridge& bridge = eng::NativeBridge::instance();
    const auto on = [&bridge](const Ads::Method& method, auto body) {
        bridge.registerHandler(Ads::kClassPath, method.name,
                               [body](const std::vector<eng::BridgeValue>& args) {
                                   body(args);
                                   return eng::BridgeValue{};
                               });
    };
    on(Ads::kApptentiveEngage,
       [this](const auto& args) { m_sink("engagement", text(args[0]), Params{}); });
    on(Ads::kLogFlurry, [this](const auto& args) { m_sink("logged", text(args[0]), Params{}); });
    on(Ads::kPutFlurryParam,
       [this](const auto& args) { m_pending[text(args[0])] = text(args[1]); });
    on(Ads::kLogFlurryWithParams, [this](const auto& args) {
        // Taken before the sink runs, so that an event it sends starts with no parameters.
        const Params params = std::exchange(m_pending, {});
        m_sink("logged", text(args[0]), params);
    });
}

AdsAnalyticsHandlers::~AdsAnalyticsHandlers() {
    for (const Ads::Method* method : kMethods) {
        eng::NativeBridge::instance().unregisterHandler(Ads::kClassPath, method->name);
    }
}

void AdsAnalyticsHandlers::logLine(const std::string& kind, const std::string& name,
                                   const Params& params) {
    std::string line = "analytics " + kind + " '" + name + "'";
    const char* separator = " ";
    for (const auto& [key, value] : params) {
        line += separator + key + "=" + value;
        separator = ", ";
    }
    eng::log("%s", line.c_str());
}

}  // namespace ox
