/*
 * Turns shapes into pixels and moves pixel blocks around. The four rasterisers only report
 * coordinates to a callback: Canvas stores a colour there, Shaper stores an index into its list of
 * ramps. Neither the rasterisers nor the copy loops clip, because Canvas::set and Shaper::put drop
 * coordinates outside the surface and the matching reads return clear or -1. A Shaper has to go
 * through shade() to become a Canvas, which can then be blitted, outlined or written to disk
 * through stb.
 */
#include "Canvas.h"

#include <stb/stb_image.h>
#include <stb/stb_image_write.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace ag {

void forRect(int x, int y, int w, int h, const Plot& plot) {
    for (int j = y; j < y + h; ++j)
        for (int i = x; i < x + w; ++i)
            plot(i, j);
}

// Integer Bresenham with one error term for both axes, so it works in all directions and plots
// both ends. From (0,0) to (3,1), err starts at 3 - 1 = 2 and the pixels are (0,0), (1,0), (2,1),
// (3,1).
void forLine(int x0, int y0, int x1, int y1, const Plot& plot) {
    int dx = std::abs(x1 - x0), sx = x0 < x1 ? 1 : -1;
    int dy = -std::abs(y1 - y0), sy = y0 < y1 ? 1 : -1;
    int err = dx + dy;
    for (;;) {
        plot(x0, y0);
        if (x0 == x1 && y0 == y1)
            break;
        int e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            x0 += sx;
        }
        if (e2 <= dx) {
            err += dx;
            y0 += sy;
        }
    }
}

void forEllipse(float cx, float cy, float rx, float ry, const Plot& plot) {
    int x0 = int(std::floor(cx - rx)), x1 = int(std::ceil(cx + rx));
    int y0 = int(std::floor(cy - ry)), y1 = int(std::ceil(cy + ry));
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) {
            // The test is made at the pixel centre, so a whole-number centre gives an even width:
            // cx = 4, rx = 4 lights columns 0 to 7 in the middle rows.
            float nx = (x + 0.5f - cx) / rx, ny = (y + 0.5f - cy) / ry;
            if (nx * nx + ny * ny <= 1.0f)
                plot(x, y);
        }
}

void forPolygon(const std::vector<Pt>& pts, const Plot& plot) {
    if (pts.size() < 3)
        return;
    float minY = pts[0].second, maxY = pts[0].second;
    for (auto& p : pts) {
        minY = std::min(minY, p.second);
        maxY = std::max(maxY, p.second);
    }
    for (int y = int(std::floor(minY)); y <= int(std::ceil(maxY)); ++y) {
        float sy = y + 0.5f;
        std::vector<float> xs;
        for (size_t i = 0; i < pts.size(); ++i) {
            auto [ax, ay] = pts[i];
            auto [bx, by] = pts[(i + 1) % pts.size()];
            // Each edge owns its upper end but not its lower one, so a vertex lying exactly on the
            // scanline is counted once and crossings stay paired. Horizontal edges fail both
            // halves, which also keeps by - ay from being zero below.
            if ((ay <= sy && by > sy) || (by <= sy && ay > sy))
                xs.push_back(ax + (sy - ay) / (by - ay) * (bx - ax));
        }
        std::sort(xs.begin(), xs.end());
        // Even-odd fill: the sorted crossings are taken in pairs. Crossings at 1.2 and 4.5 fill
        // columns 1 to 4, since ceil(0.7) = 1 and the centre of column 4 is exactly 4.5.
        for (size_t i = 0; i + 1 < xs.size(); i += 2)
            for (int x = int(std::ceil(xs[i] - 0.5f)); x + 0.5f <= xs[i + 1]; ++x)
                plot(x, y);
    }
}

void Canvas::rect(int x, int y, int w, int h, Rgba c) {
    forRect(x, y, w, h, [&](int i, int j) { set(i, j, c); });
}

void Canvas::frame(int x, int y, int w, int h, P p) {
    rect(x, y, w, 1, p);
    rect(x, y + h - 1, w, 1, p);
    rect(x, y, 1, h, p);
    rect(x + w - 1, y, 1, h, p);
}

void Canvas::line(int x0, int y0, int x1, int y1, P p) {
    forLine(x0, y0, x1, y1, [&](int i, int j) { set(i, j, p); });
}

void Canvas::ellipse(float cx, float cy, float rx, float ry, P p) {
    forEllipse(cx, cy, rx, ry, [&](int i, int j) { set(i, j, p); });
}

void Canvas::polygon(const std::vector<Pt>& pts, P p) {
    forPolygon(pts, [&](int i, int j) { set(i, j, p); });
}

// Parity comes from canvas coordinates, not from the rectangle's corner, so adjoining dithered
// areas with the same phase join without a seam.
void Canvas::dither(int x, int y, int w, int h, P p, int phase) {
    forRect(x, y, w, h, [&](int i, int j) {
        if (((i + j + phase) & 1) == 0)
            set(i, j, p);
    });
}

void Canvas::blit(const Canvas& src, int dx, int dy, int scale, bool flipX) {
    for (int y = 0; y < src.h(); ++y)
        for (int x = 0; x < src.w(); ++x) {
            // Flipping mirrors only the column that is read; the destination box stays where it
            // is. Pixels replace what is below them without blending, whatever their alpha.
            Rgba c = src.at(flipX ? src.w() - 1 - x : x, y);
            if (c.opaque())
                rect(dx + x * scale, dy + y * scale, scale, scale, c);
        }
}

void Canvas::blitRegion(const Canvas& src, int sx, int sy, int sw, int sh, int dx, int dy,
                        int scale) {
    // The crop is a separate copy, so src may be this same canvas even when the two areas overlap.
    blit(src.crop(sx, sy, sw, sh), dx, dy, scale);
}

Canvas Canvas::crop(int x, int y, int w, int h) const {
    Canvas out(w, h);
    for (int j = 0; j < h; ++j)
        for (int i = 0; i < w; ++i)
            out.set(i, j, at(x + i, y + j));
    return out;
}

Canvas Canvas::scaled(int s) const {
    Canvas out(m_w * s, m_h * s);
    out.blit(*this, 0, 0, s);
    return out;
}

void Canvas::outline(P p) {
    // Neighbours are read from a copy. Testing the canvas being painted would let fresh outline
    // pixels count as shape and spread the colour right and down.
    Canvas src = *this;
    for (int y = 0; y < m_h; ++y)
        for (int x = 0; x < m_w; ++x) {
            if (src.at(x, y).opaque())
                continue;
            if (src.at(x - 1, y).opaque() || src.at(x + 1, y).opaque() ||
                src.at(x, y - 1).opaque() || src.at(x, y + 1).opaque())
                set(x, y, p);
        }
}

void Canvas::recolour(const std::function<Rgba(Rgba)>& f) {
    for (auto& c : m_px)
        if (c.opaque())
            c = f(c);
}

bool Canvas::writePng(const std::string& path) const {
    // Rgba is four bytes in r, g, b, a order, so the pixel vector is passed as it stands with a
    // row stride of m_w * 4.
    return stbi_write_png(path.c_str(), m_w, m_h, 4, m_px.data(), m_w * 4) != 0;
}

bool Canvas::writeJpg(const std::string& path, int quality) const {
    // JPEG has no alpha, so it is dropped here and pixels equal to kClear come out black.
    std::vector<uint8_t> rgb;
    rgb.reserve(size_t(m_w) * m_h * 3);
    for (auto& c : m_px) {
        rgb.push_back(c.r);
        rgb.push_back(c.g);
        rgb.push_back(c.b);
    }
    return stbi_write_jpg(path.c_str(), m_w, m_h, 3, rgb.data(), quality) != 0;
}

bool Canvas::readImage(const std::string& path, Canvas& out) {
    int w = 0, h = 0, n = 0;
    // The final 4 asks for RGBA whatever the file holds; n merely receives the file's own channel
    // count. On failure out is left untouched.
    uint8_t* data = stbi_load(path.c_str(), &w, &h, &n, 4);
    if (!data)
        return false;
    out = Canvas(w, h);
    for (int i = 0; i < w * h; ++i)
        out.m_px[i] = Rgba{data[i * 4], data[i * 4 + 1], data[i * 4 + 2], data[i * 4 + 3]};
    stbi_image_free(data);
    return true;
}

// Returns the index of an equal ramp, or appends a new one. Ramps are never removed, so ids
// already stored in m_id stay valid.
int Shaper::idOf(Ramp r) {
    for (size_t i = 0; i < m_ramps.size(); ++i) {
        const Ramp& o = m_ramps[i];
        if (o.light == r.light && o.base == r.base && o.dark == r.dark)
            return int(i);
    }
    m_ramps.push_back(r);
    return int(m_ramps.size() - 1);
}

void Shaper::rect(int x, int y, int w, int h, Ramp r) {
    int id = idOf(r);
    forRect(x, y, w, h, [&](int i, int j) { put(i, j, id); });
}

void Shaper::ellipse(float cx, float cy, float rx, float ry, Ramp r) {
    int id = idOf(r);
    forEllipse(cx, cy, rx, ry, [&](int i, int j) { put(i, j, id); });
}

void Shaper::polygon(const std::vector<Pt>& pts, Ramp r) {
    int id = idOf(r);
    forPolygon(pts, [&](int i, int j) { put(i, j, id); });
}

void Shaper::line(int x0, int y0, int x1, int y1, Ramp r) {
    int id = idOf(r);
    forLine(x0, y0, x1, y1, [&](int i, int j) { put(i, j, id); });
}

void Shaper::dot(int x, int y, Ramp r) {
    put(x, y, idOf(r));
}

void Shaper::erase(int x, int y, int w, int h) {
    forRect(x, y, w, h, [&](int i, int j) { put(i, j, -1); });
}

void Shaper::mirrorY() {
    // With an odd height the middle row is left alone: for 5 rows, 0 and 1 are copied to 4 and 3.
    // Clear pixels are copied too, so anything drawn in the bottom half is lost.
    for (int y = 0; y < m_h / 2; ++y)
        for (int x = 0; x < m_w; ++x)
            put(x, m_h - 1 - y, get(x, y));
}

Canvas Shaper::shade() const {
    Canvas out(m_w, m_h);
    for (int y = 0; y < m_h; ++y)
        for (int x = 0; x < m_w; ++x) {
            int id = get(x, y);
            if (id < 0)
                continue;
            const Ramp& r = m_ramps[size_t(id)];
            P p = r.base;
            // Only a clear neighbour or the canvas border makes an edge; two ramps that touch get
            // no line between them. Light is tested first, so one-pixel lines come out wholly
            // light, and a lone 3 x 3 square has five light pixels, one base and three dark.
            if (get(x, y - 1) < 0 || get(x - 1, y) < 0)
                p = r.light;
            else if (get(x, y + 1) < 0 || get(x + 1, y) < 0)
                p = r.dark;
            out.set(x, y, p);
        }
    return out;
}

}  // namespace ag

namespace ag {
void drawNineSlice(Canvas& dst, const Canvas& src, int sx, int sy, int sw, int sh, int inset,
                   int dx, int dy, int dw, int dh, int scale) {
    for (int y = 0; y < dh; ++y)
        for (int x = 0; x < dw; ++x) {
            // Map each destination pixel to the cap it falls in, or to the stretched middle.
            auto map = [inset](int v, int size, int srcSize) {
                if (v < inset)
                    return v;
                if (v >= size - inset)
                    return srcSize - (size - v);
                int mid = srcSize - 2 * inset;
                // With inset 2, an 8-pixel source and a 16-pixel target, 0 and 1 map to
                // themselves, 14 and 15 to 6 and 7, and 2 to 13 spread over source pixels 2 to 5.
                return inset + (v - inset) * mid / std::max(1, size - 2 * inset);
            };
            Rgba c = src.at(sx + map(x, dw, sw), sy + map(y, dh, sh));
            if (c.opaque())
                dst.rect(dx + x * scale, dy + y * scale, scale, scale, c);
        }
}
}  // namespace ag
