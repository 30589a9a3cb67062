/*
 * Paints the explosion frames, tumbling meteors and blinking mines in code and registers them,
 * with notes, in an asset set. buildEffects is the entry point: it picks sizes, seeds and timings,
 * calls a painter for each picture and adds the returned canvas. The painters share no state, and
 * their irregular shapes come from a small seeded generator, so the same arguments give the same
 * picture on each run. Within a painter later draws cover earlier ones, so the order of the calls
 * is the layering.
 */
#include <cmath>
#include <string>

#include "Art.h"

namespace ag {
namespace {

constexpr float kTau = 6.2831853f;

// A 32-bit xorshift generator. A state of zero would stay zero for good, so the seed must not be
// zero; the smallest one passed in here is 108.
struct Rng {
    uint32_t s;
    uint32_t next() {
        s ^= s << 13;
        s ^= s >> 17;
        s ^= s << 5;
        return s;
    }
    // The remainder runs 0 to 9999, so the result moves in steps of 0.0001 and stops at 0.9999,
    // short of 1.
    float unit() { return float(next() % 10000) / 10000.0f; }
};

// One explosion frame. t runs 0..1 over the sequence: a white flash grows into a fireball,
// breaks into flames and ends as grey smoke with a few embers.
Canvas explosionFrame(int size, float t, uint32_t seed, bool debris) {
    Canvas c(size, size);
    // Each draw from rng moves the state on, so adding, removing or reordering a call changes the
    // random shapes that follow it in the same frame.
    Rng rng{seed};
    float cx = size / 2.0f, cy = size / 2.0f, maxR = size / 2.0f - 1;
    // The ball starts at 35% of its radius and is full size from about t = 0.41. In a 32-pixel
    // frame maxR is 15, so r begins at 5.25.
    float grow = std::min(1.0f, 0.35f + t * 1.6f);
    float r = maxR * grow;
    const int blobs = 9;
    // Smoke comes first so the fire draws over it.
    if (t > 0.3f)
        for (int i = 0; i < blobs; ++i) {
            // Blobs sit 40 degrees apart, but the jitter reaches almost one radian, about 57
            // degrees, so they bunch up and leave gaps instead of forming a neat ring.
            float a = kTau * i / blobs + rng.unit();
            float d = r * (0.35f + 0.5f * rng.unit());
            float br = r * (0.30f + 0.18f * rng.unit()) * (1.1f - 0.3f * t);
            P p = t > 0.75f ? (i % 2 ? P::Steel : P::Slate) : (i % 2 ? P::Grey : P::Steel);
            if (t > 0.85f)
                forEllipse(cx + std::cos(a) * d, cy + std::sin(a) * d, br, br, [&](int x, int y) {
                    // Skipping every other pixel in a checkerboard thins the smoke without needing
                    // partial transparency. With nine frames this affects the last two, t = 0.875
                    // and t = 1.
                    if ((x + y) % 2 == 0)
                        c.set(x, y, p);
                });
            else
                c.disc(cx + std::cos(a) * d, cy + std::sin(a) * d, br, p);
        }
    // Full strength up to t = 0.55, then a straight fall to zero near t = 0.93. Frame 7 (t = 0.75)
    // has 0.48 left, frame 8 about 0.16, and frame 9 skips the fire altogether.
    float fire = t < 0.55f ? 1.0f : std::max(0.0f, 1.0f - (t - 0.55f) * 2.6f);
    if (fire > 0) {
        const P layers[] = {P::Crimson, P::Red, P::Orange, P::Amber, P::Yellow, P::White};
        // The range of layers sets the heat. At t = 0 it runs from Orange to White, the flash; at
        // t = 0.25 from Crimson to Yellow; from t = 0.45 it stops at Amber.
        int first = t < 0.15f ? 2 : 0;
        int last = t < 0.2f ? 5 : t < 0.45f ? 4 : 3;
        for (int L = first; L <= last; ++L) {
            float lr = r * fire * (1.0f - 0.15f * (L - first));
            for (int i = 0; i < 6; ++i) {
                float a = kTau * i / 6 + 0.7f * L + rng.unit();
                float d = lr * 0.3f * rng.unit();
                c.disc(cx + std::cos(a) * d, cy + std::sin(a) * d,
                       lr * (0.55f + 0.15f * rng.unit()), layers[L]);
            }
        }
        // Dark pockets tear the ball apart as it burns out.
        if (t > 0.3f)
            for (int i = 0; i < 4; ++i) {
                float a = kTau * rng.unit(), d = r * 0.45f * rng.unit();
                c.disc(cx + std::cos(a) * d, cy + std::sin(a) * d, r * 0.16f, P::Rust);
            }
    }
    int sparks = debris ? 10 : 6;
    if (t > 0.1f)
        for (int i = 0; i < sparks; ++i) {
            // The reach grows with t, up to almost 1.1 times maxR in the last frame, so a spark
            // can land just beyond the canvas edge and set must cope with that.
            float a = kTau * rng.unit(), d = maxR * (0.5f + 0.6f * t) * (0.6f + 0.4f * rng.unit());
            int x = int(cx + std::cos(a) * d), y = int(cy + std::sin(a) * d);
            P p = t < 0.5f ? P::Yellow : t < 0.8f ? P::Orange : P::Rust;
            c.set(x, y, p);
            if (debris && i % 3 == 0)
                c.set(x + 1, y, P::Steel);
        }
    return c;
}

// A burning meteor falling down and to the right: a lumpy rock low right in the frame, its
// flame streaming up-left. `turn` rotates the rock and changes the flame so two frames tumble.
Canvas asteroid(int w, int h, uint32_t seed, float turn, Ramp rock) {
    Canvas c(w, h);
    Rng rng{seed};
    const float r = std::min(w, h) * 0.34f;
    // The rock is pushed into the lower right corner with 1.5 pixels to spare for its outline,
    // which leaves the upper left free for the flame.
    const float cx = w - r - 1.5f, cy = h - r - 1.5f;
    // Flame first, so the rock covers its root.
    Rng flick{seed + (turn > 0 ? 7u : 0u)};
    const P heat[] = {P::White, P::Yellow, P::Amber, P::Orange, P::Rust};
    for (int i = 0; i < 5; ++i) {
        float t = i / 4.0f, d = r * (0.4f + 1.3f * t);
        float fr = r * (0.85f - 0.55f * t) + (flick.unit() - 0.5f);
        // The index runs 1, 2, 3, 4, 4, so the trail cools from Yellow to Rust while the discs
        // shrink. The white root is the separate disc after the loop.
        c.disc(cx - d * 0.8f, cy - d * 0.75f, std::max(0.8f, fr), heat[std::min(4, i + 1)]);
    }
    c.disc(cx - r * 0.5f, cy - r * 0.5f, r * 0.55f, P::White);
    std::vector<float> bumps(9);
    for (auto& b : bumps)
        b = 0.72f + 0.28f * rng.unit();
    std::vector<Pt> outline;
    for (size_t i = 0; i < bumps.size(); ++i) {
        // Bump factors lie between 0.72 and 1, so no corner goes beyond r. Adding turn to the
        // angle rotates the same outline instead of making a new one.
        float a = kTau * i / bumps.size() + turn;
        outline.push_back({cx + std::cos(a) * r * bumps[i], cy + std::sin(a) * r * bumps[i]});
    }
    Shaper s(w, h);
    s.polygon(outline, rock);
    Canvas body = s.shade();
    for (int i = 0; i < 2; ++i) {
        // Craters add turn as well, so they travel round with the rock. The opaque test below
        // keeps them from painting outside its silhouette.
        float a = kTau * rng.unit() + turn, d = r * 0.4f * rng.unit();
        float x = cx + std::cos(a) * d, y = cy + std::sin(a) * d, cr = 1.0f + r * 0.22f;
        forEllipse(x, y, cr, cr, [&](int px, int py) {
            if (body.at(px, py).opaque())
                body.set(px, py, rock.dark);
        });
    }
    body.outline(P::Umber);
    c.blit(body, 0, 0);
    return c;
}

Canvas mine(int w, int h, bool lit) {
    Canvas c(w, h);
    // The centre is a pixel index, 5.5 for a width of 12. Filled discs add 0.5 to get the
    // edge-based centre, 6. The spikes come first so the ball hides where they meet.
    float cx = (w - 1) / 2.0f, cy = (h - 1) / 2.0f, r = std::min(w, h) * 0.3f;
    for (int i = 0; i < 8; ++i) {
        float a = kTau * i / 8;
        c.line(int(std::lround(cx)), int(std::lround(cy)),
               int(std::lround(cx + std::cos(a) * (r + 2.5f))),
               int(std::lround(cy + std::sin(a) * (r + 2.5f))), i % 2 ? P::Steel : P::Grey);
    }
    Shaper s(w, h);
    s.disc(cx + 0.5f, cy + 0.5f, r, ramp::DarkMetal);
    Canvas ball = s.shade();
    c.blit(ball, 0, 0);
    c.disc(cx + 0.5f, cy + 0.5f, std::max(1.0f, r * 0.4f), lit ? P::Hot : P::Crimson);
    if (lit)
        c.set(int(cx), int(cy), P::Pink);
    c.outline(P::Night);
    return c;
}

// Puts two frames side by side for a two-frame sheet, a on the left. The sheet takes the greater
// height, and both are aligned at the top.
Canvas pair(const Canvas& a, const Canvas& b) {
    Canvas s(a.w() + b.w(), std::max(a.h(), b.h()));
    s.blit(a, 0, 0);
    s.blit(b, a.w(), 0);
    return s;
}

}  // namespace

void buildEffects(AssetSet& set) {
    for (int i = 1; i <= 9; ++i) {
        float t = (i - 1) / 8.0f;
        set.add("explosions/exp_2_" + std::to_string(i) + ".png",
                explosionFrame(32, t, 77u + i * 31u, false))
            .note = "ship explosion frame " + std::to_string(i) + " of 9";
        set.add("explosions/exp_" + std::to_string(i) + ".png",
                explosionFrame(40, t, 991u + i * 17u, true))
            .note = "base-damage and weapon explosion frame " + std::to_string(i) + " of 9";
    }
    struct Rock {
        int w, h;
        Ramp ramp;
    };
    const Ramp stone{P::Grey, P::Steel, P::Slate};
    const Rock rocks[] = {{14, 14, ramp::Brown},
                          {16, 16, stone},
                          {18, 16, ramp::Rust},
                          {20, 18, stone},
                          {21, 20, ramp::Brown}};
    for (int i = 0; i < 5; ++i) {
        const Rock& r = rocks[i];
        Canvas a = asteroid(r.w, r.h, 500u + i * 7u, 0, r.ramp);
        // Same seed, turned by 20 degrees: this is what makes the two frames read as one tumbling
        // rock. A different seed would swap the rock between frames.
        Canvas b = asteroid(r.w, r.h, 500u + i * 7u, kTau / 18, r.ramp);
        auto& img = set.add("asteroids/asteroid_" + std::to_string(i + 1) + ".png", pair(a, b),
                            Layout::Frames2);
        img.note = i == 4 ? "meteor, and the HUD meteor icon (left frame)" : "meteor";
    }
    set.add("mines.png", pair(mine(12, 12, true), mine(12, 12, false)), Layout::Frames2).note =
        "space mine, blinking";
    set.add("mines_icon.png", mine(21, 20, true)).note = "HUD mine icon";
    set.add("pixel.png", Canvas(4, 4, col(P::White))).note = "white particle, tinted by code";
    set.add("rect.png", Canvas(8, 8, col(P::White))).note = "white rectangle, tinted and stretched";

    // Loaded at start-up but never shown: kept as tiny thumbnails.
    Canvas strip(27, 3);
    for (int i = 0; i < 9; ++i)
        strip.rect(i * 3, 0, 3, 3, i < 3 ? P::Yellow : i < 6 ? P::Orange : P::Steel);
    auto& all = set.add("exp_all_frames.png", strip);
    all.drawn = false;
    Canvas swarm(8, 8);
    for (int i = 0; i < 4; ++i)
        swarm.rect(1 + (i % 2) * 4, 1 + (i / 2) * 4, 2, 2, P::Red);
    auto& sw = set.add("swarm.png", swarm);
    sw.drawn = false;
}

}  // namespace ag
