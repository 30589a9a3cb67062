#pragma once
// Reads a script's lines one at a time (a tool on the other end of a pipe waits for each dump),
// refusing a line longer than any script needs before it is held whole in memory: a file of
// one endless line (/dev/zero) or of a gigabyte of words must end in an error, not in a crash
// or a run that reads to the end of memory.

#include <istream>
#include <string>

class ScriptLineReader {
public:
    // No command comes near it: the longest is a caption or a file name.
    static constexpr size_t kMaxLineBytes = 64 * 1024;
    // A line quoted in an error message shows this many characters at most.
    static constexpr size_t kQuotedChars = 80;

    enum class Result {
        Line,       // `line` holds the next line, without its '\n'
        End,        // the stream ended cleanly
        TooLong,    // the line is over kMaxLineBytes; `line` holds its start
        ReadError,  // the stream failed before its end
    };

    explicit ScriptLineReader(std::istream& in) : m_in(in) {}

    Result next(std::string& line);

    // `line` as an error message quotes it: its first kQuotedChars characters, "..." if longer.
    static std::string quoted(const std::string& line);

private:
    std::istream& m_in;
};
