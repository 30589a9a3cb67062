#pragma once
// Names a missing or unreadable asset in the log the first time it is asked for, and stays
// quiet on later requests for the same name, so a missing image used every frame does not
// flood the log.

#include <string>
#include <unordered_set>

namespace eng {

class MissingFileLog {
public:
    static MissingFileLog& instance();

    // Logs "<problem>: <name>" unless that name was reported before.
    void report(const std::string& name, const char* problem);
    bool wasReported(const std::string& name) const { return m_reported.count(name) != 0; }

private:
    std::unordered_set<std::string> m_reported;
};

}  // namespace eng
