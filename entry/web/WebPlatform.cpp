#include "entry/web/WebPlatform.h"

#include <nlohmann/json.hpp>

#include "backends/web/WebScript.h"

std::unique_ptr<WebPlatform> WebPlatform::create(const eng::WebBackend::Options& options,
                                                 std::string& why) {
    auto backend = eng::WebBackend::create(options, why);
    if (!backend) {
        return nullptr;
    }
    return std::unique_ptr<WebPlatform>(new WebPlatform(std::move(backend)));
}

std::string WebPlatform::analyticsLine(const std::string& kind, const std::string& name,
                                       const std::map<std::string, std::string>& params) {
    const nlohmann::json values(params);
    return "analytics " + kind + " " + name + " " +
           values.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

void WebPlatform::sendAnalytics(const std::string& kind, const std::string& name,
                                const std::map<std::string, std::string>& params) {
    ow_js_console(analyticsLine(kind, name, params).c_str());
}
