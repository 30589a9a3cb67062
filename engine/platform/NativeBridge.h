#pragma once
// Calls into the platform side by class path, static method name and type signature, e.g.
// callStaticMethod("com/example/Helper", "show", "(Ljava/lang/String;I)V", {"hi", 3}).
// Each platform layer registers a handler per class and method. An unknown method, or a call
// whose arguments do not match its signature, is logged once and returns none.
//
// Signature letters: Z bool, B/S/I/J int, F/D double, Ljava/lang/String; string, V void.

#include <functional>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace eng {

using BridgeValue = std::variant<std::monostate, bool, int, double, std::string>;
using BridgeHandler = std::function<BridgeValue(const std::vector<BridgeValue>& args)>;

class NativeBridge {
public:
    static NativeBridge& instance();

    // Replaces any handler already registered for the same class and method.
    void registerHandler(const std::string& classPath, const std::string& method,
                         BridgeHandler handler);
    void unregisterHandler(const std::string& classPath, const std::string& method) {
        m_handlers.erase({classPath, method});
    }
    void unregisterAll() { m_handlers.clear(); }
    bool hasHandler(const std::string& classPath, const std::string& method) const;

    BridgeValue callStaticMethod(const std::string& classPath, const std::string& method,
                                 const std::string& signature,
                                 const std::vector<BridgeValue>& args);

private:
    using Key = std::pair<std::string, std::string>;

    void logOnce(const std::string& what, const std::string& classPath, const std::string& method,
                 const std::string& signature);

    std::map<Key, BridgeHandler> m_handlers;
    std::set<std::string> m_logged;
};

}  // namespace eng
