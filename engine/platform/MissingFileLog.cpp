/*
 * Tests and records a name in one set insertion, whose `second` is true only for a new name.
 */
#include "engine/platform/MissingFileLog.h"

#include "engine/base/Log.h"

namespace eng {

MissingFileLog& MissingFileLog::instance() {
    static MissingFileLog log;
    return log;
}

void MissingFileLog::report(const std::string& name, const char* problem) {
    if (m_reported.insert(name).second) {
        log("%s: %s", problem, name.c_str());
    }
}

}  // namespace eng
