/*
 * Pulls a script out of the stream buffer byte by byte, so that a line's length is checked before
 * it grows, and shortens long lines for messages.
 */
#include "game/drivers/ScriptLineReader.h"

ScriptLineReader::Result ScriptLineReader::next(std::string& line) {
    line.clear();
    std::streambuf* buffer = m_in.rdbuf();
    if (!m_in.good() || buffer == nullptr) {
        return m_in.bad() ? Result::ReadError : Result::End;
    }
    while (true) {
        int c = 0;
        try {
            c = buffer->sbumpc();
        } catch (...) {
            // A stream that throws on a read error (a failing device) is a read error too.
            m_in.setstate(std::ios::badbit);
            return Result::ReadError;
        }
        if (c == std::char_traits<char>::eof()) {
            m_in.setstate(std::ios::eofbit);
            // A last line without '\n' still counts; the eofbit set above makes the following call
            // answer End.
            return line.empty() ? Result::End : Result::Line;
        }
        if (c == '\n') {
            return Result::Line;
        }
        // Tested after the newline, so a line of exactly 65536 bytes still passes.
        if (line.size() == kMaxLineBytes) {
            return Result::TooLong;
        }
        line.push_back(static_cast<char>(c));
    }
}

std::string ScriptLineReader::quoted(const std::string& line) {
    return line.size() <= kQuotedChars ? line : line.substr(0, kQuotedChars) + "...";
}
