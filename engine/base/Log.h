#pragma once
// The engine's debug log: one line per call, to standard error unless a sink is installed.
// Tests install a sink to read what was logged.

#include <functional>
#include <string>
#include <vector>

namespace eng {

// Receives each line without its trailing newline.
using LogSink = std::function<void(const std::string& line)>;

// printf-style. One line per call: a trailing "\n" in the format is optional (the line ends
// with exactly one newline either way).
void log(const char* fmt, ...) __attribute__((format(printf, 1, 2)));

// Replaces where log lines go (an empty sink means standard error); returns the previous sink.
LogSink setLogSink(LogSink sink);

// Captures log lines for as long as it lives, then puts the previous sink back.
class ScopedLogCapture {
public:
    ScopedLogCapture();
    ~ScopedLogCapture();
    ScopedLogCapture(const ScopedLogCapture&) = delete;
    ScopedLogCapture& operator=(const ScopedLogCapture&) = delete;

    const std::vector<std::string>& lines() const { return m_lines; }
    // How many lines contain `fragment`.
    size_t count(const std::string& fragment) const;
    bool contains(const std::string& fragment) const { return count(fragment) > 0; }

private:
    std::vector<std::string> m_lines;
    LogSink m_previous;
};

}  // namespace eng
