/*
 * Wraps the headless backend and queues analytics events in the order they are sent, until
 * takeEvents hands them out together with the backend's recorded sounds and URLs.
 */
#include "entry/desktop/HeadlessPlatform.h"

#include <utility>

std::unique_ptr<HeadlessPlatform> HeadlessPlatform::create(int width, int height) {
    std::unique_ptr<eng::HeadlessBackend> backend = eng::HeadlessBackend::create(width, height);
    if (!backend) {
        return nullptr;
    }
    return std::unique_ptr<HeadlessPlatform>(new HeadlessPlatform(std::move(backend)));
}

void HeadlessPlatform::sendAnalytics(const std::string& kind, const std::string& name,
                                     const std::map<std::string, std::string>& params) {
    m_analytics.push_back({kind, name, params});
}

PlatformRecorder::Events HeadlessPlatform::takeEvents() {
    eng::HeadlessBackend::Events played = m_backend->takeEvents();
    // The exchange leaves an empty list behind, so an analytics event is handed out once.
    return {std::move(played.sounds), std::exchange(m_analytics, {}), std::move(played.urls)};
}
