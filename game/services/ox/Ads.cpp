/*
 * Turns each operation into one static call on the platform class, all through call(), which adds
 * the class path. The arguments must match the method's signature in number, order and type, since
 * they are passed on as given and nothing is returned to the caller.
 */
#include "game/services/ox/Ads.h"

namespace ox {

Ads* Ads::shared() {
    // Stateless on this side: the platform keeps the parameters between calls.
    static Ads ads;
    return &ads;
}

void Ads::apptentiveEngage(const std::string& event) {
    call(kApptentiveEngage, {event});
}

void Ads::logFlurry(const std::string& event) {
    call(kLogFlurry, {event});
}

void Ads::putFlurryParam(const std::string& key, const std::string& value) {
    call(kPutFlurryParam, {key, value});
}

void Ads::logFlurryWithParams(const std::string& event) {
    call(kLogFlurryWithParams, {event});
}

void Ads::showRewardedVideo(int id) {
    call(kShowRewardedVideo, {id});
}

void Ads::onEvent(const std::string& name, bool flag) {
    // The signature declares an integer for the flag, so it goes over as 1 or 0 and not as a bool
    // value.
    call(kOnEvent, {name, flag ? 1 : 0});
}

void Ads::chartboostMoreApps(const std::string& location) {
    call(kChartboostMoreApps, {location});
}

void Ads::call(const Method& method, const std::vector<eng::BridgeValue>& args) {
    eng::NativeBridge::instance().callStaticMethod(kClassPath, method.name, method.signature, args);
}

}  // namespace ox
