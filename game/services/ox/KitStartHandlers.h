#pragma once
// What the platform side does with the start-up calls of the kit's services and the ad
// networks when there is no phone behind the bridge: accepts them and does nothing, so that a
// start needs no platform. The keys they carry are neither kept nor logged. The handlers stay
// registered for the object's lifetime.

#include "game/services/ox/HandlerRegistrations.h"

namespace ox {

class KitStartHandlers {
public:
    KitStartHandlers();

private:
    HandlerRegistrations m_handlers;
};

}  // namespace ox
