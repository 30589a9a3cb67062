#pragma once
// The text kept beside the store while a level runs, so that a killed game can go back to it:
// one line of what the menu shows and the replay needs besides the inputs (the level, how far
// it had gone, the catalogue it was played with, the store as it was when the level began),
// then the level's recording exactly as --record writes one (seed, start, size, every input at
// its tick, check points, `end`).
//
// read() takes any text (a file cut short, edited or from another build) and either gives the
// whole of it, every line parsed by the script parser, or says why not. It changes nothing.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/KeyValueStoreFormat.h"
#include "game/drivers/CommandLine.h"
#include "game/drivers/ScriptCommand.h"

struct ResumeFile {
    static constexpr const char* kName = "level.replay";
    static constexpr const char* kFirstLine = "# orbit-warden level ";
    // Far more than an hour of play with a touch every frame.
    static constexpr size_t kMaxBytes = 16u << 20;

    // What the first line says.
    struct Summary {
        StartTarget level;   // a campaign level or survival
        int wave = 0;        // waves started
        double seconds = 0;  // of play since the level began
        std::string catalogue;
        eng::KeyValueStoreFormat::Values store;  // when the level began
    };

    Summary summary;
    uint32_t seed = 0;
    eng::Size size;
    // The recording's lines after its header, down to its `end`: inputs, frames and checks.
    std::vector<ScriptCommand> commands;

    // The first line for `summary`, with its line break.
    static std::string summaryLine(const Summary& summary);
    // The whole file, or the reason it cannot be replayed (empty `error` when it can).
    static std::optional<ResumeFile> read(std::string_view text, std::string& error);
    // The fingerprint of this build's catalogue, as summaries hold it.
    static std::string catalogueFingerprint();
};
