#pragma once
// The game on the headless backend: nothing is played or shown, everything is recorded for
// dumps, scripts, the built-in player and tests. The backend keeps the sounds, pages and
// dialogs it was asked for; the analytics the game sends are kept here beside them.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "backends/headless/HeadlessBackend.h"
#include "game/drivers/GamePlatform.h"
#include "game/drivers/PlatformRecorder.h"

class HeadlessPlatform final : public GamePlatform, public PlatformRecorder {
public:
    // nullptr (logged) if the offscreen surface cannot be made.
    static std::unique_ptr<HeadlessPlatform> create(int width, int height);

    eng::HeadlessBackend& headless() { return *m_backend; }

    // GamePlatform
    eng::Backend& backend() override { return *m_backend; }
    PlatformRecorder* recorder() override { return this; }
    void sendAnalytics(const std::string& kind, const std::string& name,
                       const std::map<std::string, std::string>& params) override;

    // PlatformRecorder
    Events takeEvents() override;
    const std::optional<eng::MessageBox>& openDialog() const override {
        return m_backend->openDialog();
    }
    bool answerDialog(int index) override { return m_backend->answerDialog(index); }

private:
    explicit HeadlessPlatform(std::unique_ptr<eng::HeadlessBackend> backend)
        : m_backend(std::move(backend)) {}

    std::unique_ptr<eng::HeadlessBackend> m_backend;
    std::vector<AnalyticsEvent> m_analytics;
};
