#include "backends/sdl/SdlBackend.h"

#include <cmath>
#include <string>
#include <utility>

#include "backends/common/PngWriter.h"
#include "backends/sdl/WindowScale.h"
#include "engine/base/Log.h"

namespace eng {

namespace {
constexpr double kFrameTime = 1.0 / 60.0;
}

bool SdlBackend::isInvisibleDriver(const char* driver) {
    const std::string name = driver ? driver : "";
    return name == "offscreen" || name == "dummy";
}

std::unique_ptr<SdlBackend> SdlBackend::create(const Options& options, std::string* why) {
    // Said once: to the caller when it asks, else to the log.
    const auto fail = [why](const std::string& reason) {
        if (why) {
            *why = reason;
        } else {
            log("SdlBackend: %s", reason.c_str());
        }
        return nullptr;
    };
    if (options.width <= 0 || options.height <= 0) {
        return fail("bad size " + std::to_string(options.width) + "x" +
                    std::to_string(options.height));
    }
    // Touches come as fingers; mouse events made up from them, or touches made up from the
    // mouse, would arrive twice.
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        return fail(std::string("cannot start video: ") + SDL_GetError());
    }
    const char* driver = SDL_GetCurrentVideoDriver();
    const char* asked = SDL_getenv("SDL_VIDEODRIVER");
    if (isInvisibleDriver(driver) && !(asked && SDL_strcasecmp(asked, driver) == 0)) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        return fail(
            "no display to open a window on (set DISPLAY or WAYLAND_DISPLAY, or run "
            "with --headless)");
    }
    const int windowWidth = options.windowWidth > 0 ? options.windowWidth : options.width;
    const int windowHeight = options.windowHeight > 0 ? options.windowHeight : options.height;
    Uint32 windowFlags = SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_SHOWN | SDL_WINDOW_RESIZABLE;
    if (options.fullscreen) {
        windowFlags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    }
    SDL_Window* window =
        SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                         windowWidth, windowHeight, windowFlags);
    if (!window) {
        const std::string error = SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        return fail("cannot open a window: " + error);
    }
    Uint32 flags = SDL_RENDERER_ACCELERATED;
    if (options.vsync) {
        flags |= SDL_RENDERER_PRESENTVSYNC;
    }
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, flags);
    if (!renderer) {
        log("SdlBackend: no accelerated renderer (%s); drawing in software", SDL_GetError());
        renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    }
    if (!renderer) {
        const std::string error = SDL_GetError();
        SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        return fail("cannot make a renderer: " + error);
    }
    // However the window is sized, the picture is the visible size scaled by the largest whole
    // factor that fits, centred: pixel art stays crisp. SDL maps the mouse back to points.
    SDL_RenderSetLogicalSize(renderer, options.width, options.height);
    SDL_RenderSetIntegerScale(renderer, SDL_TRUE);
    std::unique_ptr<SdlBackend> backend(new SdlBackend(options, window, renderer));
    if (options.audio) {
        backend->m_audio.open();
    }
    return backend;
}

SdlBackend::SdlBackend(const Options& options, SDL_Window* window, SDL_Renderer* renderer)
    : m_size(static_cast<float>(options.width), static_cast<float>(options.height)),
      m_drawn(m_size),
      m_windowedWidth(options.windowWidth > 0 ? options.windowWidth : options.width),
      m_windowedHeight(options.windowHeight > 0 ? options.windowHeight : options.height),
      m_window(window),
      m_renderer(std::make_unique<SdlRenderer>(renderer)),
      m_input(m_size),
      m_start(SDL_GetPerformanceCounter()) {}

SdlBackend::~SdlBackend() {
    // The renderer and its textures go before the window they draw into.
    m_renderer.reset();
    SDL_DestroyWindow(m_window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

double SdlBackend::now() const {
    return static_cast<double>(SDL_GetPerformanceCounter() - m_start) /
           static_cast<double>(SDL_GetPerformanceFrequency());
}

void SdlBackend::waitForNextFrame() {
    const double t = now();
    if (m_nextFrame == 0.0 || t - m_nextFrame > kFrameTime) {
        m_nextFrame = t;
    }
    m_nextFrame += kFrameTime;
    if (m_nextFrame > t) {
        SDL_Delay(static_cast<Uint32>((m_nextFrame - t) * 1000.0));
    }
}

void SdlBackend::waitForDisplay() {
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(m_renderer->sdl(), &info) != 0 ||
        (info.flags & SDL_RENDERER_PRESENTVSYNC) == 0) {
        SDL_Delay(1);
    }
}

float SdlBackend::pixelsPerPoint() const {
    int w = 0;
    int h = 0;
    if (SDL_GetRendererOutputSize(m_renderer->sdl(), &w, &h) != 0 || w <= 0) {
        return 1.f;
    }
    return static_cast<float>(w) / m_drawn.width;
}

std::string SdlBackend::rendererName() const {
    SDL_RendererInfo info;
    return SDL_GetRendererInfo(m_renderer->sdl(), &info) == 0 ? info.name : "";
}

void SdlBackend::pollEvents(std::vector<InputEvent>& out) {
    // Dialog answers first: they were given before anything that follows them in the queue.
    m_answers.deliver();
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        if (isFullscreenToggle(event)) {
            toggleFullscreen();
            continue;
        }
        if (event.type == SDL_WINDOWEVENT) {
            onWindowEvent(event.window);
        }
        if (event.type == SDL_FINGERDOWN || event.type == SDL_FINGERUP ||
            event.type == SDL_FINGERMOTION) {
            placeFingers();
        }
        m_input.translate(event, out);
    }
}

bool SdlBackend::isFullscreenToggle(const SDL_Event& event) {
    if (event.type != SDL_KEYDOWN || event.key.repeat != 0) {
        return false;
    }
    const SDL_Keycode key = event.key.keysym.sym;
    const bool alt = (event.key.keysym.mod & KMOD_ALT) != 0;
    return key == SDLK_F11 || (alt && (key == SDLK_RETURN || key == SDLK_KP_ENTER));
}

void SdlBackend::onWindowEvent(const SDL_WindowEvent& event) {
    if (event.event != SDL_WINDOWEVENT_SIZE_CHANGED) {
        return;
    }
    if (!isFullscreen()) {
        m_windowedWidth = event.data1;
        m_windowedHeight = event.data2;
    }
    // The renderer scales in whole steps of its output's pixels, so the size is worked out in
    // them (a high-density screen has more than the window's screen coordinates).
    int w = 0;
    int h = 0;
    if (m_followWindow && SDL_GetRendererOutputSize(m_renderer->sdl(), &w, &h) == 0 && w > 0 &&
        h > 0) {
        m_size =
            WindowScale::visibleSizeFor({static_cast<float>(w), static_cast<float>(h)}, m_drawn);
    }
    if (m_windowChanged) {
        m_windowChanged(windowState());
    }
}

SdlBackend::WindowState SdlBackend::windowState() const {
    return {m_windowedWidth, m_windowedHeight, isFullscreen()};
}

void SdlBackend::setDrawnSize(Size laidOutFor) {
    if (laidOutFor == m_drawn || laidOutFor.width <= 0 || laidOutFor.height <= 0) {
        return;
    }
    m_drawn = laidOutFor;
    SDL_RenderSetLogicalSize(m_renderer->sdl(), static_cast<int>(m_drawn.width),
                             static_cast<int>(m_drawn.height));
    m_input.setSize(m_drawn);
}

void SdlBackend::placeFingers() {
    // Fingers come in fractions of the whole window, while the picture is drawn at a whole
    // factor, centred, with borders: they are mapped through where the picture lies.
    int windowWidth = 0;
    int windowHeight = 0;
    SDL_GetWindowSize(m_window, &windowWidth, &windowHeight);
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    SDL_RenderLogicalToWindow(m_renderer->sdl(), 0.f, 0.f, &left, &top);
    SDL_RenderLogicalToWindow(m_renderer->sdl(), m_drawn.width, m_drawn.height, &right, &bottom);
    m_input.setPicture({static_cast<float>(left), static_cast<float>(top),
                        static_cast<float>(right - left), static_cast<float>(bottom - top)},
                       {static_cast<float>(windowWidth), static_cast<float>(windowHeight)});
}

void SdlBackend::toggleFullscreen() {
    setFullscreen(!isFullscreen());
}

bool SdlBackend::isFullscreen() const {
    return (SDL_GetWindowFlags(m_window) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
}

void SdlBackend::setFullscreen(bool on) {
    if (SDL_SetWindowFullscreen(m_window, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
        log("SdlBackend: cannot %s fullscreen: %s", on ? "go" : "leave", SDL_GetError());
    }
}

void SdlBackend::setWindowSize(int width, int height) {
    SDL_SetWindowSize(m_window, width, height);
}

bool SdlBackend::writeWindowScreenshot(const std::string& path) {
    int w = 0;
    int h = 0;
    if (SDL_GetRendererOutputSize(m_renderer->sdl(), &w, &h) != 0 || w <= 0 || h <= 0) {
        return false;
    }
    // The last frame again, read back before it is shown: what the window holds, borders too.
    m_renderer->draw(m_lastFrame, m_lastClear, m_drawn, 1.f);
    std::vector<uint8_t> rgba(static_cast<size_t>(w) * static_cast<size_t>(h) * 4);
    SDL_Rect whole{0, 0, w, h};
    SDL_RenderSetLogicalSize(m_renderer->sdl(), 0, 0);
    const bool read = SDL_RenderReadPixels(m_renderer->sdl(), &whole, SDL_PIXELFORMAT_ABGR8888,
                                           rgba.data(), w * 4) == 0;
    SDL_RenderSetLogicalSize(m_renderer->sdl(), static_cast<int>(m_drawn.width),
                             static_cast<int>(m_drawn.height));
    return read && writePng(path, w, h, rgba);
}

TextureId SdlBackend::createTexture(int width, int height, const uint8_t* rgba) {
    return m_renderer->createTexture(width, height, rgba);
}

void SdlBackend::destroyTexture(TextureId id) {
    m_renderer->destroyTexture(id);
}

void SdlBackend::present(const DrawList& list, Color4B clearColor) {
    // Points are the renderer's logical pixels; it scales them to the window.
    m_renderer->draw(list, clearColor, m_drawn, 1.f);
    SDL_RenderPresent(m_renderer->sdl());
    // Kept for screenshots: what was presented can no longer be read back.
    m_lastFrame = list;
    m_lastClear = clearColor;
}

bool SdlBackend::writeScreenshot(const std::string& path) {
    return m_renderer->writeScreenshot(m_lastFrame, m_lastClear, m_drawn, path);
}

void SdlBackend::playEffect(const std::string& path, float pitch, float pan, float gain) {
    m_audio.play(path, pitch, pan, gain);
}

void SdlBackend::showMessageBox(const MessageBox& box, std::function<void(int)> onAnswer) {
    // Buttons keep their index as their id; empty captions are not shown.
    std::vector<SDL_MessageBoxButtonData> buttons;
    for (size_t i = 0; i < box.buttons.size(); ++i) {
        if (!box.buttons[i].empty()) {
            buttons.push_back({0, static_cast<int>(i), box.buttons[i].c_str()});
        }
    }
    if (buttons.empty()) {
        buttons.push_back({0, 0, "OK"});
    }
    buttons.front().flags |= SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT;
    buttons.back().flags |= SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT;
    const SDL_MessageBoxData data{SDL_MESSAGEBOX_INFORMATION | SDL_MESSAGEBOX_BUTTONS_LEFT_TO_RIGHT,
                                  m_window,
                                  box.title.c_str(),
                                  box.message.c_str(),
                                  static_cast<int>(buttons.size()),
                                  buttons.data(),
                                  nullptr};
    int pressed = -1;
    // Blocks until answered; the answer is delivered on the next poll, not inside the caller.
    if (SDL_ShowMessageBox(&data, &pressed) != 0) {
        log("SdlBackend: cannot show the dialog \"%s\": %s", box.title.c_str(), SDL_GetError());
        return;
    }
    if (pressed < 0) {
        pressed = buttons.back().buttonid;  // closed without a button: as Escape
    }
    // The box took the window's focus while it showed: that is not the player leaving the
    // game, so its focus changes must not send the game to the background (and pause a level).
    SDL_PumpEvents();
    SDL_FilterEvents(
        [](void*, SDL_Event* e) {
            const bool focus =
                e->type == SDL_WINDOWEVENT && (e->window.event == SDL_WINDOWEVENT_FOCUS_LOST ||
                                               e->window.event == SDL_WINDOWEVENT_FOCUS_GAINED ||
                                               e->window.event == SDL_WINDOWEVENT_TAKE_FOCUS);
            return focus ? 0 : 1;
        },
        nullptr);
    m_answers.add(std::move(onAnswer), pressed);
}

void SdlBackend::openUrl(const std::string& url) {
    if (SDL_OpenURL(url.c_str()) != 0) {
        log("SdlBackend: cannot open %s: %s", url.c_str(), SDL_GetError());
    }
}

}  // namespace eng
