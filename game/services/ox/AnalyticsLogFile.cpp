/*
 * Appends each analytics event as one line to a file, opening and closing it per event, so no
 * handle is held between events and a failed open is tried afresh with the next one.
 */
#include "game/services/ox/AnalyticsLogFile.h"

#include <filesystem>
#include <fstream>

#include "engine/base/Log.h"

namespace ox {

namespace {

// Event names and values may contain line breaks; writing them as visible escapes keeps one event
// on one line.
std::string oneLine(const std::string& text) {
    std::string out;
    for (const char c : text) {
        if (c == '\n') {
            out += "\\n";
        } else if (c == '\r') {
            out += "\\r";
        } else {
            out += c;
        }
    }
    return out;
}

}  // namespace

std::string AnalyticsLogFile::defaultPath(const std::string& saveDir) {
    return (std::filesystem::path(saveDir) / kFileName).string();
}

void AnalyticsLogFile::append(const std::string& kind, const std::string& name,
                              const AdsAnalyticsHandlers::Params& params) {
    std::ofstream out(m_path, std::ios::app);
    if (out) {
        out << oneLine(AdsAnalyticsHandlers::line(kind, name, params)) << '\n';
    }
    if (!out) {
        // Logs only the first of a run of failures: three in a row give one message. The next
        // success clears m_failed, so a later failure is reported again.
        if (!m_failed) {
            eng::log("analytics: cannot write %s; events are dropped", m_path.c_str());
        }
        m_failed = true;
        return;
    }
    m_failed = false;
}

}  // namespace ox
