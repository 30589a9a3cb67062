/*
 * Gathers what the page reports between frames and hands it to the game in one poll, while drawing
 * goes to the chosen renderer and sound to the audio player. Dialog answers, page visibility, the
 * turn notice and the state of the drawing context are kept in members until pollEvents passes on
 * their effects in a fixed order. Three reasons for being away meet in updateAway, which queues an
 * event when their sum changes. The page's script comes in through the C functions at the end,
 * which reach the living backend through one shared pointer.
 */
#include "backends/web/WebBackend.h"

#include <emscripten/emscripten.h>

#include <algorithm>

#include "backends/web/Canvas2dRenderer.h"
#include "backends/web/CanvasFit.h"
#include "backends/web/WebGlRenderer.h"
#include "backends/web/WebScript.h"
#include "engine/base/Log.h"

namespace eng {

namespace {

WebBackend* s_current = nullptr;

constexpr char kButtonSeparator = '\x1f';
constexpr double kMillisecondsPerSecond = 1000.0;

}  // namespace

// When WebGL fails and Canvas 2D takes over, the call succeeds with the WebGL reason still in
// `why`, so the result, not the text, tells success. With Canvas 2D forced, WebGL is not tried and
// adds no reason.
std::unique_ptr<WebBackend> WebBackend::create(const Options& options, std::string& why) {
    std::unique_ptr<WebRenderer> renderer;
    if (!options.forceCanvas2d) {
        renderer = WebGlRenderer::create(options.canvas, why);
        if (!renderer) {
            log("WebBackend: %s; drawing with Canvas 2D", why.c_str());
        }
    }
    if (!renderer) {
        std::string canvasWhy;
        renderer = Canvas2dRenderer::create(options.canvas, canvasWhy);
        if (!renderer) {
            why = why.empty() ? canvasWhy : why + ", and " + canvasWhy;
            return nullptr;
        }
    }
    ow_js_set_renderer(renderer->name());
    return std::unique_ptr<WebBackend>(new WebBackend(options, std::move(renderer)));
}

WebBackend::WebBackend(const Options& options, std::unique_ptr<WebRenderer> renderer)
    : m_canvas(options.canvas), m_renderer(std::move(renderer)) {
    // The canvas is measured first, because m_drawn starts as a copy of the size found here. The
    // mapping given to WebInput reads m_css, m_dpr and m_drawn at each call, so a later resize
    // needs no new WebInput.
    followCanvas();
    m_drawn = m_size;
    m_input = std::make_unique<WebInput>(
        m_canvas, [this](Vec2 css) { return CanvasFit::toPoints(css, m_css, m_dpr, m_drawn); });
    emscripten_set_visibilitychange_callback(this, EM_FALSE, &WebBackend::onVisibility);
    ow_js_watch_page_hide();
    s_current = this;
}

WebBackend::~WebBackend() {
    emscripten_set_visibilitychange_callback(nullptr, EM_FALSE, nullptr);
    // A backend made later may already have taken the pointer, and it must stay reachable.
    if (s_current == this) {
        s_current = nullptr;
    }
}

WebBackend* WebBackend::current() {
    return s_current;
}

void WebBackend::followCanvas() {
    double cssWidth = 0;
    double cssHeight = 0;
    emscripten_get_element_css_size(m_canvas.c_str(), &cssWidth, &cssHeight);
    const Size css{static_cast<float>(cssWidth), static_cast<float>(cssHeight)};
    const auto dpr = static_cast<float>(emscripten_get_device_pixel_ratio());
    // This runs at every poll, and setting a canvas's size clears it even when the size is the
    // same, so an unchanged canvas is left alone.
    if (css == m_css && dpr == m_dpr) {
        return;
    }
    m_css = css;
    m_dpr = dpr;
    const Size pixels = CanvasFit::canvasPixels(m_css, m_dpr);
    emscripten_set_canvas_element_size(m_canvas.c_str(), static_cast<int>(pixels.width),
                                       static_cast<int>(pixels.height));
    // The backing store above follows the canvas even when the visible size is kept. A size still
    // without a width is filled in regardless, so that scenes have something to lay out for.
    if (m_followCanvas || m_size.width <= 0) {
        m_size = CanvasFit::visibleSize(m_css);
    }
    m_renderer->resized();
}

// Worked out afresh for each present from m_drawn, not m_size: after a resize the running scene is
// still laid out for the old size. Input is mapped with the same three values, so a touch lands on
// what is seen under it.
CanvasView WebBackend::view() const {
    return {CanvasFit::canvasPixels(m_css, m_dpr), CanvasFit::picture(m_css, m_dpr, m_drawn),
            CanvasFit::scale(m_css, m_dpr, m_drawn), m_drawn};
}

void WebBackend::setDrawnSize(Size laidOutFor) {
    // A size without area is ignored and the last one stays in use.
    if (laidOutFor.width > 0 && laidOutFor.height > 0) {
        m_drawn = laidOutFor;
    }
}

void WebBackend::pollEvents(std::vector<InputEvent>& out) {
    // Dialog answers first: they were given before anything that follows them.
    m_answers.deliver();
    // The three watchers run before the queues are emptied: a turn notice may cancel touches into
    // the input's queue, and either watch may add to m_lifecycle. Run later, their events would
    // wait for the next poll.
    followCanvas();
    watchContext();
    watchTurnNotice();
    // Touches cancelled by the page going hidden come before the Background they led to.
    m_input->take(out);
    out.insert(out.end(), m_lifecycle.begin(), m_lifecycle.end());
    m_lifecycle.clear();
}

double WebBackend::now() const {
    return emscripten_get_now() / kMillisecondsPerSecond;
}

TextureId WebBackend::createTexture(int width, int height, const uint8_t* rgba) {
    return m_renderer->createTexture(width, height, rgba);
}

void WebBackend::destroyTexture(TextureId id) {
    m_renderer->destroyTexture(id);
}

void WebBackend::present(const DrawList& list, Color4B clearColor) {
    m_renderer->draw(list, clearColor, view());
}

bool WebBackend::writeScreenshot(const std::string& /*path*/) {
    return false;
}

void WebBackend::playEffect(const std::string& path, float pitch, float pan, float gain) {
    m_audio.play(path, pitch, pan, gain);
}

void WebBackend::showMessageBox(const MessageBox& box, std::function<void(int)> onAnswer) {
    std::string buttons;
    for (size_t i = 0; i < box.buttons.size(); ++i) {
        buttons += (i ? std::string(1, kButtonSeparator) : "") + box.buttons[i];
    }
    // Ids count up and are not used again, so a late answer cannot match a newer dialog. The
    // callback is stored before the page is asked to show anything, so an answer finds it however
    // soon it comes.
    const int id = m_nextDialog++;
    m_dialogs.push_back({id, std::move(onAnswer)});
    ow_js_dialog_show(id, box.title.c_str(), box.message.c_str(), buttons.c_str());
}

void WebBackend::answerDialog(int id, int button) {
    const auto it = std::find_if(m_dialogs.begin(), m_dialogs.end(),
                                 [id](const Pending& p) { return p.id == id; });
    if (it == m_dialogs.end()) {
        return;
    }
    // The callback is moved out before erase makes the iterator invalid. With its entry gone, a
    // second answer for the same id finds nothing and is dropped.
    m_answers.add(std::move(it->callback), button);
    m_dialogs.erase(it);
}

void WebBackend::openUrl(const std::string& url) {
    ow_js_open_tab(url.c_str());
}

EM_BOOL WebBackend::onVisibility(int /*type*/, const EmscriptenVisibilityChangeEvent* event,
                                 void* self) {
    auto* backend = static_cast<WebBackend*>(self);
    if (event->hidden) {
        backend->pageHidden();
    } else {
        backend->pageShown();
    }
    return EM_FALSE;
}

void WebBackend::pageHidden() {
    // One hiding may be reported twice, by visibilitychange and by pagehide; the second report
    // must not call the handler again.
    if (m_hidden) {
        return;
    }
    m_hidden = true;
    m_input->cancelAll();
    // Done before the handler is called, so that away() is already true when it asks.
    updateAway();
    if (m_onHidden) {
        m_onHidden();
    }
}

void WebBackend::pageShown() {
    if (!m_hidden) {
        return;
    }
    m_hidden = false;
    // A hidden page is not polled, so the loss watch starts its patience again from the present
    // time.
    m_loss.restartPatience(now());
    updateAway();
}

void WebBackend::watchTurnNotice() {
    const bool turned = ow_js_turn_notice_shown() != 0;
    if (turned == m_turned) {
        return;
    }
    m_turned = turned;
    // Only the covering cancels touches. Unlike a hidden page, the notice does not call the hidden
    // handler, as frames go on.
    if (turned) {
        m_input->cancelAll();
    }
    updateAway();
}

void WebBackend::watchContext() {
    const ContextLossWatch::State before = m_loss.state();
    const ContextLossWatch::State after = m_loss.update(m_renderer->contextLost(), now());
    // The page hears of each change of state, but the game only of those that turn being away on
    // or off.
    if (after != before) {
        ow_js_set_graphics_state(ContextLossWatch::pageName(after));
        updateAway();
    }
}

void WebBackend::updateAway() {
    // Say the notice is up and the page is then hidden: m_away is already true, so no second
    // Background is queued. Shown again with the notice still up, it stays true; when the notice
    // goes, one Foreground follows.
    const bool away = m_hidden || m_turned || m_loss.state() == ContextLossWatch::State::Stalled;
    if (away == m_away) {
        return;
    }
    m_away = away;
    InputEvent event;
    event.kind = away ? InputEvent::Kind::Background : InputEvent::Kind::Foreground;
    m_lifecycle.push_back(event);
}

}  // namespace eng

extern "C" {

// Called by name from the page's script and from nowhere in C++, so it needs EMSCRIPTEN_KEEPALIVE
// to stay in the linked program. A call while no backend lives does nothing.
EMSCRIPTEN_KEEPALIVE void ow_web_dialog_answer(int id, int button) {
    if (eng::WebBackend* backend = eng::WebBackend::current()) {
        backend->answerDialog(id, button);
    }
}

EMSCRIPTEN_KEEPALIVE void ow_web_page_hidden() {
    if (eng::WebBackend* backend = eng::WebBackend::current()) {
        backend->pageHidden();
    }
}

EMSCRIPTEN_KEEPALIVE void ow_web_page_shown() {
    if (eng::WebBackend* backend = eng::WebBackend::current()) {
        backend->pageShown();
    }
}

}  // extern "C"
