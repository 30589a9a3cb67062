#pragma once
// The window of a destroyed base. For five seconds of real time (the level's pause does not
// stop them) it offers to restore the base: the health button spends a repair from the stock,
// and, while the network has a video, "free health !" plays one. Then, or as soon as a video
// starts, it shows the ways out (Restart, Levels, Main menu, the bestiary) and, in survival
// mode, the score. With no repair in stock and no video ready there is nothing to offer, so
// the ways out show at once, with no countdown to wait through.
//
// The free repair: pressing the video button stops the countdown and shows the ways out, and
// the window stays open with the level paused while the video plays. Only the video's reward
// (network QBPlatformServices::kFreeHealthVideo) closes the window and refills the base; a
// video skipped leaves the player the ways out, so a lost level always ends. A reward that
// arrives once the countdown has run out on its own is ignored: the level is lost by then.

#include <string>

#include "engine/base/Ref.h"
#include "engine/scene/Node.h"
#include "engine/text/Label.h"
#include "game/battle/QBFreeModeManager.h"
#include "game/services/QBVideoRewardObserver.h"
#include "game/ui/QBButton.h"
#include "game/ui/QBIconButton.h"
#include "game/ui/QBTextButton.h"
#include "game/ui/QBWindow.h"

class QBLevelLoseWindow : public QBWindow, public QBVideoRewardObserver {
public:
    enum ButtonTag : int {
        TagRestart = 0,
        TagLevels = 1,
        TagMainMenu = 2,
        TagBestiary = 4,
        TagFreeHealth = 5,
    };
    enum class State {
        Counting,       // the repairs are offered
        WatchingVideo,  // the free repair's video plays; the ways out show
        Ended,          // the countdown ran out; the ways out show
        Restored,       // the base was restored and the window closed
    };
    static constexpr int kCountdownSeconds = 5;
    // Survival's score, as the level records it.
    static constexpr int kScorePerSecond = QBFreeModeManager::kPointsPerSecond;
    static constexpr const char* kCaptionRestore = "restore";
    static constexpr const char* kCaptionFreeHealth = "free health !";
    static constexpr const char* kCaptionBestiary = "bestiary";
    // Survival's title once the ways out show: this and the score.
    static constexpr const char* kScorePrefix = "Your score: ";

    // `secondsSurvived` is the survival run's length, 0 in the campaign.
    static QBLevelLoseWindow* create(int secondsSurvived);
    bool init(int secondsSurvived);
    ~QBLevelLoseWindow() override;
    const char* className() const override { return "QBLevelLoseWindow"; }

    State state() const { return m_state; }
    int countdown() const { return m_countdown; }
    eng::Label* title() const { return m_title.get(); }
    eng::Label* timer() const { return m_timer.get(); }
    QBIconButton* healthButton() const { return m_healthButton.get(); }
    QBTextButton* freeHealthButton() const { return m_freeHealthButton.get(); }
    // A way-out button by its tag, or nullptr (none before they show).
    QBButton* button(int tag) const;

    void btnCallback(eng::Ref* sender, int controlEvent);
    void healthBtn_onPress(eng::Ref* sender, int controlEvent);
    void videoRewardReceived(int id, int amount) override;

protected:
    QBLevelLoseWindow() = default;
    template <typename T, typename... Args>
    friend T* eng::makeAutoreleased(Args&&... args);

private:
    void addRestoreRow(float top, bool video);
    void startCountdown();
    void updateTimer();
    // Stops the countdown, takes the repairs away and shows the ways out (once).
    void showButtons();
    void freeHealthPressed();
    // Closes the window (the level resumes) and refills the base, from the stock or not.
    void restoreBase(bool fromStock);

    int m_secondsSurvived = 0;
    int m_countdown = kCountdownSeconds;
    State m_state = State::Counting;
    eng::Rect m_panel;
    eng::RefPtr<eng::Label> m_title;
    eng::RefPtr<eng::Label> m_restoreLabel;
    eng::RefPtr<eng::Label> m_timer;
    eng::RefPtr<eng::Node> m_restoreRow;
    eng::RefPtr<QBIconButton> m_healthButton;
    eng::RefPtr<eng::Label> m_healthCount;
    eng::RefPtr<QBTextButton> m_freeHealthButton;  // only while a video is available
    eng::RefPtr<eng::Node> m_exitRow;
};
