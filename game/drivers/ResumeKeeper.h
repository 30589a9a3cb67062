#pragma once
// Keeps the running level's recording beside the store, so that a game killed in the middle of
// a level (a phone that drops a hidden app, a crash, a power cut) can go back to it: the level
// is recorded from the frame it went on stage, and the recording, closed where it stands, is
// written through the store's own medium (a file in the save directory, a browser's local
// storage key) whenever the game goes to the background and at least every kWriteEvery ticks
// of play. It is taken away when the level is won or its base is down (written again should a
// repair bring the base back) and when the level is left, restarted or followed by another,
// or the game quits.
//
// It hears every input the director hands the game, every dialog answer, every reward and
// every tick; a
// replay inside the running game goes through the same hooks, so a resumed level goes on with
// the same recording.

#include <cstdint>
#include <functional>
#include <optional>
#include <sstream>
#include <string>

#include "engine/platform/Backend.h"
#include "game/drivers/ReplayRecorder.h"
#include "game/drivers/ResumeFile.h"

class QBLevel;

class ResumeKeeper {
public:
    static constexpr uint64_t kWriteEvery = 300;  // five seconds of play

    // The name of the text beside the store (a path, or a local storage key).
    static std::string storedName();
    // Takes the text away; logged if that fails.
    static void removeStored();

    void onEvent(const eng::InputEvent& event);
    void onDialogAnswer(int button);
    void onVideoReward(int id, int amount);
    void onOfferWallReward(int network, double amount);
    void afterTick();
    // Writes the recording now if a level is being kept (the page is being hidden); `lasting`
    // as for the writes on going to the background, else as for the periodic ones.
    void writeNow(bool lasting = true);
    // The game quits: the level is left, its recording taken away.
    void leave() { stop(); }

    // While paused nothing is written (a replay is rebuilding the level); recording goes on.
    void setWritesPaused(bool paused) { m_writesPaused = paused; }
    // Whether a level is being recorded, and that recording as it would be written now.
    bool recording() const { return m_recorder.has_value(); }
    std::string text() const;
    // Told when a new level begins to be recorded.
    void setLevelBegan(std::function<void()> observer) { m_levelBegan = std::move(observer); }

private:
    // Follows the running level: a new one starts a new recording, a gone one removes it.
    void follow();
    void begin(QBLevel& level);
    void stop();
    // `lasting`: the text must reach lasting storage (the game is leaving the screen, so the
    // wait shows nowhere); the periodic writes do not wait for the disk.
    void savePoint(bool lasting);

    const QBLevel* m_level = nullptr;
    uint64_t m_levelFrame = 0;  // with the pointer, tells a new level at a reused address
    ResumeFile::Summary m_summary;
    std::ostringstream m_lines;
    std::optional<ReplayRecorder> m_recorder;
    uint64_t m_lastWrite = 0;
    bool m_stored = false;  // a text of this level is in the medium
    bool m_writesPaused = false;
    std::function<void()> m_levelBegan;
};
