/*
 * Parses the text of one wave into subwave specs by splitting it at semicolons, then at the slash
 * and colon, then at blanks. Any bad piece fails the whole wave, so a caller never receives half a
 * schedule. For example, "2/0.5:3x1 4" gives delay 2, interval 0.5 and enemies 1, 1, 1, 4.
 */
#include "game/catalog/QBWaveNotation.h"

#include <charconv>

#include "engine/base/FloatText.h"
#include "game/catalog/QBEnemyCatalog.h"

namespace {

// The longest run of ships one token may ask for; the table's longest is 24.
constexpr int kMaxRun = 1000;

std::string_view trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) {
        s.remove_prefix(1);
    }
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) {
        s.remove_suffix(1);
    }
    return s;
}

// The whole trimmed text must be consumed, so "3a" is rejected and not read as 3.
template <typename T>
std::optional<T> number(std::string_view s) {
    s = trim(s);
    T value{};
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
    if (s.empty() || ec != std::errc() || end != s.data() + s.size()) {
        return std::nullopt;
    }
    return value;
}

// A decimal number, exponents allowed, as std::from_chars reads it.
std::optional<float> real(std::string_view s) {
    return eng::FloatText::parseFloat(trim(s), /*exponent=*/true);
}

bool appendEnemies(std::string_view token, std::vector<int>& out) {
    int count = 1;
    size_t x = token.find('x');
    if (x != std::string_view::npos) {
        auto n = number<int>(token.substr(0, x));
        // The upper limit is checked before the insert, so a mistyped count cannot make the list
        // huge.
        if (!n || *n < 1 || *n > kMaxRun) {
            return false;
        }
        count = *n;
        token = token.substr(x + 1);
    }
    auto type = number<int>(token);
    if (!type || !QBEnemyCatalog::isValidType(*type)) {
        return false;
    }
    out.insert(out.end(), static_cast<size_t>(count), *type);
    return true;
}

std::optional<QBSubwaveSpec> parseSubwave(std::string_view text) {
    size_t colon = text.find(':');
    size_t slash = text.find('/');
    // The slash must come before the colon, or the length computed for the interval below would
    // wrap around.
    if (colon == std::string_view::npos || slash == std::string_view::npos || slash > colon) {
        return std::nullopt;
    }
    auto delay = real(text.substr(0, slash));
    auto interval = real(text.substr(slash + 1, colon - slash - 1));
    if (!delay || !interval || *delay < 0.f || *interval < 0.f) {
        return std::nullopt;
    }
    QBSubwaveSpec spec;
    spec.delay = *delay;
    spec.interval = *interval;
    std::string_view rest = text.substr(colon + 1);
    // A subwave with nothing after its colon is accepted and has no enemies.
    while (true) {
        rest = trim(rest);
        if (rest.empty()) {
            break;
        }
        size_t space = rest.find_first_of(" \t");
        // For the last token space is npos, and substr() then takes the rest of the text.
        if (!appendEnemies(rest.substr(0, space), spec.enemies)) {
            return std::nullopt;
        }
        if (space == std::string_view::npos) {
            break;
        }
        rest = rest.substr(space);
    }
    return spec;
}

}  // namespace

std::optional<std::vector<QBSubwaveSpec>> QBWaveNotation::parseWave(std::string_view text) {
    std::vector<QBSubwaveSpec> subwaves;
    // A trailing semicolon leaves an empty last piece, which has no colon and fails the wave.
    while (true) {
        size_t semicolon = text.find(';');
        auto subwave = parseSubwave(text.substr(0, semicolon));
        if (!subwave) {
            return std::nullopt;
        }
        subwaves.push_back(std::move(*subwave));
        if (semicolon == std::string_view::npos) {
            break;
        }
        text = text.substr(semicolon + 1);
    }
    return subwaves;
}
