#pragma once
// Drawing and reading back frames in the backend tests.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/render/DrawList.h"

namespace backend_test {

// A quad over `r` (world points) with the whole texture, v = 0 at the top of the image.
inline void addQuad(eng::DrawList& list, eng::Rect r, eng::Color4B color,
                    eng::TextureId texture = 0, eng::BlendMode blend = eng::BlendMode::Alpha) {
    const eng::Vertex corners[4] = {
        {{r.minX(), r.minY()}, {0.f, 1.f}, color},
        {{r.maxX(), r.minY()}, {1.f, 1.f}, color},
        {{r.maxX(), r.maxY()}, {1.f, 0.f}, color},
        {{r.minX(), r.maxY()}, {0.f, 0.f}, color},
    };
    list.addQuad(texture, blend, corners);
}

struct Picture {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba;  // rows top to bottom

    // (x, y) in image pixels, y down from the top.
    eng::Color4B at(int x, int y) const {
        const uint8_t* p = &rgba[(static_cast<size_t>(y) * width + x) * 4];
        return {p[0], p[1], p[2], p[3]};
    }
};

// Decodes a PNG file to RGBA; nullopt when it is not a readable image.
std::optional<Picture> loadPng(const std::string& path);

}  // namespace backend_test
