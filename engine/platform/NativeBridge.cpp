/*
 * Routes calls addressed by class path, method and JNI-style signature to registered C++ handlers.
 * callStaticMethod() parses the signature, checks the arguments against it, finds the handler,
 * runs it and checks the result, stopping with an empty value at the first step that fails. The
 * checks compare Kind with the variant index of BridgeValue, so the order of that variant's
 * alternatives and the Kind numbers must change together. A caller sees the same empty value for a
 * failure as for a void method; only the log tells them apart.
 */
#include "engine/platform/NativeBridge.h"

#include <optional>

#include "engine/base/Log.h"

namespace eng {

namespace {

// The kind of BridgeValue (its variant index) that each signature letter carries.
enum class Kind : size_t { None = 0, Bool = 1, Int = 2, Double = 3, String = 4 };

struct Signature {
    std::vector<Kind> params;
    Kind result = Kind::None;
};

std::optional<Kind> parseType(const std::string& s, size_t& i, bool allowVoid) {
    if (i >= s.size()) {
        return std::nullopt;
    }
    switch (s[i++]) {
        case 'Z':
            return Kind::Bool;
        case 'B':
        case 'S':
        case 'I':
        case 'J':
            return Kind::Int;
        case 'F':
        case 'D':
            return Kind::Double;
        case 'V':
            return allowVoid ? std::optional<Kind>(Kind::None) : std::nullopt;
        case 'L': {
            // i is already past the 'L', so the compared part runs from there up to the ';'.
            const size_t end = s.find(';', i);
            if (end == std::string::npos || s.compare(i, end - i, "java/lang/String") != 0) {
                return std::nullopt;
            }
            i = end + 1;
            return Kind::String;
        }
        default:
            return std::nullopt;
    }
}

// "(ILjava/lang/String;)V" gives params Int and String with result None. "(V)I" fails because void
// is not allowed as a parameter, and "()VV" because text is left over.
std::optional<Signature> parseSignature(const std::string& s) {
    if (s.empty() || s[0] != '(') {
        return std::nullopt;
    }
    Signature sig;
    size_t i = 1;
    while (i < s.size() && s[i] != ')') {
        const auto kind = parseType(s, i, false);
        if (!kind) {
            return std::nullopt;
        }
        sig.params.push_back(*kind);
    }
    if (i >= s.size()) {
        return std::nullopt;
    }
    ++i;  // ')'
    const auto result = parseType(s, i, true);
    if (!result || i != s.size()) {
        return std::nullopt;
    }
    sig.result = *result;
    return sig;
}

bool argsMatch(const Signature& sig, const std::vector<BridgeValue>& args) {
    if (args.size() != sig.params.size()) {
        return false;
    }
    for (size_t i = 0; i < args.size(); ++i) {
        // No conversion is made: an int given for a 'D' is refused.
        if (args[i].index() != static_cast<size_t>(sig.params[i])) {
            return false;
        }
    }
    return true;
}

}  // namespace

NativeBridge& NativeBridge::instance() {
    static NativeBridge bridge;
    return bridge;
}

void NativeBridge::registerHandler(const std::string& classPath, const std::string& method,
                                   BridgeHandler handler) {
    m_handlers[{classPath, method}] = std::move(handler);
}

bool NativeBridge::hasHandler(const std::string& classPath, const std::string& method) const {
    return m_handlers.count({classPath, method}) != 0;
}

BridgeValue NativeBridge::callStaticMethod(const std::string& classPath, const std::string& method,
                                           const std::string& signature,
                                           const std::vector<BridgeValue>& args) {
    const auto sig = parseSignature(signature);
    if (!sig) {
        logOnce("bad signature", classPath, method, signature);
        return {};
    }
    if (!argsMatch(*sig, args)) {
        logOnce("arguments do not match", classPath, method, signature);
        return {};
    }
    const auto it = m_handlers.find({classPath, method});
    if (it == m_handlers.end() || !it->second) {
        logOnce("no such method", classPath, method, signature);
        return {};
    }
    // Copied so that a handler may replace itself while it runs.
    const BridgeHandler handler = it->second;
    BridgeValue result = handler(args);
    // A void signature drops whatever the handler returned, without a type error.
    if (sig->result == Kind::None) {
        return {};
    }
    if (result.index() != static_cast<size_t>(sig->result)) {
        logOnce("handler returned the wrong type", classPath, method, signature);
        return {};
    }
    return result;
}

void NativeBridge::logOnce(const std::string& what, const std::string& classPath,
                           const std::string& method, const std::string& signature) {
    // The whole line is the key, so the same problem under another signature is logged separately.
    const std::string line =
        "NativeBridge: " + what + ": " + classPath + "." + method + " " + signature;
    if (m_logged.insert(line).second) {
        log("%s", line.c_str());
    }
}

}  // namespace eng
