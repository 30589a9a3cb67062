#pragma once
// The game in a browser page: the web backend, analytics on the browser's console (nothing
// leaves the page), frames paced by the browser's requestAnimationFrame.

#include <map>
#include <memory>
#include <string>

#include "backends/web/WebBackend.h"
#include "game/drivers/GamePlatform.h"

class WebPlatform final : public GamePlatform {
public:
    // nullptr when the page can draw with neither WebGL nor Canvas 2D; `why` says so.
    static std::unique_ptr<WebPlatform> create(const eng::WebBackend::Options& options,
                                               std::string& why);

    eng::WebBackend& web() { return *m_backend; }

    // GamePlatform
    eng::Backend& backend() override { return *m_backend; }
    void sendAnalytics(const std::string& kind, const std::string& name,
                       const std::map<std::string, std::string>& params) override;
    void keepVisibleSize() override { m_backend->keepVisibleSize(); }

private:
    explicit WebPlatform(std::unique_ptr<eng::WebBackend> backend)
        : m_backend(std::move(backend)) {}

    std::unique_ptr<eng::WebBackend> m_backend;
};
