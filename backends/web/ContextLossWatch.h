#pragma once
// What a lost WebGL context means for the player, frame by frame. A short loss (a GPU reset,
// the browser reclaiming memory) passes unseen but for a dark picture: the game plays on, so
// that its clock, music and touches stay in step. A loss that outlasts kPatienceSeconds is
// stalled: the page says so and the game stops as it does on a hidden page, since nobody can
// see the battle it would go on fighting. The restore ends either.

namespace eng {

class ContextLossWatch {
public:
    enum class State { Drawing, Lost, Stalled };

    static constexpr double kPatienceSeconds = 3.0;

    // Whether the context is lost at `now` (seconds); returns the state that follows.
    State update(bool lost, double now);
    // The page is visible again after getting no frames: a loss is given its full time anew.
    void restartPatience(double now) { m_lostAt = now; }
    State state() const { return m_state; }

    // "" while drawing, "lost", "stalled": the page's name for each state.
    static const char* pageName(State state);

private:
    State m_state = State::Drawing;
    double m_lostAt = 0.0;
};

}  // namespace eng
