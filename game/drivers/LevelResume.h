#pragma once
// Going back to a level the last run did not finish. At start-up the recording the last run
// kept beside the store (ResumeKeeper) is read; one that cannot be replayed (cut short,
// corrupted, from another build, of another size) is dropped with one log line. A whole one is
// offered by the main menu. Declining removes it; resuming replays it inside the running game
// at full speed, checking every check point, then leaves the level paused behind its pause
// window.
//
// What the replay persists: it plays on the store as it was when the level began (the
// recording keeps it) and nothing reaches the medium while it runs. When every check matched,
// the store it leaves is kept: it holds exactly what the replayed inputs spent and earned, so
// a stock or reserve gold spent in the lost run after its last recorded frame goes back with
// those frames, and nothing is spent or paid twice. When the replay fails, the store is put
// back as the run found it, untouched on its medium, and the main menu shows again.

#include <optional>
#include <string>

#include "engine/platform/KeyValueStoreFormat.h"
#include "game/drivers/ResumeFile.h"
#include "game/drivers/ResumeKeeper.h"
#include "game/menus/QBResumeOffer.h"
#include "game/services/ox/AdsObserver.h"

class LevelResume : public ox::AdsObserver, public QBResumeOffer {
public:
    // What the menu offers.
    struct Offer {
        StartTarget level;
        int wave = 0;
        double seconds = 0;
    };

    // `offerAtStart`: whether this run may offer a level (it starts on the main menu and is
    // played by a person or a script).
    explicit LevelResume(bool offerAtStart);
    ~LevelResume() override;
    LevelResume(const LevelResume&) = delete;
    LevelResume& operator=(const LevelResume&) = delete;

    // The session's, or nullptr.
    static LevelResume* current();

    const std::optional<Offer>& offer() const { return m_offer; }
    // QBResumeOffer: the offer as the main menu shows it; its "Resume level" (the replay runs
    // after the tick this was asked in) and its "Discard".
    std::optional<QBResumeOffer::Offer> resumeOffer() const override;
    void requestResume() override;
    void decline() override;
    bool replaying() const { return m_replaying; }

    ResumeKeeper& keeper() { return m_keeper; }
    // The session's hooks.
    void onEvent(const eng::InputEvent& event) { m_keeper.onEvent(event); }
    void onDialogAnswer(int button) { m_keeper.onDialogAnswer(button); }
    void afterTick();
    // A reward goes into the level's recording at the frame it was delivered in.
    void onVideoRewardReceived(int id, int amount) override { m_keeper.onVideoReward(id, amount); }
    void onOfferWallSuccess(int network, double amount) override {
        m_keeper.onOfferWallReward(network, amount);
    }

private:
    void findStored();
    void drop(const std::string& why);
    void resumeNow();
    // After a failed replay, once its level is gone: the store as the run found it.
    void putStoreBack();
    void comeBack();
    void pressPause();

    ResumeKeeper m_keeper;
    std::optional<ResumeFile> m_file;
    std::optional<Offer> m_offer;
    bool m_requested = false;
    bool m_replaying = false;
    std::optional<eng::KeyValueStoreFormat::Values> m_storeToPutBack;
};
