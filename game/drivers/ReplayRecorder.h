#pragma once
// Writes a run as a script that `--headless --script FILE` replays: a header with the seed,
// the first scene and the visible size (read before the game starts), then every touch,
// background, foreground, dialog answer and reward it is told of before the tick it reached, with
// `frames N` between, a `check HASH` of the level state every kCheckEvery ticks, and at the end the
// last frames, a final check, a `dump` and `end` (a file without its `end` was cut short).
//
// Timing follows the script runner: a touch line runs one frame after it, the other lines
// none, so the replay hands each event in at the frame count it had here. Frames count from
// `origin`, the frame count when the recorded run began (0 for a whole run; a level's own
// recording starts at the frame the level was made in).

#include <cstdint>
#include <optional>
#include <ostream>
#include <string>

#include "engine/platform/Backend.h"
#include "game/drivers/CommandLine.h"

class ReplayRecorder {
public:
    static constexpr uint64_t kCheckEvery = 600;  // ten seconds of game time
    static constexpr const char* kFirstLine = "# orbit-warden replay";

    ReplayRecorder(std::ostream& out, uint32_t seed, const StartTarget& start, eng::Size size,
                   uint64_t origin = 0);

    // `frame`: the director's frame count when it happened.
    void onEvent(const eng::InputEvent& event, uint64_t frame);
    void onDialogAnswer(int button, uint64_t frame);
    // A platform's reward, as the game heard it at the start of a frame.
    void onVideoReward(int id, int amount, uint64_t frame);
    void onOfferWallReward(int network, double amount, uint64_t frame);
    void afterTick(uint64_t frame);
    void finish(uint64_t frame);
    // The lines that would close the recording at `frame` (the frames up to it, a check of the
    // state now, `end`), written to `out` without changing what this recorder writes next: a
    // copy of a recording still running, closed where it stands. Call it after afterTick.
    void writeClosing(std::ostream& out, uint64_t frame) const;

private:
    void framesTo(uint64_t frame);
    void touchLine(const char* command, eng::Vec2 at, uint64_t frame);
    void flushHeldDown();

    std::ostream& m_out;
    uint64_t m_origin = 0;
    uint64_t m_at = 0;  // the frame count the replay has reached after the lines written
    // A touch that began, held back a moment in case it ends in the same frame (a tap).
    std::optional<eng::InputEvent> m_heldDown;
    uint64_t m_heldFrame = 0;
    bool m_finished = false;
};
