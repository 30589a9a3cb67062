#pragma once
// What a level tells those who keep account of it (the saved record, analytics), in the order
// it happens. Each is told on the frame's thread, from inside the level's own handling, and
// must not end the level.

struct QBLevelOutcome;

class QBLevelObserver {
public:
    virtual ~QBLevelObserver() = default;

    // A catalogued level was won, with the figures its window will show.
    virtual void levelWon(int pack, int index, const QBLevelOutcome& outcome) = 0;
    // The base fell in a catalogued level; the lose window opens next.
    virtual void levelLost(int pack, int index) = 0;
    // The lose window of a catalogued level is up (what it asked of the platform is known).
    virtual void lossShown(int pack, int index) = 0;
    // The base fell in the survival level after `score` points.
    virtual void survivalOver(int score) = 0;
    // The level is going (a restart, the next level, a menu).
    virtual void levelGone() = 0;
};
