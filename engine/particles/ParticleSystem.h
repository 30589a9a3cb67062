#pragma once
// A gravity-mode particle emitter. Particles are born at the emitter (plus a position
// variance), fly off at an angle and speed, are pulled by gravity, and change size and colour
// linearly over their life. Every "value plus or minus variance" draw comes from eng::Random,
// so a seeded run emits the same particles. Particles live in the system's own coordinates and
// move with it.
//
// The system advances in its own per-frame update: pausing the node freezes it.

#include <cstdint>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/render/Texture.h"
#include "engine/scene/Node.h"

namespace eng {

// Colour with float channels 0..1, as effect designers give them.
struct Color4F {
    float r = 1.f, g = 1.f, b = 1.f, a = 1.f;
    constexpr bool operator==(const Color4F&) const = default;
};

class ParticleSystem : public Node {
public:
    static constexpr float kDurationInfinity = -1.f;
    static constexpr float kStartSizeEqualToEndSize = -1.f;

    // Room for `totalParticles` living at once.
    static ParticleSystem* createWithTotalParticles(unsigned totalParticles);
    bool init(unsigned totalParticles);
    bool init() override { return init(0); }

    // --- emission ------------------------------------------------------------------------
    // Seconds of emission, or kDurationInfinity.
    void setDuration(float seconds) { m_duration = seconds; }
    float duration() const { return m_duration; }
    // Particles per second.
    void setEmissionRate(float rate) { m_emissionRate = rate > 0.f ? rate : 0.f; }
    float emissionRate() const { return m_emissionRate; }
    unsigned totalParticles() const { return m_total; }
    unsigned particleCount() const { return static_cast<unsigned>(m_particles.size()); }
    // Starts emitting again from the beginning and clears the living particles.
    void resetSystem();
    // Stops emitting; living particles play out.
    void stopSystem();
    bool isActive() const { return m_active; }
    // Removes the node from its parent once emission is over and the last particle died.
    void setAutoRemoveOnFinish(bool remove) { m_autoRemove = remove; }

    // --- particle properties -------------------------------------------------------------
    void setGravity(Vec2 gravity) { m_gravity = gravity; }
    void setSpeed(float speed, float variance = 0.f) { m_speed = {speed, variance}; }
    // Degrees counter-clockwise from +x (90 is straight up).
    void setAngle(float degrees, float variance = 0.f) { m_angle = {degrees, variance}; }
    void setPosVar(Vec2 variance) { m_posVar = variance; }
    void setLife(float seconds, float variance = 0.f) { m_life = {seconds, variance}; }
    void setStartSize(float points, float variance = 0.f) { m_startSize = {points, variance}; }
    // kStartSizeEqualToEndSize keeps every particle at its own start size.
    void setEndSize(float points, float variance = 0.f) { m_endSize = {points, variance}; }
    void setStartColor(Color4F color, Color4F variance = {0, 0, 0, 0}) {
        m_startColor = color;
        m_startColorVar = variance;
    }
    void setEndColor(Color4F color, Color4F variance = {0, 0, 0, 0}) {
        m_endColor = color;
        m_endColorVar = variance;
    }

    // --- drawing -------------------------------------------------------------------------
    // Each particle is a square of its size showing the whole texture; without a texture the
    // squares are drawn in plain colour.
    void setTexture(Texture* texture) { m_texture = texture; }
    Texture* texture() const { return m_texture.get(); }
    void setBlendAdditive(bool additive) { m_additive = additive; }
    bool isBlendAdditive() const { return m_additive; }

    struct Particle {
        Vec2 position;  // in the system's space
        Vec2 velocity;
        Color4F color;
        Color4F deltaColor;  // per second
        float size = 0.f;
        float deltaSize = 0.f;  // per second
        float timeToLive = 0.f;
    };
    const std::vector<Particle>& particles() const { return m_particles; }

    void update(float dt) override;
    void draw(DrawList& list, const Affine& world, Color4B displayed) override;

private:
    struct Ranged {
        float value = 0.f;
        float variance = 0.f;
        float draw() const;
    };
    void emitParticle();
    void advanceParticles(float dt);

    unsigned m_total = 0;
    std::vector<Particle> m_particles;

    float m_duration = kDurationInfinity;
    float m_emissionRate = 0.f;
    double m_elapsed = 0;
    double m_emitDebt = 0;  // particles owed by the time emitted so far
    bool m_active = true;
    bool m_autoRemove = false;

    Vec2 m_gravity;
    Ranged m_speed;
    Ranged m_angle;
    Vec2 m_posVar;
    Ranged m_life;
    Ranged m_startSize;
    Ranged m_endSize{kStartSizeEqualToEndSize, 0.f};
    Color4F m_startColor;
    Color4F m_startColorVar{0, 0, 0, 0};
    Color4F m_endColor;
    Color4F m_endColorVar{0, 0, 0, 0};

    RefPtr<Texture> m_texture;
    bool m_additive = false;
};

}  // namespace eng
