/*
 * Builds an https address from a pattern and checks the result. Filling first refuses a field in
 * the scheme or host, then replaces the fields with escaped values, and finally runs the finished
 * text through isHttps, which also covers the pattern's own characters.
 */
#include "game/services/ox/WebAddress.h"

#include <cctype>

namespace ox {

namespace {

constexpr const char* kScheme = "https://";
constexpr size_t kSchemeLength = 8;

// Takes an unsigned char because std::isalnum is undefined for negative values, which a plain char
// holding a UTF-8 byte can have.
bool unreserved(unsigned char c) {
    return std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~';
}

bool startsWithScheme(const std::string& address) {
    if (address.size() < kSchemeLength) {
        return false;
    }
    for (size_t i = 0; i < kSchemeLength; ++i) {
        if (std::tolower(static_cast<unsigned char>(address[i])) != kScheme[i]) {
            return false;
        }
    }
    return true;
}

// Where the host and port end: at the first '/', '?' or '#' after the scheme.
size_t authorityEnd(const std::string& address) {
    const size_t end = address.find_first_of("/?#", kSchemeLength);
    return end == std::string::npos ? address.size() : end;
}

}  // namespace

std::string WebAddress::escape(const std::string& text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size());
    for (const char ch : text) {
        const auto c = static_cast<unsigned char>(ch);
        if (unreserved(c)) {
            out += ch;
        } else {
            out += '%';
            // The high four bits come first: '&' is 0x26 and becomes "%26".
            out += kHex[c >> 4];
            out += kHex[c & 0xF];
        }
    }
    return out;
}

bool WebAddress::isHttps(const std::string& address) {
    if (!startsWithScheme(address)) {
        return false;
    }
    for (const char ch : address) {
        const auto c = static_cast<unsigned char>(ch);
        // The first two tests drop blanks, control characters, DEL and non-ASCII bytes; the braces
        // catch a field left unfilled.
        if (c <= ' ' || c >= 0x7F || c == '{' || c == '}') {
            return false;
        }
    }
    const std::string authority =
        address.substr(kSchemeLength, authorityEnd(address) - kSchemeLength);
    return !authority.empty() && authority.find('@') == std::string::npos &&
           authority.front() != ':';
}

std::optional<std::string> WebAddress::fill(const std::string& pattern,
                                            const std::map<std::string, std::string>& values) {
    if (!startsWithScheme(pattern) || pattern.find('{') < authorityEnd(pattern)) {
        return std::nullopt;
    }
    std::string out;
    size_t at = 0;
    while (true) {
        const size_t open = pattern.find('{', at);
        if (open == std::string::npos) {
            out.append(pattern, at);
            break;
        }
        const size_t close = pattern.find('}', open);
        if (close == std::string::npos) {
            return std::nullopt;
        }
        const auto value = values.find(pattern.substr(open + 1, close - open - 1));
        if (value == values.end()) {
            return std::nullopt;
        }
        out.append(pattern, at, open - at);
        out += escape(value->second);
        // The search goes on in the pattern, not in the output, so a value is not searched for
        // fields: "{link}" inside a message stays as the data "%7Blink%7D".
        at = close + 1;
    }
    if (!isHttps(out)) {
        return std::nullopt;
    }
    return out;
}

}  // namespace ox
