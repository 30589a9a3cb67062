#pragma once
// What the browser backend draws with: WebGL, or Canvas 2D where WebGL is missing. Both draw a
// DrawList as the desktop renderer does: in order, textures tinted by the vertex colours, alpha
// or additive blending, nearest-neighbour sampling.

#include <cstdint>

#include "engine/base/Geometry.h"
#include "engine/render/DrawList.h"

namespace eng {

// The canvas being drawn: its backing store in device pixels, and where the picture lies in it.
struct CanvasView {
    Size pixels;
    Rect picture;     // device pixels, origin top left
    float scale = 1;  // device pixels per drawn point
    Size drawn;       // points the picture was laid out for
};

class WebRenderer {
public:
    virtual ~WebRenderer() = default;

    // "webgl" or "canvas2d".
    virtual const char* name() const = 0;
    // RGBA8, rows top to bottom, readable until destroyTexture(id) (as Backend::createTexture
    // promises). 0 on failure.
    virtual TextureId createTexture(int width, int height, const uint8_t* rgba) = 0;
    virtual void destroyTexture(TextureId id) = 0;
    // The canvas's backing store was resized (which resets a 2D context's state).
    virtual void resized() {}
    // The drawing context is gone (and draw does nothing) until the browser gives it back.
    virtual bool contextLost() const { return false; }
    // Clears the whole canvas and draws `list` into the picture.
    virtual void draw(const DrawList& list, Color4B clearColor, const CanvasView& view) = 0;
};

}  // namespace eng
