/*
 * Passes analytics to the browser console as single text lines and hands the drawing to the web
 * backend it owns; a backend that cannot be made leaves its reason in `why` for the caller to
 * show.
 */
#include "entry/web/WebPlatform.h"

#include "backends/web/WebScript.h"
#include "game/services/ox/AdsAnalyticsHandlers.h"

std::unique_ptr<WebPlatform> WebPlatform::create(const eng::WebBackend::Options& options,
                                                 std::string& why) {
    auto backend = eng::WebBackend::create(options, why);
    if (!backend) {
        return nullptr;
    }
    return std::unique_ptr<WebPlatform>(new WebPlatform(std::move(backend)));
}

void WebPlatform::sendAnalytics(const std::string& kind, const std::string& name,
                                const std::map<std::string, std::string>& params) {
    // The line the desktop logs for the same event.
    const std::string line = "analytics " + ox::AdsAnalyticsHandlers::line(kind, name, params);
    ow_js_console(line.c_str());
}
