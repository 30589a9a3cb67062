/*
 * Opens the SDL window and keeps its saved settings up to date. create settles the sizes first,
 * from the launch options or the settings file, because the backend needs them when it is made.
 * From then on the backend's window changes and the final call to finish both go through
 * saveWindow, which decides whether a state is written.
 */
#include "entry/desktop/DesktopPlatform.h"

#include <utility>

#include "backends/sdl/WindowScale.h"
#include "entry/desktop/DesktopWindowSettings.h"

std::unique_ptr<DesktopPlatform> DesktopPlatform::create(const LaunchOptions& options,
                                                         std::string& why) {
    eng::SdlBackend::Options sdl;
    sdl.width = static_cast<int>(options.size.width);
    sdl.height = static_cast<int>(options.size.height);
    // The window comes back as it was left, unless the run says what to lay out for; the
    // visible size then fills it at a whole factor.
    if (!options.sizeGiven) {
        // If the size was given or no usable file is found, windowWidth, windowHeight and
        // fullscreen keep the defaults of the backend's options.
        const std::string path = DesktopWindowSettings::defaultPath(options.saveDir);
        if (const auto last = DesktopWindowSettings::read(path)) {
            const eng::Size visible = eng::WindowScale::visibleSizeFor(
                {static_cast<float>(last->width), static_cast<float>(last->height)}, options.size);
            sdl.width = static_cast<int>(visible.width);
            sdl.height = static_cast<int>(visible.height);
            sdl.windowWidth = last->width;
            sdl.windowHeight = last->height;
            sdl.fullscreen = last->fullscreen;
        }
    }
    std::unique_ptr<eng::SdlBackend> backend = eng::SdlBackend::create(sdl, &why);
    if (!backend) {
        return nullptr;
    }
    return std::unique_ptr<DesktopPlatform>(
        new DesktopPlatform(std::move(backend), options.saveDir));
}

DesktopPlatform::DesktopPlatform(std::unique_ptr<eng::SdlBackend> backend,
                                 const std::string& saveDir)
    : m_backend(std::move(backend)),
      m_windowSettingsPath(DesktopWindowSettings::defaultPath(saveDir)),
      m_analytics(ox::AnalyticsLogFile::defaultPath(saveDir)) {
    // The handler holds a bare `this`. The platform lives on the heap and owns the backend, so its
    // address stays the same when the unique_ptr is moved.
    m_backend->setWindowChanged(
        [this](const eng::SdlBackend::WindowState& window) { saveWindow(window); });
}

void DesktopPlatform::finish() {
    saveWindow(m_backend->windowState());
}

void DesktopPlatform::saveWindow(const eng::SdlBackend::WindowState& window) const {
    // A size that read would refuse is not written, so the file keeps its previous one: a window
    // 479 wide changes nothing.
    if (DesktopWindowSettings::sizeInRange(window.width, window.height)) {
        DesktopWindowSettings{window.width, window.height, window.fullscreen}.write(
            m_windowSettingsPath);
    }
}
