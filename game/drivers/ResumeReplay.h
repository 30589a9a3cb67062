#pragma once
// Plays a level's recorded lines inside the running game at full speed: each tick runs without
// drawing, pacing or the platform's answers, the window's own input held back, and every
// check point compared with the state the game has reached. The hooks hear each tick and each
// dialog answer, as the session's would.

#include <functional>
#include <string>
#include <vector>

#include "game/drivers/ScriptCommand.h"

class ResumeReplay {
public:
    using TickHook = std::function<void()>;
    using DialogHook = std::function<void(int button)>;

    ResumeReplay(TickHook afterTick, DialogHook dialogAnswered);

    // Runs the ticks that put a scene made between ticks on stage (`onStage` says when), then
    // plays `commands` up to their `end`, as the recording counts from there. Empty when every
    // check matched, else what went wrong.
    std::string run(const std::function<bool()>& onStage,
                    const std::vector<ScriptCommand>& commands);

private:
    void tick();

    TickHook m_afterTick;
    DialogHook m_dialogAnswered;
};
