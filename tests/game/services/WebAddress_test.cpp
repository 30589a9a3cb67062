// The addresses the desktop opens: a shared text lands in the address as escaped data and can
// never make it lead anywhere but an https page.

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>

#include "game/services/ox/WebAddress.h"

namespace {

using ox::WebAddress;

TEST(WebAddress, EscapesEverythingButUnreservedCharacters) {
    const std::pair<std::string, std::string> cases[] = {
        {"", ""},
        {"Orbit-Warden_2.0~", "Orbit-Warden_2.0~"},
        {"my score", "my%20score"},
        {"a&b=c", "a%26b%3Dc"},
        {"#1?", "%231%3F"},
        {"100% :)", "100%25%20%3A%29"},
        {"https://x.example/p?q=1", "https%3A%2F%2Fx.example%2Fp%3Fq%3D1"},
        {"{text}", "%7Btext%7D"},
        {"line\nbreak", "line%0Abreak"},
        // UTF-8: each byte on its own.
        {"\xc3\xa9t\xc3\xa9", "%C3%A9t%C3%A9"},
        {"\xe2\x98\x85", "%E2%98%85"},
        {"+", "%2B"},
    };
    for (const auto& [text, escaped] : cases) {
        EXPECT_EQ(WebAddress::escape(text), escaped) << text;
    }
}

TEST(WebAddress, OnlyHttpsAddressesWithAHostAreOpened) {
    const std::pair<const char*, bool> cases[] = {
        {"https://orbit.example/", true},
        {"HTTPS://orbit.example", true},
        {"https://orbit.example:8443/rate?x=1#top", true},
        {"http://orbit.example/", false},
        {"javascript:alert(1)", false},
        {"file:///etc/passwd", false},
        {"https:orbit.example", false},
        {"https://", false},
        {"https:///path", false},
        {"https://?q", false},
        {"https://:443/", false},
        {"https://user@orbit.example/", false},
        {"https://orbit.example/a b", false},
        {"https://orbit.example/\n", false},
        {"https://orbit.example/{text}", false},
        {"https://orbit.example/\xc3\xa9", false},
        {" https://orbit.example/", false},
        {"", false},
    };
    for (const auto& [address, ok] : cases) {
        EXPECT_EQ(WebAddress::isHttps(address), ok) << address;
    }
}

TEST(WebAddress, FillsFieldsWithEscapedTextsOnly) {
    const std::map<std::string, std::string> values = {
        {"text", "I scored 1 200 & more #1 \xc3\xa9"},
        {"link", "https://store.example/app?id=7"},
        {"evil", "/../x?y#z"},
    };
    struct Case {
        const char* pattern;
        std::optional<std::string> address;
    };
    const Case cases[] = {
        {"https://share.example/post?text={text}&url={link}",
         "https://share.example/post?text=I%20scored%201%20200%20%26%20more%20%231%20%C3%A9"
         "&url=https%3A%2F%2Fstore.example%2Fapp%3Fid%3D7"},
        // A field in the path is data there too: it cannot climb out of it.
        {"https://share.example/p/{evil}", "https://share.example/p/%2F..%2Fx%3Fy%23z"},
        {"https://share.example/#{text}",
         "https://share.example/#I%20scored%201%20200%20%26%20more%20%231%20%C3%A9"},
        {"https://rate.example/", "https://rate.example/"},
        // Where the page is must not depend on the text.
        {"https://{link}/post", std::nullopt},
        {"https://share.{text}.example/", std::nullopt},
        {"{link}", std::nullopt},
        {"http://share.example/?t={text}", std::nullopt},
        // A field no one fills, or one left open.
        {"https://share.example/?t={message}", std::nullopt},
        {"https://share.example/?t={text", std::nullopt},
        {"https://share.example/?t={}", std::nullopt},
        {"https://share.example/a b?t={text}", std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(WebAddress::fill(c.pattern, values), c.address) << c.pattern;
    }
}

}  // namespace
