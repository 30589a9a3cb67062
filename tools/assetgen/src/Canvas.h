#pragma once
// A small RGBA raster with the drawing primitives the art code needs. Shapes are rasterised by
// pixel centres so the same call always lights the same pixels (no anti-aliasing anywhere).

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "Palette.h"

namespace ag {

using Pt = std::pair<float, float>;
using Plot = std::function<void(int, int)>;

// Rasterisers shared by every kind of surface.
void forRect(int x, int y, int w, int h, const Plot& plot);
void forLine(int x0, int y0, int x1, int y1, const Plot& plot);
void forEllipse(float cx, float cy, float rx, float ry, const Plot& plot);
void forPolygon(const std::vector<Pt>& pts, const Plot& plot);

class Canvas {
public:
    Canvas() = default;
    Canvas(int w, int h, Rgba fill = kClear) : m_w(w), m_h(h), m_px(size_t(w) * h, fill) {}

    int w() const { return m_w; }
    int h() const { return m_h; }
    bool inside(int x, int y) const { return x >= 0 && y >= 0 && x < m_w && y < m_h; }
    Rgba at(int x, int y) const { return inside(x, y) ? m_px[size_t(y) * m_w + x] : kClear; }
    void set(int x, int y, Rgba c) {
        if (inside(x, y))
            m_px[size_t(y) * m_w + x] = c;
    }
    void set(int x, int y, P p) { set(x, y, col(p)); }
    const std::vector<Rgba>& pixels() const { return m_px; }

    void fill(Rgba c) { std::fill(m_px.begin(), m_px.end(), c); }
    void rect(int x, int y, int w, int h, P p) { rect(x, y, w, h, col(p)); }
    void rect(int x, int y, int w, int h, Rgba c);
    void frame(int x, int y, int w, int h, P p);
    void line(int x0, int y0, int x1, int y1, P p);
    void ellipse(float cx, float cy, float rx, float ry, P p);
    void disc(float cx, float cy, float r, P p) { ellipse(cx, cy, r, r, p); }
    void polygon(const std::vector<Pt>& pts, P p);
    // Checkerboard dither of p over a rectangle; phase picks which half of the pixels.
    void dither(int x, int y, int w, int h, P p, int phase = 0);

    // Copies src's opaque pixels, each scaled to a scale x scale block.
    void blit(const Canvas& src, int dx, int dy, int scale = 1, bool flipX = false);
    void blitRegion(const Canvas& src, int sx, int sy, int sw, int sh, int dx, int dy,
                    int scale = 1);
    Canvas crop(int x, int y, int w, int h) const;
    Canvas scaled(int s) const;
    // Paints every clear pixel that touches an opaque one (4-neighbourhood).
    void outline(P p);
    // Replaces every opaque pixel by f(pixel).
    void recolour(const std::function<Rgba(Rgba)>& f);

    bool writePng(const std::string& path) const;
    bool writeJpg(const std::string& path, int quality) const;
    static bool readImage(const std::string& path, Canvas& out);

private:
    int m_w = 0, m_h = 0;
    std::vector<Rgba> m_px;
};

// A canvas of materials: shapes are painted with ramps, then shade() lights them from the top
// left (top edges light, bottom and right edges dark). Flat ramps (all three steps equal) stay
// flat, which suits lights and glass.
class Shaper {
public:
    Shaper(int w, int h) : m_w(w), m_h(h), m_id(size_t(w) * h, -1) {}
    int w() const { return m_w; }
    int h() const { return m_h; }

    void rect(int x, int y, int w, int h, Ramp r);
    void ellipse(float cx, float cy, float rx, float ry, Ramp r);
    void disc(float cx, float cy, float rad, Ramp r) { ellipse(cx, cy, rad, rad, r); }
    void polygon(const std::vector<Pt>& pts, Ramp r);
    void line(int x0, int y0, int x1, int y1, Ramp r);
    void dot(int x, int y, Ramp r);
    void erase(int x, int y, int w, int h);
    void mirrorY();  // copies the top half onto the bottom half, for symmetric hulls

    Canvas shade() const;

private:
    int idOf(Ramp r);
    void put(int x, int y, int id) {
        if (x >= 0 && y >= 0 && x < m_w && y < m_h)
            m_id[size_t(y) * m_w + x] = id;
    }
    int get(int x, int y) const {
        return (x >= 0 && y >= 0 && x < m_w && y < m_h) ? m_id[size_t(y) * m_w + x] : -1;
    }
    int m_w, m_h;
    std::vector<int> m_id;
    std::vector<Ramp> m_ramps;
};

inline Ramp flat(P p) {
    return Ramp{p, p, p};
}

}  // namespace ag

namespace ag {
// Draws the rectangle (sx, sy, sw, sh) of src as a nine-slice of dw x dh destination pixels
// (before scaling) with equal caps of `inset` pixels on every side.
void drawNineSlice(Canvas& dst, const Canvas& src, int sx, int sy, int sw, int sh, int inset,
                   int dx, int dy, int dw, int dh, int scale = 1);
}  // namespace ag
