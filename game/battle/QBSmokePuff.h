#pragma once
// One puff of a rocket's smoke trail: a frame of "trace_smoke.png" left where the rocket was.
// It grows and fades on its own clock, real time, and asks the field it was dropped on (the
// battle's context, handed by its rocket) to take it away once it has faded, so it outlives
// the rocket that dropped it.

#include "engine/render/Sprite.h"
#include "game/battle/QBFrameStrip.h"

struct QBBattleContext;

class QBSmokePuff : public eng::Sprite {
public:
    static constexpr const char* kImage = "trace_smoke.png";
    static constexpr int kFrames = QBFrameStrip::kFrames;
    static constexpr float kTick = 0.1f;
    static constexpr float kGrowth = 0.4f;  // scale added each tick
    // A puff this faint or fainter is taken away.
    static constexpr int kGoneOpacity = 5;

    // Frame `frame` (0 to 2) of the smoke picture; nothing when it is missing.
    static QBSmokePuff* create(int frame);
    bool init(int frame);

    // Dropped on a battle's field, which takes it away once it has faded.
    void joinBattle(const QBBattleContext& battle) { m_battle = &battle; }
    // Once on the field: fades at once, then every tick.
    void start();

protected:
    QBSmokePuff() = default;
    template <typename T, typename... Args>
    friend T* eng::makeAutoreleased(Args&&... args);

private:
    void fade();

    const QBBattleContext* m_battle = nullptr;
};
