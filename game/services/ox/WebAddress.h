#pragma once
// The web addresses the desktop opens for a post, the rating page or the page of more games.
// Only https addresses are opened. An address is filled from a pattern of the configuration
// whose {name} fields take a text percent-escaped, so the text (a score message, a link) can
// change neither where the address leads nor how it is read: it lands in the query or the
// fragment as data. Pure functions, no I/O.

#include <map>
#include <optional>
#include <string>

namespace ox {

class WebAddress {
public:
    // Every byte outside the unreserved letters, digits and "-._~" as %XX (UTF-8 bytes of a
    // non-ASCII letter each on their own).
    static std::string escape(const std::string& text);
    // "https://" (scheme in any case) and a host; no user part, no blank or control
    // character, no byte outside ASCII and no unfilled {field}.
    static bool isHttps(const std::string& address);
    // `pattern` with each {name} replaced by the escaped value of `name`. Nothing when a field
    // has no value, a field stands in the scheme or the host, or the result is not https.
    static std::optional<std::string> fill(const std::string& pattern,
                                           const std::map<std::string, std::string>& values);
};

}  // namespace ox
