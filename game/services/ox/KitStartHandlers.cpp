/*
 * Registers handlers that ignore their arguments for the kit's start-up methods, using one loop
 * over a table of class paths and methods.
 */
#include "game/services/ox/KitStartHandlers.h"

#include <utility>

#include "game/services/ox/Ads.h"
#include "game/services/ox/SWCore.h"
#include "game/services/ox/SWHighway.h"
#include "game/services/ox/SWLevelUp.h"
#include "game/services/ox/SWProfile.h"

namespace ox {

KitStartHandlers::KitStartHandlers() {
    // The methods are held by pointer, which stays valid because they are static members of their
    // classes. SWLevelUp appears twice because it has two start-up calls.
    const std::pair<const char*, const PlatformMethod*> methods[] = {
        {SWCore::kClassPath, &SWCore::kInit},
        {SWHighway::kClassPath, &SWHighway::kInit},
        {SWProfile::kClassPath, &SWProfile::kInit},
        {SWLevelUp::kClassPath, &SWLevelUp::kInit},
        {SWLevelUp::kClassPath, &SWLevelUp::kForceOpenAllLevels},
        {Ads::kClassPath, &Ads::kInitNetwork},
    };
    for (const auto& [classPath, method] : methods) {
        m_handlers.addVoid(classPath, *method, [](const auto&) {});
    }
}

}  // namespace ox
