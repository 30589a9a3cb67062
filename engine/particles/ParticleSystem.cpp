/*
 * Emits, moves and draws particles held in one vector that m_total caps. Each update first ages
 * and moves the living ones in advanceParticles, then turns emission time and rate into whole new
 * particles, and last checks for automatic removal; draw only reads the result. emitParticle makes
 * all the random draws at birth and stores colour and size as changes per second, so ageing a
 * particle needs no random numbers.
 */
#include "engine/particles/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/actions/Action.h"
#include "engine/base/Random.h"
#include "engine/render/TexturedQuad.h"

namespace eng {

namespace {

float clamp01(float v) {
    return std::clamp(v, 0.f, 1.f);
}

// Four numbers are drawn even when the variance is zero, so a zero variance does not shift later
// draws. Base 0.9 with variance 0.3 and a draw of 0.5 gives 1.05, clamped to 1.
Color4F drawColor(Color4F base, Color4F variance) {
    // Drawn in channel order r, g, b, a so the sequence of random draws is fixed.
    const float r = clamp01(base.r + variance.r * Random::nextSigned());
    const float g = clamp01(base.g + variance.g * Random::nextSigned());
    const float b = clamp01(base.b + variance.b * Random::nextSigned());
    const float a = clamp01(base.a + variance.a * Random::nextSigned());
    return {r, g, b, a};
}

// Rounds to the nearest step: 0.5 gives 127.5, which becomes 128.
uint8_t toByte(float v) {
    return static_cast<uint8_t>(std::lround(clamp01(v) * 255.f));
}

}  // namespace

float ParticleSystem::Ranged::draw() const {
    return value + variance * Random::nextSigned();
}

ParticleSystem* ParticleSystem::createWithTotalParticles(unsigned totalParticles) {
    return makeAutoreleased<ParticleSystem>(totalParticles);
}

bool ParticleSystem::init(unsigned totalParticles) {
    if (!Node::init()) {
        return false;
    }
    m_total = totalParticles;
    m_particles.reserve(totalParticles);
    scheduleUpdate();
    return true;
}

void ParticleSystem::resetSystem() {
    m_active = true;
    m_elapsed = 0;
    m_emitDebt = 0;
    m_particles.clear();
}

void ParticleSystem::stopSystem() {
    m_active = false;
    m_emitDebt = 0;
}

void ParticleSystem::emitParticle() {
    Particle p;
    const float life = m_life.draw();
    p.timeToLive = std::max(life, 0.f);
    p.position = Vec2(m_posVar.x * Random::nextSigned(), m_posVar.y * Random::nextSigned());

    p.color = drawColor(m_startColor, m_startColorVar);
    const Color4F end = drawColor(m_endColor, m_endColorVar);

    p.size = std::max(m_startSize.draw(), 0.f);
    // With kStartSizeEqualToEndSize no number is drawn here, so switching it on or off changes the
    // later values of a seeded run.
    const float endSize =
        m_endSize.value == kStartSizeEqualToEndSize ? p.size : std::max(m_endSize.draw(), 0.f);

    const float angle = m_angle.draw() * std::numbers::pi_v<float> / 180.f;
    // A variance larger than the speed can make this negative, and the particle then flies the
    // opposite way.
    const float speed = m_speed.draw();
    p.velocity = Vec2(std::cos(angle), std::sin(angle)) * speed;

    // Start red 1, end red 0 and a life of 2 seconds give -0.5 per second. A life of zero would
    // divide by zero, so it gets no change; that particle is dropped at the next update.
    if (p.timeToLive > 0.f) {
        const float inv = 1.f / p.timeToLive;
        p.deltaColor = {(end.r - p.color.r) * inv, (end.g - p.color.g) * inv,
                        (end.b - p.color.b) * inv, (end.a - p.color.a) * inv};
        p.deltaSize = (endSize - p.size) * inv;
    } else {
        p.deltaColor = {0, 0, 0, 0};
    }
    m_particles.push_back(p);
}

void ParticleSystem::advanceParticles(float dt) {
    for (size_t i = 0; i < m_particles.size();) {
        Particle& p = m_particles[i];
        p.timeToLive -= dt;
        if (p.timeToLive <= static_cast<float>(kTimeEpsilon)) {
            // Order does not matter for drawing identical squares, so the last one fills the
            // gap.
            p = m_particles.back();
            m_particles.pop_back();
            // i stays put, so the particle moved into this slot is advanced too.
            continue;
        }
        // Velocity changes first and the position uses the new value: from rest, gravity -10 and
        // dt 0.1 give velocity -1 and a step of -0.1.
        p.velocity += m_gravity * dt;
        p.position += p.velocity * dt;
        p.color.r = clamp01(p.color.r + p.deltaColor.r * dt);
        p.color.g = clamp01(p.color.g + p.deltaColor.g * dt);
        p.color.b = clamp01(p.color.b + p.deltaColor.b * dt);
        p.color.a = clamp01(p.color.a + p.deltaColor.a * dt);
        p.size = std::max(p.size + p.deltaSize * dt, 0.f);
        ++i;
    }
}

void ParticleSystem::update(float dt) {
    // Ageing comes before emission, so new particles do not move in the update of their birth, and
    // slots freed now can be refilled at once.
    advanceParticles(dt);

    if (m_active) {
        double emitTime = dt;
        if (m_duration != kDurationInfinity) {
            // Only the part of the frame inside the duration emits: with duration 1, 0.95 elapsed
            // and dt 0.1, it is 0.05.
            emitTime = std::min(emitTime, std::max(0.0, m_duration - m_elapsed));
        }
        m_elapsed += dt;
        m_emitDebt += emitTime * m_emissionRate;
        // The tolerance lets 18 frames of 1/60 s at 20 per second owe exactly 6 particles.
        while (m_emitDebt >= 1.0 - kTimeEpsilon && m_particles.size() < m_total) {
            emitParticle();
            m_emitDebt -= 1.0;
        }
        if (m_particles.size() >= m_total) {
            // A full system does not save up particles for later.
            m_emitDebt = std::min(m_emitDebt, 1.0);
        }
        if (m_duration != kDurationInfinity && m_elapsed >= m_duration - kTimeEpsilon) {
            stopSystem();
        }
    }

    if (!m_active && m_particles.empty() && m_autoRemove && parent()) {
        removeFromParent(true);  // may destroy this node: nothing may follow
    }
}

void ParticleSystem::draw(DrawList& list, const Affine& world, Color4B displayed) {
    const BlendMode blend = m_additive ? BlendMode::Additive : BlendMode::Alpha;
    const UvRect whole;
    for (const Particle& p : m_particles) {
        if (p.size <= 0.f) {
            continue;
        }
        // The position is the centre of the square: size 10 at (20, 20) covers 15 to 25 on both
        // axes.
        const float half = p.size * 0.5f;
        const Color4B own{toByte(p.color.r), toByte(p.color.g), toByte(p.color.b),
                          toByte(p.color.a)};
        addTexturedQuad(list, m_texture.get(), blend, world,
                        Rect(p.position.x - half, p.position.y - half, p.size, p.size), whole,
                        multiplyColors(own, displayed));
    }
}

}  // namespace eng
