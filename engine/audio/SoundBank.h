#pragma once
// Decoded sounds by full path: each file is read and decoded once, on its first preload or
// play, and kept for the run (the game's sounds are few and small). A file that cannot be read
// or decoded is remembered as silent and logged once.

#include <map>
#include <memory>
#include <string>

#include "engine/audio/Sound.h"

namespace eng {

class SoundBank {
public:
    // nullptr when the file cannot be played.
    std::shared_ptr<const Sound> get(const std::string& path);

private:
    std::map<std::string, std::shared_ptr<const Sound>> m_sounds;
};

}  // namespace eng
