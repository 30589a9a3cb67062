#pragma once
// The battle's time: whether the level is paused and how fast it plays, the one switch that
// pauses the battle and the one place its speed is kept.
//
// Speed is whole ticks: at speed n the game loop runs n ticks of the same fixed 1/60 s step
// for each displayed frame (ticksPerFrame), never a longer step, so every tick is the same
// game time at every speed and a level given the same inputs on the same ticks plays the same
// at x1, x2, x3 and x4. A battle delay is therefore scheduled as its game seconds, and a speed
// change cannot alter what is already running. A pause freezes
// what joined the clock (wave schedules, the survival director, turrets) where it stands, and
// nothing else: the level layer's own actions (meteor launches, shakes) and the interface's
// countdowns run on, one tick a frame, in real time.
//
// A part joins through a Member it holds, which leaves the clock when the part goes; a member
// that joins while the clock is paused is paused at once, so a part built under a window
// cannot run on. The clock may go before its members (the level's nodes outlive its fields):
// they are let go then and their leaving does nothing.

#include <functional>
#include <vector>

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

    static constexpr int kMaxSpeed = 4;

    // ---- speed: 1 to kMaxSpeed, whole
    float speed() const { return static_cast<float>(m_speed); }
    // Rounded to a whole speed from 1 to kMaxSpeed.
    void setSpeed(float speed);
    // Ticks the game loop runs for one displayed frame: the speed while the battle plays, one
    // while it is paused (the windows over it count down in real time).
    int ticksPerFrame() const { return m_paused ? 1 : m_speed; }

    // ---- pause
    bool isPaused() const { return m_paused; }
    // Tells every member, in the order they joined (a member told must not make another join
    // or leave).
    void setPaused(bool paused);
    size_t members() const { return m_members.size(); }

private:
    int m_speed = 1;
    bool m_paused = false;
    std::vector<Member*> m_members;
};
