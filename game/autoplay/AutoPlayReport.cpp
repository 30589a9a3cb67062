/*
 * Turns finished plays into one-line JSON objects and keeps running totals for the closing
 * summary. A play is first added to the totals by count, then its own fields are gathered and
 * printPlay appends the shared ones and writes the line. The totals span the whole run, so finish
 * belongs after the last play. Soak lines leave them untouched.
 */
#include "game/autoplay/AutoPlayReport.h"

#include <cmath>
#include <ostream>
#include <utility>

#include <nlohmann/json.hpp>

#include "game/drivers/GameLoop.h"

namespace {

using Json = nlohmann::ordered_json;

// Thousandths keep float noise out of the lines.
double rounded(double value) {
    return std::round(value * 1000.0) / 1000.0;
}

// Whole results go out as integers: 12.0004 prints as 12, while 1.2346 prints as 1.235. Infinity
// and anything from 1e15 up stay doubles, as a cast beyond the range of long long is undefined.
Json figure(double value) {
    const double r = rounded(value);
    if (r == std::floor(r) && std::fabs(r) < 1e15) {
        return static_cast<long long>(r);
    }
    return r;
}

// Ends a play's line with the figures every play has, in the order the lines keep, and prints it.
void printPlay(std::ostream& out, Json line, long long frames, bool timedOut, double wallSeconds) {
    // ordered_json keeps insertion order, so these keys land after the play's own.
    line["gameSeconds"] = figure(AutoPlayReport::gameSeconds(frames));
    line["frames"] = frames;
    if (timedOut) {
        line["timedOut"] = true;
    }
    line["wallSeconds"] = figure(wallSeconds);
    out << line.dump() << std::endl;
}

}  // namespace

AutoPlayReport::AutoPlayReport(std::ostream& out) : m_out(out) {}

double AutoPlayReport::gameSeconds(long long frames) {
    return static_cast<double>(frames) * static_cast<double>(GameLoop::kFixedFrame);
}

void AutoPlayReport::count(long long frames) {
    ++m_plays;
    m_frames += frames;
}

void AutoPlayReport::levelPlayed(const LevelPlay& play) {
    count(play.frames);
    // Restarts of one level count as one level, won if any play of it was.
    if (play.level != m_lastLevel) {
        ++m_levels;
        m_lastLevel = play.level;
        m_lastLevelWon = false;
    }
    // A loss and two wins in a row on one key add three plays, one level and one win. Only the
    // previous key is remembered, so a level's restarts must be reported back to back.
    if (play.won && !m_lastLevelWon) {
        ++m_won;
        m_lastLevelWon = true;
    }
    Json line = {
        {"level", play.level},   {"attempt", play.attempt},
        {"won", play.won},       {"status", play.status},
        {"score", play.score},   {"baseHealth", figure(play.baseHealth)},
        {"killed", play.killed}, {"enemiesTotal", play.enemiesTotal},
        {"stocks", play.stocks},
    };
    if (play.sold > 0) {
        line["sold"] = play.sold;
    }
    printPlay(m_out, std::move(line), play.frames, play.timedOut, play.wallSeconds);
}

void AutoPlayReport::survivalPlayed(const SurvivalPlay& play) {
    count(play.frames);
    // Each survival play adds a level but never a win.
    ++m_levels;
    Json line = {
        {"level", "survival"},
        {"secondsSurvived", play.secondsSurvived},
        {"score", play.score},
        {"killed", play.killed},
    };
    printPlay(m_out, std::move(line), play.frames, play.timedOut, play.wallSeconds);
}

void AutoPlayReport::soakHour(int hour, long peakRssKb, long liveNodes) {
    m_out << Json{{"soakHour", hour}, {"peakRssKb", peakRssKb}, {"liveNodes", liveNodes}}.dump()
          << std::endl;
}

void AutoPlayReport::soakPlayStarted(int play, long liveNodes) {
    m_out << Json{{"soakPlay", play}, {"liveNodesAtStart", liveNodes}}.dump() << std::endl;
}

void AutoPlayReport::finish(double wallSeconds) {
    // 1200 game seconds in 40 wall seconds give a ratio of 30; without wall time it is 0, not a
    // division by zero.
    const double game = gameSeconds(m_frames);
    const Json summary = {
        {"levels", m_levels},
        {"won", m_won},
        {"plays", m_plays},
        {"gameSeconds", figure(game)},
        {"wallSeconds", figure(wallSeconds)},
        {"ratio", figure(wallSeconds > 0.0 ? game / wallSeconds : 0.0)},
    };
    m_out << Json{{"summary", summary}}.dump() << std::endl;
}
