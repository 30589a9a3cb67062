#pragma once
// The autoplayer's results as JSON lines on a stream: one line a play of a level (or of
// survival), then one summary line. Every figure but the wall-clock ones follows from the seed
// and the target, so two runs print the same lines apart from wallSeconds and ratio.

#include <array>
#include <ostream>
#include <string>

class AutoPlayReport {
public:
    struct LevelPlay {
        std::string level;  // the level key, e.g. "level_0_0"
        int attempt = 1;    // 1 for the first play, 2 for the first restart, ...
        bool won = false;
        int status = 0;  // the rating this play earned (2 one star ... 5 perfect), 0 when lost
        int score = 0;   // the level-complete window's total, 0 when lost
        float baseHealth = 0.f;
        int killed = 0;
        int enemiesTotal = 0;
        long long frames = 0;
        double wallSeconds = 0.0;
        bool timedOut = false;        // stopped by the player's time limit, neither won nor lost
        int sold = 0;                 // turrets sold to be rebuilt as another type
        std::array<int, 3> stocks{};  // meteor strikes, minefields, repairs as the play began
    };
    struct SurvivalPlay {
        int secondsSurvived = 0;
        int score = 0;
        int killed = 0;
        long long frames = 0;
        double wallSeconds = 0.0;
        bool timedOut = false;
    };

    explicit AutoPlayReport(std::ostream& out);

    void levelPlayed(const LevelPlay& play);
    void survivalPlayed(const SurvivalPlay& play);
    // A soak's lines: {"soakHour":N,"peakRssKb":...,"liveNodes":...} at the end of each game
    // hour and {"soakPlay":N,"liveNodesAtStart":...} as each survival play begins.
    void soakHour(int hour, long peakRssKb, long liveNodes);
    void soakPlayStarted(int play, long liveNodes);
    // `wallSeconds`: the whole run, start-up of the first level to the last outcome.
    void finish(double wallSeconds);

    // Game time of `frames` frames of 1/60 s.
    static double gameSeconds(long long frames);

private:
    void count(long long frames);

    std::ostream& m_out;
    int m_plays = 0;
    int m_levels = 0;  // different levels played
    int m_won = 0;     // different levels won
    std::string m_lastLevel;
    bool m_lastLevelWon = false;
    long long m_frames = 0;
};
