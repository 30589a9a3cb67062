#pragma once
// Writing screenshots: RGBA8 pixels, rows top to bottom, saved as an opaque RGB PNG.

#include <cstdint>
#include <string>
#include <vector>

namespace eng {

// False when the file could not be written whole (a full disk included); no partial file is
// left behind.
bool writePng(const std::string& path, int width, int height, const std::vector<uint8_t>& rgba);

}  // namespace eng
