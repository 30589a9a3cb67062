/*
 * Looks the path up first and, on a miss, reads and decodes the file and shares the result with
 * later callers.
 */
#include "engine/audio/SoundBank.h"

#include "engine/audio/SoundDecoder.h"
#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"

namespace eng {

std::shared_ptr<const Sound> SoundBank::get(const std::string& path) {
    if (const auto it = m_sounds.find(path); it != m_sounds.end()) {
        return it->second;
    }
    std::shared_ptr<const Sound> sound;
    if (const auto bytes = FileUtils::instance().readFile(path)) {
        sound = SoundDecoder::decode(*bytes);
    }
    if (!sound) {
        log("Audio: cannot decode %s", path.c_str());
    }
    // A null result is stored too, so a failed path is not tried again.
    m_sounds.emplace(path, sound);
    return sound;
}

}  // namespace eng
