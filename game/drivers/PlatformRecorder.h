#pragma once
// What a platform that records instead of playing (the headless one) keeps for the game's own
// readers: the sounds, analytics and pages a run asked for, and the native dialog waiting for
// an answer. Dumps, scripts and the built-in player read the game through it.

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/Backend.h"

class PlatformRecorder {
public:
    struct AnalyticsEvent {
        std::string kind;  // "engagement" or "logged"
        std::string name;
        std::map<std::string, std::string> params;
        bool operator==(const AnalyticsEvent&) const = default;
    };
    // What happened since the previous takeEvents(), each list in the order it happened.
    struct Events {
        std::vector<std::string> sounds;  // effect names as the game asked for them
        std::vector<AnalyticsEvent> analytics;
        std::vector<std::string> urls;
    };

    virtual ~PlatformRecorder() = default;

    virtual Events takeEvents() = 0;
    // The native dialog waiting for an answer, or nullopt.
    virtual const std::optional<eng::MessageBox>& openDialog() const = 0;
    // Presses button `index` of the open dialog: closes it and runs its callback now. False
    // (nothing happens) if no dialog is open or it has no such button.
    virtual bool answerDialog(int index) = 0;
};
