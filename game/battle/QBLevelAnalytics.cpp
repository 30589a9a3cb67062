#include "game/battle/QBLevelAnalytics.h"

#include "game/battle/QBLevelOutcome.h"
#include "game/catalog/QBLevelInfo.h"
#include "game/services/ox/Ads.h"

namespace {

// The logged event of a level's start or end, with the level's key and, on a victory, its
// status as parameters.
void logLevelEvent(const std::string& event, const std::string& key, const char* status = nullptr) {
    ox::Ads* ads = ox::Ads::shared();
    ads->putFlurryParam("level", key);
    if (status) {
        ads->putFlurryParam("level status", status);
    }
    ads->logFlurryWithParams(event);
}

const char* statusName(int status) {
    switch (status) {
        case QBLevelInfo::OneStar:
            return "1 star";
        case QBLevelInfo::TwoStars:
            return "2 stars";
        case QBLevelInfo::ThreeStars:
            return "3 stars";
        case QBLevelInfo::Perfect:
            return "perfect";
        default:
            return "";
    }
}

}  // namespace

std::string QBLevelAnalytics::levelKey(int pack, int index) {
    return std::to_string(pack) + "_" + std::to_string(index);
}

void QBLevelAnalytics::levelStarted(int pack, int index) {
    ox::Ads::shared()->apptentiveEngage("level_started");
    logLevelEvent("Level Started", levelKey(pack, index));
}

void QBLevelAnalytics::levelWon(int pack, int index, const QBLevelOutcome& outcome) {
    const std::string key = levelKey(pack, index);
    ox::Ads::shared()->apptentiveEngage("level_" + key + "_won");
    logLevelEvent("Level Won", key, statusName(outcome.status));
}

void QBLevelAnalytics::levelLost(int pack, int index) {
    ox::Ads::shared()->apptentiveEngage("level_" + levelKey(pack, index) + "_lost");
}

void QBLevelAnalytics::lossShown(int pack, int index) {
    // After the window: the event carries what the window put (whether a video was offered).
    logLevelEvent("Level Lost", levelKey(pack, index));
}
