/*
 * Draws a DrawList with SDL and owns both the renderer and the textures made on it. A draw clears
 * the target, converts the vertex positions once into the shared m_xy buffer, then goes through
 * the commands in order, looking up textures by id. Geometry normally goes to SDL as triangles,
 * but on a software renderer textured commands are first tried as rectangle copies. Screenshots
 * run the same draw at one pixel per point, read the target back and hand the pixels to writePng.
 */
#include "backends/common/SdlRenderer.h"

#include <cmath>
#include <cstddef>

#include "backends/common/PngWriter.h"
#include "backends/common/QuadCopy.h"
#include "engine/base/Log.h"

namespace eng {

namespace {

// The vertex colours are handed to SDL in place, so they must look like SDL_Color.
static_assert(sizeof(Color4B) == sizeof(SDL_Color));
static_assert(offsetof(Color4B, r) == offsetof(SDL_Color, r) &&
              offsetof(Color4B, a) == offsetof(SDL_Color, a));

// Any mode other than Additive is drawn as ordinary alpha blending.
SDL_BlendMode toSdl(BlendMode mode) {
    return mode == BlendMode::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
}

}  // namespace

SdlRenderer::SdlRenderer(SDL_Renderer* renderer) : m_renderer(renderer) {
    SDL_RendererInfo info;
    // If the query fails, m_software stays false and textured commands go out as triangles.
    if (m_renderer && SDL_GetRendererInfo(m_renderer, &info) == 0) {
        m_software = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    }
}

// Textures go first: SDL_DestroyRenderer also frees the textures still attached to it, so
// destroying them afterwards would use dead pointers.
SdlRenderer::~SdlRenderer() {
    for (auto& [id, texture] : m_textures) {
        SDL_DestroyTexture(texture.sdl);
    }
    if (m_renderer) {
        SDL_DestroyRenderer(m_renderer);
    }
}

TextureId SdlRenderer::createTexture(int width, int height, const uint8_t* rgba) {
    if (!m_renderer || width <= 0 || height <= 0 || !rgba) {
        return 0;
    }
    SDL_Texture* texture = SDL_CreateTexture(m_renderer, SDL_PIXELFORMAT_RGBA32,
                                             SDL_TEXTUREACCESS_STATIC, width, height);
    if (!texture) {
        log("SdlRenderer: cannot create a %dx%d texture: %s", width, height, SDL_GetError());
        return 0;
    }
    if (SDL_UpdateTexture(texture, nullptr, rgba, width * 4) != 0) {
        log("SdlRenderer: cannot upload a %dx%d texture: %s", width, height, SDL_GetError());
        SDL_DestroyTexture(texture);
        return 0;
    }
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeNearest);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    // Ids count up from 1, which leaves 0 to mean failure here and "untextured" in draw. They are
    // not handed out again after destroyTexture, so a kept list with an old id finds no texture
    // instead of a newer one.
    const TextureId id = m_nextId++;
    m_textures.emplace(id, Texture{texture, width, height});
    return id;
}

void SdlRenderer::destroyTexture(TextureId id) {
    const auto it = m_textures.find(id);
    if (it != m_textures.end()) {
        SDL_DestroyTexture(it->second.sdl);
        m_textures.erase(it);
    }
}

void SdlRenderer::draw(const DrawList& list, Color4B clearColor, Size visible, float scale) {
    if (!m_renderer) {
        return;
    }
    // The clear comes before the empty check, so an empty list still gives a frame of clearColor.
    SDL_SetRenderDrawColor(m_renderer, clearColor.r, clearColor.g, clearColor.b, clearColor.a);
    SDL_RenderClear(m_renderer);

    const std::vector<Vertex>& vertices = list.vertices();
    if (vertices.empty()) {
        return;
    }
    // Pixel x and y for each vertex, in the list's own order, so the list's indices fit this
    // buffer too. With 320 visible points and scale 2, a vertex at y 20 lands at pixel row (320 -
    // 20) * 2 = 600.
    m_xy.resize(vertices.size() * 2);
    for (size_t i = 0; i < vertices.size(); ++i) {
        m_xy[2 * i] = vertices[i].position.x * scale;
        m_xy[2 * i + 1] = (visible.height - vertices[i].position.y) * scale;
    }

    for (const DrawCommand& command : list.commands()) {
        const SDL_BlendMode blend = toSdl(command.blend);
        if (command.texture == 0) {
            // Without a texture SDL takes the blend mode from the renderer's draw state; with one,
            // from the texture itself.
            SDL_SetRenderDrawBlendMode(m_renderer, blend);
            drawTriangles(nullptr, list, command.firstIndex, command.indexCount);
            continue;
        }
        const auto it = m_textures.find(command.texture);
        if (it == m_textures.end()) {
            continue;  // destroyed since the list was built
        }
        SDL_SetTextureBlendMode(it->second.sdl, blend);
        if (m_software) {
            drawQuadsAsCopies(it->second, list, command, visible, scale);
        } else {
            drawTriangles(it->second.sdl, list, command.firstIndex, command.indexCount);
        }
    }
}

// Needs m_xy filled by draw from the same list, and at least one vertex. SDL gets the whole vertex
// array, because the indices count from the start of the list; only the index pointer moves to the
// wanted range. Colour and uv are read in place by stepping sizeof(Vertex).
void SdlRenderer::drawTriangles(SDL_Texture* texture, const DrawList& list, uint32_t firstIndex,
                                uint32_t indexCount) {
    const std::vector<Vertex>& vertices = list.vertices();
    const auto* colors = reinterpret_cast<const SDL_Color*>(&vertices[0].color);
    const float* uv = &vertices[0].uv.x;
    SDL_RenderGeometryRaw(m_renderer, texture, m_xy.data(), 2 * sizeof(float), colors,
                          sizeof(Vertex), uv, sizeof(Vertex), static_cast<int>(vertices.size()),
                          list.indices().data() + firstIndex, static_cast<int>(indexCount),
                          sizeof(uint32_t));
}

void SdlRenderer::drawQuadsAsCopies(const Texture& texture, const DrawList& list,
                                    const DrawCommand& command, Size visible, float scale) {
    const std::vector<Vertex>& vertices = list.vertices();
    const std::vector<uint32_t>& indices = list.indices();
    // Each group of six indices is decided on its own, so one odd quad does not force the others
    // into triangles, and the drawing order is kept.
    for (uint32_t i = command.firstIndex; i + 6 <= command.firstIndex + command.indexCount;
         i += 6) {
        // With base 8 the expected indices are 8 9 10 8 10 11. The bound matters because
        // quadAsCopy reads four vertices starting at base.
        const uint32_t base = indices[i];
        // DrawList quads are four consecutive vertices split as (0 1 2) (0 2 3).
        const bool isQuad = base + 3 < vertices.size() && indices[i + 1] == base + 1 &&
                            indices[i + 2] == base + 2 && indices[i + 3] == base &&
                            indices[i + 4] == base + 2 && indices[i + 5] == base + 3;
        const auto copy =
            isQuad ? quadAsCopy(&vertices[base], texture.width, texture.height, visible, scale)
                   : std::nullopt;
        if (!copy) {
            drawTriangles(texture.sdl, list, i, 6);
            continue;
        }
        SDL_SetTextureColorMod(texture.sdl, copy->color.r, copy->color.g, copy->color.b);
        SDL_SetTextureAlphaMod(texture.sdl, copy->color.a);
        // The null centre makes SDL rotate about the middle of the target, which is how quadAsCopy
        // places it.
        SDL_RenderCopyExF(m_renderer, texture.sdl, &copy->source, &copy->target, copy->angle,
                          nullptr, copy->flip);
    }
    // The mods belong to the texture and outlast these copies, so they go back to neutral.
    SDL_SetTextureColorMod(texture.sdl, 255, 255, 255);
    SDL_SetTextureAlphaMod(texture.sdl, 255);
}

bool SdlRenderer::readPixels(int width, int height, std::vector<uint8_t>& rgba) const {
    if (!m_renderer || width <= 0 || height <= 0) {
        return false;
    }
    // Resized before the read, so after a failed read the buffer has the full size but no usable
    // picture.
    rgba.resize(static_cast<size_t>(width) * height * 4);
    const SDL_Rect rect{0, 0, width, height};
    if (SDL_RenderReadPixels(m_renderer, &rect, SDL_PIXELFORMAT_RGBA32, rgba.data(), width * 4) !=
        0) {
        log("SdlRenderer: cannot read pixels: %s", SDL_GetError());
        return false;
    }
    return true;
}

bool SdlRenderer::writeScreenshot(const DrawList& list, Color4B clearColor, Size visible,
                                  const std::string& path) {
    // Visible points become whole pixels: 319.6 gives 320. This also serves as the read size
    // because the draw below uses scale 1.
    const int width = static_cast<int>(std::lround(visible.width));
    const int height = static_cast<int>(std::lround(visible.height));
    // The read must follow the draw with no present in between, since SDL leaves the back buffer
    // undefined after presenting.
    draw(list, clearColor, visible, 1.f);
    std::vector<uint8_t> rgba;
    if (!readPixels(width, height, rgba)) {
        return false;
    }
    if (!writePng(path, width, height, rgba)) {
        log("SdlRenderer: cannot write %s", path.c_str());
        return false;
    }
    return true;
}

}  // namespace eng
