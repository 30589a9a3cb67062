/*
 * Formats each message into one string, strips a final newline, and hands it to the installed sink
 * or else to standard error. The sink is a single process-wide slot, which ScopedLogCapture
 * borrows by swapping itself in and restoring the previous one. Nested captures must therefore end
 * in reverse order of their creation.
 */
#include "engine/base/Log.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <utility>

namespace eng {

namespace {

LogSink& currentSink() {
    static LogSink sink;
    return sink;
}

std::string format(const char* fmt, va_list args) {
    va_list copy;
    // Measuring uses up a va_list, so it runs on a copy and leaves args for the real write.
    va_copy(copy, args);
    const int length = std::vsnprintf(nullptr, 0, fmt, copy);
    va_end(copy);
    // Both a formatting error and an empty message come back as an empty string, which log still
    // emits as an empty line.
    if (length <= 0) {
        return {};
    }
    std::string text(static_cast<size_t>(length), '\0');
    // vsnprintf writes the terminating zero into the string's own terminator slot.
    std::vsnprintf(text.data(), text.size() + 1, fmt, args);
    return text;
}

}  // namespace

void log(const char* fmt, ...) {
    va_list args;
    va_start(args, fmt);
    std::string line = format(fmt, args);
    va_end(args);
    // Callers may or may not end the format with a newline; every line gets exactly one.
    if (!line.empty() && line.back() == '\n') {
        line.pop_back();
    }

    if (const LogSink& sink = currentSink()) {
        sink(line);
    } else {
        std::fprintf(stderr, "%s\n", line.c_str());
    }
}

LogSink setLogSink(LogSink sink) {
    LogSink previous = std::move(currentSink());
    currentSink() = std::move(sink);
    return previous;
}

ScopedLogCapture::ScopedLogCapture()
    : m_previous(setLogSink([this](const std::string& line) { m_lines.push_back(line); })) {}

ScopedLogCapture::~ScopedLogCapture() {
    setLogSink(std::move(m_previous));
}

size_t ScopedLogCapture::count(const std::string& fragment) const {
    // Counts lines, not occurrences: a line holding the fragment twice adds one.
    return static_cast<size_t>(std::count_if(
        m_lines.begin(), m_lines.end(),
        [&](const std::string& line) { return line.find(fragment) != std::string::npos; }));
}

}  // namespace eng
