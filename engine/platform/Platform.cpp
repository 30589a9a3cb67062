#include "engine/platform/Platform.h"

namespace eng {

namespace {
Backend* g_backend = nullptr;
}

void Platform::setBackend(Backend* backend) {
    g_backend = backend;
}

Backend* Platform::backend() {
    return g_backend;
}

}  // namespace eng
