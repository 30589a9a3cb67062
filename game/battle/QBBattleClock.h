#pragma once
// The battle's time: whether the level is paused and how fast it plays. It is the one place
// where game seconds become scheduled time, and the one switch that pauses the battle.
//
// Timing rules it keeps: a duration is turned into scheduled time when it is scheduled, so a
// speed change affects only what is scheduled after it (a delay already running keeps its
// length); a pause freezes what joined the clock (wave schedules, the survival director,
// turrets) where it stands, and nothing else: the level layer's own actions (meteor launches,
// shakes) and the interface's countdowns run on.
//
// A part joins through a Member it holds, which leaves the clock when the part goes; a member
// that joins while the clock is paused is paused at once, so a part built under a window
// cannot run on. The clock may go before its members (the level's nodes outlive its fields):
// they are let go then and their leaving does nothing.

#include <functional>
#include <vector>

namespace eng {
class DelayTime;
}

class QBBattleClock {
public:
    // A part's place on the clock: told true when the battle pauses, false when it resumes.
    class Member {
    public:
        Member() = default;
        ~Member() { leave(); }
        Member(const Member&) = delete;
        Member& operator=(const Member&) = delete;

        // Joins `clock` (leaving any other first); paused at once if the clock is paused.
        void join(QBBattleClock& clock, std::function<void(bool paused)> onPause);
        void leave();
        bool joined() const { return m_clock != nullptr; }

    private:
        friend class QBBattleClock;
        QBBattleClock* m_clock = nullptr;
        std::function<void(bool)> m_onPause;
    };

    QBBattleClock() = default;
    ~QBBattleClock();
    QBBattleClock(const QBBattleClock&) = delete;
    QBBattleClock& operator=(const QBBattleClock&) = delete;

    // A clock of nothing: speed 1, never paused, for parts made outside a battle.
    static const QBBattleClock& standalone();

    // ---- speed: 1, or 2 at double speed
    float speed() const { return m_speed; }
    void setSpeed(float speed) { m_speed = speed > 0.f ? speed : 1.f; }
    // What `gameSeconds` of the battle take when scheduled now.
    float duration(float gameSeconds) const { return gameSeconds / m_speed; }
    // A delay of `gameSeconds`, for a sequence scheduled now.
    eng::DelayTime* delay(float gameSeconds) const;
    // The battle's share of a frame-bound amount: the game time of a frame of `dt` seconds,
    // or how far a per-frame turn or fill goes in one frame.
    float scaled(float perFrame) const { return perFrame * m_speed; }

    // ---- pause
    bool isPaused() const { return m_paused; }
    // Tells every member, in the order they joined (a member told must not make another join
    // or leave).
    void setPaused(bool paused);
    size_t members() const { return m_members.size(); }

private:
    float m_speed = 1.f;
    bool m_paused = false;
    std::vector<Member*> m_members;
};
