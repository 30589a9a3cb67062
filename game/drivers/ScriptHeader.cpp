/*
 * Takes the opening lines off a script before the game starts and merges them into the launch
 * options. read() stops at the first line that is neither blank, a comment nor a first seed, start
 * or size; a pipe cannot be rewound, so that line travels on in `pending` for the runner.
 * applyTo() then fills the options in, or returns a message naming the header line that disagrees
 * with them. The two message helpers are shared with the runner, so both report a line in the same
 * words.
 */
#include "game/drivers/ScriptHeader.h"

#include "game/drivers/ScriptLineReader.h"
#include "game/drivers/ScriptParser.h"

std::string ScriptHeader::lineError(int number, const std::string& text, const std::string& what) {
    return "script line " + std::to_string(number) + ": '" + ScriptLineReader::quoted(text) +
           "': " + what;
}

std::optional<std::string> ScriptHeader::readFailure(ScriptLineReader::Result result, int number,
                                                     const std::string& text) {
    switch (result) {
        case ScriptLineReader::Result::TooLong:
            return lineError(number, text,
                             "longer than " + std::to_string(ScriptLineReader::kMaxLineBytes) +
                                 " bytes: no script line is");
        case ScriptLineReader::Result::ReadError:
            return "script line " + std::to_string(number) + ": the script cannot be read on";
        case ScriptLineReader::Result::Line:
        case ScriptLineReader::Result::End:
            break;
    }
    return std::nullopt;
}

ScriptHeader ScriptHeader::read(std::istream& in) {
    using Kind = ScriptCommand::Kind;
    ScriptHeader header;
    ScriptLineReader reader(in);
    std::string text;
    // Blank and comment lines are counted too: a comment followed by `seed 7` gives seedLine 2.
    for (int number = 1;; ++number) {
        const ScriptLineReader::Result result = reader.next(text);
        if (auto failure = readFailure(result, number, text)) {
            header.error = std::move(*failure);
            return header;
        }
        if (result == ScriptLineReader::Result::End) {
            return header;
        }
        const ScriptParser::Line line = ScriptParser::parse(text);
        if (line.ok() && !line.command) {
            continue;
        }
        // Stays empty for a line that failed to parse, which therefore ends the header like an
        // ordinary command.
        const std::optional<Kind> kind =
            line.command ? std::optional<Kind>(line.command->kind) : std::nullopt;
        if (kind == Kind::Seed && !header.seed) {
            // The cast loses nothing: the parser accepts 0 to 4294967295 only.
            header.seed = static_cast<uint32_t>(line.command->count);
            header.seedLine = number;
        } else if (kind == Kind::Start && !header.start) {
            header.start = CommandLine::parseStartTarget(line.command->text);
            header.startLine = number;
        } else if (kind == Kind::Size && !header.size) {
            header.size = eng::Size(line.command->point.x, line.command->point.y);
            header.sizeLine = number;
        } else {
            // The body starts here; the runner reports its errors, a repeated header line too.
            header.pending = text;
            header.pendingLine = number;
            return header;
        }
    }
}

// The options are changed one after another, so an error at `start` or `size` leaves an earlier
// seed already written.
std::string ScriptHeader::applyTo(LaunchOptions& o) const {
    if (seed) {
        // A repeated but equal option passes: a header with seed 7 agrees with --seed 7 and is
        // refused with --seed 8.
        if (o.seed && *o.seed != *seed) {
            return lineError(seedLine, "seed " + std::to_string(*seed),
                             "the script was recorded with this seed, not with --seed " +
                                 std::to_string(*o.seed));
        }
        o.seed = seed;
    }
    if (start) {
        if (o.startGiven && !(o.start == *start)) {
            return lineError(startLine, "start " + CommandLine::startTargetText(*start),
                             "the script was recorded from here, not from --start " +
                                 CommandLine::startTargetText(o.start));
        }
        o.start = *start;
    }
    if (size) {
        if (o.sizeGiven && !(o.size == *size)) {
            return lineError(sizeLine,
                             "size " + std::to_string(static_cast<int>(size->width)) + "x" +
                                 std::to_string(static_cast<int>(size->height)),
                             "the script was recorded at this size, not at --size given");
        }
        o.size = *size;
    }
    return {};
}
