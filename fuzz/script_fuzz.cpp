// Any bytes as a script: every line is either a command or an error, never both or a crash.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "game/drivers/ScriptParser.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    while (!text.empty()) {
        const size_t end = text.find('\n');
        const std::string_view line = text.substr(0, end);
        const ScriptParser::Line parsed = ScriptParser::parse(line);
        if (!parsed.ok() && parsed.command) {
            std::abort();
        }
        (void)ScriptParser::unescape(line);
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    }
    return 0;
}
