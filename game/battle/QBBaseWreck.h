#pragma once
// What stands of a fallen base: fires that flicker on the building and smoke that rises from
// them and thins out, drawn from the explosions' own frames, for as long as the base is down.
//
// The node covers the building (same size, the building's texture pixels as its units), so
// the base places it over its building with the building's scale. Its animations are actions
// of its own sprites: the battle's pause (the lose window pauses it) does not stop them, and
// nothing here decides the game. The spots are fixed fractions of the building, so a wreck
// looks the same on every run.

#include <vector>

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Node.h"

class QBBaseWreck : public eng::Node {
public:
    // The flames' frames ("explosions/exp_2_" + n + ".png"), shown in turn, and the smoke's.
    static constexpr int kFireFrames[] = {3, 4, 3, 2};
    static constexpr int kSmokeFrame = 8;
    static constexpr float kFlicker = 0.12f;   // seconds a flame frame shows
    static constexpr float kSmokeRise = 1.8f;  // seconds a puff takes to rise and thin out
    static constexpr int kPuffsPerFire = 3;

    // A wreck for a building of `building` texture pixels; nullptr without the frames.
    static QBBaseWreck* create(eng::Size building);
    bool init(eng::Size building);

    const std::vector<eng::RefPtr<eng::Sprite>>& fires() const { return m_fires; }
    const std::vector<eng::RefPtr<eng::Sprite>>& puffs() const { return m_puffs; }

protected:
    QBBaseWreck() = default;
    template <typename T, typename... Args>
    friend T* eng::makeAutoreleased(Args&&... args);

private:
    void addFire(eng::Vec2 at, int firstFrame);
    void addPuff(eng::Vec2 at, float delay);

    std::vector<eng::RefPtr<eng::Sprite>> m_fires;
    std::vector<eng::RefPtr<eng::Sprite>> m_puffs;
};
