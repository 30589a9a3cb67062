#pragma once
// A static method of a platform-side class as the kit's classes call it through the engine's
// native bridge: its name and its type signature (letters as NativeBridge reads them).

#include <vector>

#include "engine/platform/NativeBridge.h"

namespace ox {

struct PlatformMethod {
    const char* name;
    const char* signature;
};

// Calls `method` of the class at `classPath`; none when the platform has no such method.
inline eng::BridgeValue callPlatform(const char* classPath, const PlatformMethod& method,
                                     const std::vector<eng::BridgeValue>& args) {
    return eng::NativeBridge::instance().callStaticMethod(classPath, method.name, method.signature,
                                                          args);
}

}  // namespace ox
