#pragma once
// The bridge handlers one platform-side object registered, unregistered together when it goes.
// A stand-in platform side (desktop, headless) holds one and adds its handlers through it.

#include <string>
#include <utility>
#include <vector>

#include "engine/platform/NativeBridge.h"
#include "game/services/ox/PlatformMethod.h"

namespace ox {

class HandlerRegistrations {
public:
    HandlerRegistrations() = default;
    ~HandlerRegistrations() {
        for (const auto& [classPath, method] : m_registered) {
            eng::NativeBridge::instance().unregisterHandler(classPath, method);
        }
    }
    HandlerRegistrations(const HandlerRegistrations&) = delete;
    HandlerRegistrations& operator=(const HandlerRegistrations&) = delete;

    void add(const char* classPath, const PlatformMethod& method, eng::BridgeHandler handler) {
        eng::NativeBridge::instance().registerHandler(classPath, method.name, std::move(handler));
        m_registered.emplace_back(classPath, method.name);
    }
    // A handler of a method that returns nothing.
    template <typename Body>
    void addVoid(const char* classPath, const PlatformMethod& method, Body body) {
        add(classPath, method, [body](const std::vector<eng::BridgeValue>& args) {
            body(args);
            return eng::BridgeValue{};
        });
    }

private:
    std::vector<std::pair<std::string, std::string>> m_registered;
};

// An argument the bridge has already checked against the method's signature.
inline const std::string& textArg(const eng::BridgeValue& value) {
    return std::get<std::string>(value);
}

}  // namespace ox
