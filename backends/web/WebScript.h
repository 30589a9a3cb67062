#pragma once
// What C++ asks of the page's script (web_library.js, linked with --js-library): the parts of a
// browser emscripten's html5.h does not reach. Strings are UTF-8; pointers are into wasm memory.

#include <cstdint>

extern "C" {

// The page.
int ow_js_renderer_forced_canvas2d();  // the address asks for ?renderer=canvas2d
int ow_js_developer_mode();            // the address asks for ?dev=1
void ow_js_set_renderer(const char* name);
void ow_js_first_frame();
void ow_js_show_error(const char* message);
// The drawing context's state as ContextLossWatch names it ("" while drawing), for the page to
// show: document.body.dataset.webgl.
void ow_js_set_graphics_state(const char* state);
// pagehide calls ow_web_page_hidden(), pageshow ow_web_page_shown().
void ow_js_watch_page_hide();
// The element's top left corner in the page's CSS pixels.
void ow_js_element_corner(const char* selector, float* left, float* top);
// Whether the notice asking to turn the phone covers the page.
int ow_js_turn_notice_shown();
// The screen's wake lock held (1) or let go (0).
void ow_js_keep_awake(int on);

// Canvas 2D.
int ow_js_c2d_init(const char* canvas);
int ow_js_c2d_create_texture(int id, int width, int height, const uint8_t* rgba);
void ow_js_c2d_destroy_texture(int id);
void ow_js_c2d_resized();
void ow_js_c2d_draw(const float* ops, int count, int r, int g, int b, int width, int height);

// Web Audio: files by their path in the packed data. Gains are final (the mix levels applied);
// `voices` is how many copies of one file may sound together; a looping track loops from
// `loopStart` seconds to its end.
void ow_js_audio_preload(const char* path);
void ow_js_audio_play(const char* path, float pitch, float pan, float gain, int voices);
void ow_js_audio_stop_all();
void ow_js_music_play(const char* path, int loop, float gain, double loopStart);
void ow_js_music_stop();
int ow_js_music_playing();

// Local storage. get returns a malloc'd copy (the caller frees it) or null, with `state` 1 when
// found, 0 when missing, -1 when storage cannot be read at all. set returns 1 when written,
// -1 when the quota refused it, 0 when storage refused it otherwise (off).
char* ow_js_storage_get(const char* key, int* state);
int ow_js_storage_set(const char* key, const char* text);
// The page tells the player once that progress is not kept: "off" (storage off or refusing),
// "full" (over its quota) or "newer" (another tab saved a newer store).
void ow_js_storage_notice(const char* kind);
int ow_js_storage_has(const char* key);
void ow_js_storage_remove(const char* key);

// An in-page dialog; the pressed button's index comes back through ow_web_dialog_answer(id, n).
// `buttons` are the captions joined by the unit separator (0x1f).
void ow_js_dialog_show(int id, const char* title, const char* message, const char* buttons);
void ow_js_open_tab(const char* url);
void ow_js_console(const char* text);
}
