#include "backends/web/WebAudio.h"

#include <emscripten/emscripten.h>

#include "backends/web/WebScript.h"
#include "engine/audio/MixLevels.h"
#include "engine/audio/SoundDecoder.h"
#include "engine/platform/FileUtils.h"

namespace eng {

void WebAudio::preload(const std::string& path) {
    ow_js_audio_preload(path.c_str());
}

void WebAudio::play(const std::string& path, float pitch, float pan, float gain) {
    ow_js_audio_play(path.c_str(), pitch, pan, gain * mix::kEffectLevel, mix::kVoicesPerEffect);
}

void WebAudio::stopAll() {
    ow_js_audio_stop_all();
}

double WebAudio::loopStartSeconds(const std::string& path) {
    // Read from the file's headers alone; the browser decodes the rest.
    if (const auto bytes = FileUtils::instance().readFile(path)) {
        return SoundDecoder::loopStartSeconds(*bytes).value_or(0.0);
    }
    return 0;
}

void WebAudio::playMusic(const std::string& path, bool loop) {
    // Before the sound pack has arrived the file is empty and the loop start unknown (0): the
    // page asks again through ow_web_loop_start once the track can be decoded.
    ow_js_music_play(path.c_str(), loop ? 1 : 0, mix::kMusicLevel, loopStartSeconds(path));
}

void WebAudio::stopMusic() {
    ow_js_music_stop();
}

bool WebAudio::isMusicPlaying() const {
    return ow_js_music_playing() != 0;
}

}  // namespace eng

extern "C" EMSCRIPTEN_KEEPALIVE double ow_web_loop_start(const char* path) {
    return eng::WebAudio::loopStartSeconds(path);
}

// The Vorbis decoder for browsers whose decodeAudioData refuses Ogg Vorbis: Debian's stb_vorbis,
// built into the wasm. Returns malloc'd interleaved 16-bit samples (the caller frees them), or
// null when the bytes are not Vorbis.
#include <emscripten/emscripten.h>
#include <stb_vorbis.h>

extern "C" EMSCRIPTEN_KEEPALIVE short* ow_web_decode_vorbis(const unsigned char* bytes, int size,
                                                            int* channels, int* rate, int* frames) {
    short* samples = nullptr;
    *frames = stb_vorbis_decode_memory(bytes, size, channels, rate, &samples);
    return *frames > 0 ? samples : nullptr;
}
