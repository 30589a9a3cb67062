/*
 * Turns one line of script text into one command or one error message, keeping no state between
 * calls. parse() strips the line end, answers blank and comment lines with an empty Line, and
 * handles the two commands with free text itself. The rest it splits into words, cuts off a
 * trailing comment and hands to parseWords(), which matches the name and checks the arguments.
 * Whole numbers are range-checked there, so the header reader and the runner can narrow them
 * without testing again.
 */
#include "game/drivers/ScriptParser.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

#include "engine/platform/Backend.h"
#include "game/drivers/CommandLine.h"
#include "game/drivers/ScriptLineReader.h"
#include "game/drivers/TextParsing.h"

namespace {

using Kind = ScriptCommand::Kind;
using Words = std::vector<std::string_view>;

// About 190 days of frames: large enough for any soak run, small enough to be a typo guard.
constexpr int64_t kMaxFrames = 1'000'000'000;
constexpr int64_t kIntMax = std::numeric_limits<int32_t>::max();
constexpr int64_t kIntMin = std::numeric_limits<int32_t>::min();
constexpr size_t kHashDigits = 16;

// The message must not be empty, since Line::ok() takes an empty error for success.
ScriptParser::Line fail(std::string message) {
    ScriptParser::Line line;
    line.error = std::move(message);
    return line;
}

ScriptParser::Line accept(ScriptCommand command) {
    ScriptParser::Line line;
    line.command = std::move(command);
    return line;
}

// Commands whose arguments are a fixed list of words.
ScriptParser::Line parseWords(const Words& w) {
    // There is at least the name: parse() returns early on empty content and cuts comments from
    // the second word on.
    const std::string_view name = w[0];
    const size_t args = w.size() - 1;
    // Serves for a wrong number of arguments and for unreadable or out-of-range ones alike: `key
    // q` yields "'key' wants one of esc, space, f, m, r, h".
    auto wrongCount = [&](const char* shape) {
        // Appended piece by piece: g++ 12's -Wrestrict misreads the concatenation.
        std::string message = "'";
        message.append(name).append("' wants ").append(shape);
        return fail(std::move(message));
    };

    static const std::pair<std::string_view, Kind> kBare[] = {
        {"background", Kind::Background},
        {"foreground", Kind::Foreground},
        {"dump", Kind::Dump},
        {"quit", Kind::Quit},
        {"end", Kind::End},
    };
    for (const auto& [bareName, kind] : kBare) {
        if (name == bareName) {
            if (args != 0) {
                return wrongCount("no arguments");
            }
            return accept(ScriptCommand::bare(kind));
        }
    }

    static const std::pair<std::string_view, Kind> kPointed[] = {
        {"tap", Kind::Tap}, {"down", Kind::Down},     {"move", Kind::Move},
        {"up", Kind::Up},   {"cancel", Kind::Cancel},
    };
    for (const auto& [pointName, kind] : kPointed) {
        if (name == pointName) {
            // The words are read only when there are exactly two arguments; otherwise both values
            // stay empty and the one test below covers every case.
            const auto x = args == 2 ? textparsing::real(w[1]) : std::nullopt;
            const auto y = args == 2 ? textparsing::real(w[2]) : std::nullopt;
            if (!x || !y) {
                return wrongCount("two numbers X Y (points, origin bottom-left)");
            }
            return accept(
                ScriptCommand::at(kind, {static_cast<float>(*x), static_cast<float>(*y)}));
        }
    }

    if (name == "frames") {
        const auto n = args == 1 ? textparsing::integer(w[1], 0, kMaxFrames) : std::nullopt;
        if (!n) {
            return wrongCount("one whole number of frames");
        }
        return accept(ScriptCommand::counted(Kind::Frames, *n));
    }
    if (name == "seconds") {
        const auto s = args == 1 ? textparsing::real(w[1]) : std::nullopt;
        // Compared as seconds first: a long run of digits does not fit a frame count at all.
        constexpr double kMaxSeconds = static_cast<double>(kMaxFrames) / 60.0;
        // The order matters: the limit, about 16.7 million seconds, turns an oversized number away
        // before framesForSeconds() casts it to an integer, where it might not fit. The last test
        // settles rounding at the limit itself.
        if (!s || *s < 0.0 || *s > kMaxSeconds || ScriptParser::framesForSeconds(*s) > kMaxFrames) {
            return wrongCount("one non-negative number of seconds");
        }
        // There is no separate command for seconds: `seconds 0.5` becomes Frames with a count of
        // 30.
        return accept(ScriptCommand::counted(Kind::Frames, ScriptParser::framesForSeconds(*s)));
    }
    if (name == "key") {
        static const std::pair<std::string_view, eng::Key> kKeys[] = {
            {"esc", eng::Key::Escape}, {"space", eng::Key::Space}, {"f", eng::Key::F},
            {"m", eng::Key::M},        {"r", eng::Key::R},         {"h", eng::Key::H},
        };
        for (const auto& [keyName, key] : kKeys) {
            if (args == 1 && w[1] == keyName) {
                return accept(ScriptCommand::counted(Kind::Key, static_cast<long long>(key)));
            }
        }
        return wrongCount("one of esc, space, f, m, r, h");
    }
    if (name == "seed") {
        const auto n = args == 1
                           ? textparsing::integer(w[1], 0, std::numeric_limits<uint32_t>::max())
                           : std::nullopt;
        if (!n) {
            return wrongCount("a whole number from 0 to 4294967295");
        }
        return accept(ScriptCommand::counted(Kind::Seed, *n));
    }
    if (name == "start") {
        // The target is parsed here only to test it. The command carries the word itself, and
        // ScriptHeader::read parses it again.
        if (args != 1 || !CommandLine::parseStartTarget(std::string(w[1]))) {
            return wrongCount("menu, levels, bestiary, survival or level:PACK:INDEX");
        }
        return accept(ScriptCommand::withText(Kind::Start, std::string(w[1])));
    }
    if (name == "size") {
        const auto size = args == 1 ? CommandLine::parseSize(std::string(w[1])) : std::nullopt;
        if (!size) {
            return wrongCount("WIDTHxHEIGHT in points");
        }
        // Width and height travel as the point's x and y, which ScriptHeader::read turns back into
        // a size.
        return accept(ScriptCommand::at(Kind::Size, {size->width, size->height}));
    }
    if (name == "check") {
        // Upper-case digits are refused because the runner compares the hash as text, not as a
        // number.
        const bool hex = args == 1 && w[1].size() == kHashDigits &&
                         w[1].find_first_not_of("0123456789abcdef") == std::string_view::npos;
        if (!hex) {
            return wrongCount("a hash of 16 hex digits");
        }
        return accept(ScriptCommand::withText(Kind::Check, std::string(w[1])));
    }
    if (name == "dialog") {
        // The range is all that can be checked here; whether the open dialog has that button shows
        // when the command runs.
        const auto n = args == 1 ? textparsing::integer(w[1], 0, 2) : std::nullopt;
        if (!n) {
            return wrongCount("a button index 0, 1 or 2");
        }
        return accept(ScriptCommand::counted(Kind::Dialog, *n));
    }
    if (name == "reward") {
        if (args == 3 && w[1] == "video") {
            const auto id = textparsing::integer(w[2], kIntMin, kIntMax);
            // A video's amount must be whole, as the runner passes it on as an int. An offer
            // wall's may have a fraction: `reward offerwall 3 2.5` gives id 3 and amount 2.5.
            const auto amount = textparsing::integer(w[3], kIntMin, kIntMax);
            if (id && amount) {
                return accept(ScriptCommand::reward(Kind::RewardVideo, static_cast<int>(*id),
                                                    static_cast<double>(*amount)));
            }
        } else if (args == 3 && w[1] == "offerwall") {
            const auto network = textparsing::integer(w[2], kIntMin, kIntMax);
            const auto amount = textparsing::real(w[3]);
            if (network && amount) {
                return accept(ScriptCommand::reward(Kind::RewardOfferWall,
                                                    static_cast<int>(*network), *amount));
            }
        }
        return wrongCount(
            "'video ID AMOUNT' or 'offerwall NETWORK AMOUNT' (whole numbers, "
            "the offer-wall amount may have a fraction)");
    }
    return fail("unknown command '" + ScriptLineReader::quoted(std::string(name)) + "'");
}

}  // namespace

bool ScriptParser::isRecordingInput(ScriptCommand::Kind kind) {
    // Names each kind and has no default, so a compiler that checks switches over enums can point
    // out a new kind that was not sorted into either group.
    switch (kind) {
        case Kind::Seed:
        case Kind::Start:
        case Kind::Size:
        case Kind::Frames:
        case Kind::Tap:
        case Kind::Down:
        case Kind::Move:
        case Kind::Up:
        case Kind::Cancel:
        case Kind::Background:
        case Kind::Foreground:
        case Kind::Dialog:
        case Kind::Check:
        case Kind::Dump:
        case Kind::End:
            return true;
        case Kind::Key:
        case Kind::Press:
        case Kind::RewardVideo:
        case Kind::RewardOfferWall:
        case Kind::Screenshot:
        case Kind::Quit:
            return false;
    }
    // A value outside the enumerators counts as not permitted.
    return false;
}

// The caller must bound `seconds` first, as the cast does not check it. 0.51 s is 30.6 frames and
// gives 31; 0 s gives ceil(-0.000001), which is 0.
long long ScriptParser::framesForSeconds(double seconds) {
    // The tolerance absorbs binary rounding (1.1 * 60 is 66.00000000000001).
    return static_cast<long long>(std::ceil(seconds * 60.0 - 1e-6));
}

std::string ScriptParser::unescape(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        // A backslash at the very end, or before another character, is kept. Skipping the second
        // character of a pair matters: two backslashes followed by 'n' give one backslash and an
        // 'n', not a line break.
        if (text[i] == '\\' && i + 1 < text.size() && (text[i + 1] == 'n' || text[i + 1] == '\\')) {
            out += text[i + 1] == 'n' ? '\n' : '\\';
            ++i;
        } else {
            out += text[i];
        }
    }
    return out;
}

ScriptParser::Line ScriptParser::parse(std::string_view raw) {
    // Scripts written on other systems may end their lines with "\r\n".
    std::string_view line = raw;
    // Without this a caption given to `press`, which is kept verbatim, would end in '\r' and not
    // match exactly.
    while (!line.empty() && (line.back() == '\r' || line.back() == '\n')) {
        line.remove_suffix(1);
    }
    const std::string_view content = textparsing::trim(line);
    // Tested after trimming, so an indented '#' starts a comment too. The empty Line returned has
    // ok() true and no command, which callers read as a line to skip.
    if (content.empty() || content.front() == '#') {
        return {};
    }

    // Commands that take the rest of the line as text keep it verbatim, spaces and '#' included,
    // because captions may start or end with spaces.
    const size_t nameEnd = content.find_first_of(" \t");
    const std::string_view name = content.substr(0, nameEnd);
    if (name == "press" || name == "screenshot") {
        // One separator after the name; everything after it belongs to the text.
        const size_t contentStart = line.find_first_not_of(" \t");
        // nameEnd counts from the trimmed content, so the indent is added back. In "  press  OK"
        // the indent is 2 and the name 5 long, so the text starts at index 8 and is " OK", with
        // its own leading space.
        const std::string_view afterName = nameEnd == std::string_view::npos
                                               ? std::string_view{}
                                               : line.substr(contentStart + nameEnd + 1);
        if (textparsing::trim(afterName).empty()) {
            return fail(name == "press" ? "'press' wants the caption of a control"
                                        : "'screenshot' wants a file name");
        }
        if (name == "press") {
            return accept(ScriptCommand::withText(Kind::Press, unescape(afterName)));
        }
        // Unlike a caption, the file name is trimmed and not unescaped, so a backslash in a path
        // stays as written.
        return accept(
            ScriptCommand::withText(Kind::Screenshot, std::string(textparsing::trim(afterName))));
    }

    // Elsewhere a word starting with '#' begins a trailing comment.
    Words w = textparsing::words(content);
    // Starts at the second word, as the first cannot begin with '#' here. `tap 10 20 # play` keeps
    // three words, so the argument count comes out right.
    for (size_t i = 1; i < w.size(); ++i) {
        if (w[i].front() == '#') {
            w.resize(i);
            break;
        }
    }
    return parseWords(w);
}
