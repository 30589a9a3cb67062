// Any bytes as a recording: its header is read or refused with a message, and every line after
// it either runs as an input a recording may hold or is refused; a line is never held past
// the line limit, and no message quotes more than its first characters.
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>

#include "game/drivers/CommandLine.h"
#include "game/drivers/ScriptHeader.h"
#include "game/drivers/ScriptLineReader.h"
#include "game/drivers/ScriptParser.h"

namespace {

// A message names the line number and quotes at most kQuotedChars of it, plus its own words.
constexpr size_t kLongestMessage = ScriptLineReader::kQuotedChars + 400;

void check(bool ok) {
    if (!ok) {
        std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
    const ScriptHeader header = ScriptHeader::read(in);
    check(header.error.size() <= kLongestMessage);
    if (!header.error.empty()) {
        return 0;
    }
    // The header's values are the ones the options take: a start target that reads back.
    if (header.start) {
        check(CommandLine::parseStartTarget(CommandLine::startTargetText(*header.start)) ==
              header.start);
    }
    LaunchOptions options;
    check(header.applyTo(options).empty());  // nothing given on the command line to disagree
    if (header.size) {
        check(options.size == *header.size && header.size->width >= 1 && header.size->height >= 1);
    }

    std::optional<std::string> pending = header.pending;
    ScriptLineReader reader(in);
    std::string text;
    for (int number = header.pendingLine;; ++number) {
        ScriptLineReader::Result result = ScriptLineReader::Result::Line;
        if (pending) {
            text = std::move(*pending);
            pending.reset();
        } else {
            result = reader.next(text);
        }
        check(text.size() <= ScriptLineReader::kMaxLineBytes);
        if (const auto failure = ScriptHeader::readFailure(result, number, text)) {
            check(failure->size() <= kLongestMessage);
            return 0;
        }
        if (result == ScriptLineReader::Result::End) {
            return 0;
        }
        const ScriptParser::Line line = ScriptParser::parse(text);
        check(line.ok() || !line.command);
        check(ScriptHeader::lineError(number, text, line.error).size() <= kLongestMessage);
        if (line.command && ScriptParser::isRecordingInput(line.command->kind)) {
            // An input carries no file name, caption or amount of gold; only a check's hash
            // and a start target are text.
            const ScriptCommand& c = *line.command;
            using Kind = ScriptCommand::Kind;
            check(c.kind == Kind::Check ? c.text.size() == 16
                                        : c.kind == Kind::Start || c.text.empty());
            check(c.amount == 0.0);
        }
    }
}
