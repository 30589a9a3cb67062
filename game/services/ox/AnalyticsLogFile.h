#pragma once
// Where the desktop's analytics go: one line an event appended to a file (analytics.log in the
// save directory), and nowhere else. The file is opened for each event, so it can be read,
// moved or removed while the game runs. A file that cannot be written loses the event and says
// so in the log, once.

#include <string>
#include <utility>

#include "game/services/ox/AdsAnalyticsHandlers.h"

namespace ox {

class AnalyticsLogFile {
public:
    static constexpr const char* kFileName = "analytics.log";

    explicit AnalyticsLogFile(std::string path) : m_path(std::move(path)) {}
    // kFileName in `saveDir`.
    static std::string defaultPath(const std::string& saveDir);

    // Appends AdsAnalyticsHandlers::line, with any line break in a name or value written as
    // "\n" so that an event stays on one line.
    void append(const std::string& kind, const std::string& name,
                const AdsAnalyticsHandlers::Params& params);
    const std::string& path() const { return m_path; }

private:
    std::string m_path;
    bool m_failed = false;
};

}  // namespace ox
