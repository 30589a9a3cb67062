/*
 * Writes the summary line of a kept level and reads the whole text back, refusing one that is
 * incomplete or does not fit this build. read() tests the size, the summary's JSON, the catalogue
 * fingerprint, the script header and then each line up to `end`. The first failure fills `error`
 * and gives nullopt, so a caller gets a complete ResumeFile or none. summaryLine() and
 * readSummary() must agree on field names and types, so a new field has to be added to both.
 */
#include "game/drivers/ResumeFile.h"

#include <nlohmann/json.hpp>
#include <sstream>

#include "game/catalog/QBCatalogueFingerprint.h"
#include "game/drivers/LevelStateHash.h"
#include "game/drivers/ScriptHeader.h"
#include "game/drivers/ScriptParser.h"

namespace {

using Json = nlohmann::json;
using Kind = ScriptCommand::Kind;

// The lines a level's recording is made of: the inputs any recording may carry, and the rewards
// delivered during the level (without them every later check would differ). The seed, start and
// size stand in the summary and the header, and a recorder writes no dump into a level's file.
bool isRecordingLine(Kind kind) {
    switch (kind) {
        case Kind::RewardVideo:
        case Kind::RewardOfferWall:
            return true;
        case Kind::Seed:
        case Kind::Start:
        case Kind::Size:
        case Kind::Dump:
            return false;
        default:
            return ScriptParser::isRecordingInput(kind);
    }
}

std::optional<ResumeFile::Summary> readSummary(std::string_view line, std::string& error) {
    const std::string_view prefix = ResumeFile::kFirstLine;
    if (line.substr(0, prefix.size()) != prefix) {
        error = "it does not begin as a level's recording does";
        return std::nullopt;
    }
    // With exceptions off, broken JSON gives a discarded value that is no object, so every field()
    // below is false and the line is refused.
    const Json json = Json::parse(line.substr(prefix.size()), nullptr, false);
    // Presence is tested before indexing, as [] on a const object must not be given a missing key.
    // The type is tested too, so the get() calls further down do not meet a wrong one.
    const auto field = [&json](const char* key, Json::value_t type) {
        return json.is_object() && json.contains(key) && json[key].type() == type;
    };
    using T = Json::value_t;
    // A negative wave parses as a signed number and is refused. Seconds may be whole or
    // fractional: both 90 and 90.5 pass.
    if (!field("start", T::string) || !field("wave", T::number_unsigned) ||
        !(field("seconds", T::number_float) || field("seconds", T::number_unsigned)) ||
        !field("catalogue", T::string) || !field("store", T::object)) {
        error = "its first line is not a whole summary";
        return std::nullopt;
    }
    ResumeFile::Summary summary;
    const auto start = CommandLine::parseStartTarget(json["start"].get<std::string>());
    if (!start ||
        (start->kind != StartTarget::Kind::Level && start->kind != StartTarget::Kind::Survival)) {
        error = "it names no level";
        return std::nullopt;
    }
    summary.level = *start;
    summary.wave = json["wave"].get<int>();
    summary.seconds = json["seconds"].get<double>();
    summary.catalogue = json["catalogue"].get<std::string>();
    const auto store = eng::KeyValueStoreFormat::parse(json["store"].dump());
    if (!store.whole()) {
        error = "the store it keeps is not whole";
        return std::nullopt;
    }
    summary.store = store.values;
    return summary;
}

}  // namespace

std::string ResumeFile::catalogueFingerprint() {
    return LevelStateHash::of(QBCatalogueFingerprint::text());
}

std::string ResumeFile::summaryLine(const Summary& s) {
    // Parsed back so that the store nests as an object, the type readSummary() asks for, and not
    // as a quoted string. dump() without an indent stays on one line and escapes line breaks
    // inside strings; read() depends on that when it cuts at the first break.
    const auto store = Json::parse(eng::KeyValueStoreFormat::serialize(s.store));
    const Json json = {{"start", CommandLine::startTargetText(s.level)},
                       {"wave", s.wave},
                       {"seconds", s.seconds},
                       {"catalogue", s.catalogue},
                       {"store", store}};
    return kFirstLine + json.dump() + '\n';
}

std::optional<ResumeFile> ResumeFile::read(std::string_view text, std::string& error) {
    if (text.size() > kMaxBytes) {
        error = "it is larger than any recording of a level";
        return std::nullopt;
    }
    const size_t firstBreak = text.find('\n');
    if (firstBreak == std::string_view::npos) {
        error = "it was cut short";
        return std::nullopt;
    }
    ResumeFile file;
    auto summary = readSummary(text.substr(0, firstBreak), error);
    if (!summary) {
        return std::nullopt;
    }
    file.summary = std::move(*summary);
    if (file.summary.catalogue != catalogueFingerprint()) {
        error = "it was played with another build's catalogue";
        return std::nullopt;
    }

    std::istringstream in{std::string(text.substr(firstBreak + 1))};
    const ScriptHeader header = ScriptHeader::read(in);
    if (!header.error.empty()) {
        error = header.error;
        return std::nullopt;
    }
    // The level stands in both the summary and the header. The two must agree, or the menu could
    // show one level and the replay play another.
    if (!header.seed || !header.start || !header.size || !(*header.start == file.summary.level)) {
        error = "its header does not say how the level began";
        return std::nullopt;
    }
    file.seed = *header.seed;
    file.size = *header.size;

    // The header reader may already have taken the first line after the header from the stream. It
    // is handled before the rest, or that input would be lost.
    std::optional<std::string> pending = header.pending;
    int number = header.pendingLine + 1;  // after the summary line
    std::string line;
    while (pending || std::getline(in, line)) {
        if (pending) {
            line = std::move(*pending);
            pending.reset();
        }
        const ScriptParser::Line parsed = ScriptParser::parse(line);
        // A line that parses to no command is passed over but still counted, so the number in an
        // error keeps to the file's lines.
        if (!parsed.ok() || (parsed.command && !isRecordingLine(parsed.command->kind))) {
            error = "line " + std::to_string(number) + " is not a recording's line";
            return std::nullopt;
        }
        if (parsed.command) {
            file.commands.push_back(*parsed.command);
            if (parsed.command->kind == Kind::End) {
                break;
            }
        }
        ++number;
    }
    // A recording that stops before its end, or whose last state was never checked, was cut.
    const size_t n = file.commands.size();
    // The length test comes first, as n - 2 would wrap for a shorter list.
    if (n < 2 || file.commands[n - 1].kind != Kind::End ||
        file.commands[n - 2].kind != Kind::Check) {
        error = "it was cut short";
        return std::nullopt;
    }
    return file;
}
