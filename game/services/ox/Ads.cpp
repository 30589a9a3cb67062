#include "game/services/ox/Ads.h"

#include <nlohmann/json.hpp>

#include "game/services/ox/AdsObserver.h"

namespace ox {

Ads* Ads::shared() {
    // The platform keeps the networks' state; this side only remembers who wants the rewards.
    static Ads ads;
    return &ads;
}

void Ads::initNetwork(int id, const NetworkParams& params) {
    call(kInitNetwork, {id, nlohmann::json(params.keys).dump()});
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

bool Ads::isRewardedVideoAvailable(int id) {
    const eng::BridgeValue answer = call(kIsRewardedVideoAvailable, {id});
    // No platform to ask (no value) means no video.
    return std::holds_alternative<bool>(answer) && std::get<bool>(answer);
}

void Ads::showRewardedVideo(int id) {
    call(kShowRewardedVideo, {id});
}

void Ads::onEvent(const std::string& name, bool flag) {
    call(kOnEvent, {name, flag ? 1 : 0});
}

void Ads::chartboostMoreApps(const std::string& location) {
    call(kChartboostMoreApps, {location});
}

void Ads::addObserver(AdsObserver* observer) {
    m_observers.add(observer);
}

void Ads::removeObserver(AdsObserver* observer) {
    m_observers.remove(observer);
}

void Ads::onVideoRewardReceived(int id, int amount) {
    m_observers.tell([&](AdsObserver& o) { o.onVideoRewardReceived(id, amount); });
}

void Ads::onOfferWallSuccess(int network, double amount) {
    m_observers.tell([&](AdsObserver& o) { o.onOfferWallSuccess(network, amount); });
}

eng::BridgeValue Ads::call(const Method& method, const std::vector<eng::BridgeValue>& args) {
    return callPlatform(kClassPath, method, args);
}

}  // namespace ox
