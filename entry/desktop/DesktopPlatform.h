#pragma once
// The game in a desktop window: the SDL backend, analytics appended to analytics.log in the
// save directory, frames paced to the display, and the window's size and fullscreen remembered
// between runs (DesktopWindowSettings) unless the run fixes its size.

#include <map>
#include <memory>
#include <string>

#include "backends/sdl/SdlBackend.h"
#include "game/drivers/CommandLine.h"
#include "game/drivers/GamePlatform.h"
#include "game/services/ox/AnalyticsLogFile.h"

class DesktopPlatform final : public GamePlatform {
public:
    // A window for `options.size`; unless `options.sizeGiven`, the window comes back as it was
    // left and the visible size fills it at a whole factor. nullptr (logged) when no window can
    // be opened; `why` then says what is missing, if SDL told.
    static std::unique_ptr<DesktopPlatform> create(const LaunchOptions& options, std::string& why);

    eng::SdlBackend& sdl() { return *m_backend; }

    // GamePlatform
    eng::Backend& backend() override { return *m_backend; }
    void sendAnalytics(const std::string& kind, const std::string& name,
                       const std::map<std::string, std::string>& params) override {
        m_analytics.append(kind, name, params);
    }
    void waitForNextFrame() override { m_backend->waitForNextFrame(); }
    void waitForDisplay() override { m_backend->waitForDisplay(); }
    void keepVisibleSize() override { m_backend->keepVisibleSize(); }
    // Writes the window's settings as they are now.
    void finish() override;

private:
    DesktopPlatform(std::unique_ptr<eng::SdlBackend> backend, const std::string& saveDir);
    void saveWindow(const eng::SdlBackend::WindowState& window) const;

    std::unique_ptr<eng::SdlBackend> m_backend;
    std::string m_windowSettingsPath;
    ox::AnalyticsLogFile m_analytics;
};
