/*
 * Holds one process-wide backend pointer and a counter that moves only when the pointer changes.
 */
#include "engine/platform/Platform.h"

namespace eng {

namespace {
Backend* g_backend = nullptr;
// Starts at 1 because Texture keeps 0 for never uploaded.
unsigned g_generation = 1;
}  // namespace

void Platform::setBackend(Backend* backend) {
    if (g_backend != backend) {
        g_backend = backend;
        ++g_generation;
    }
}

unsigned Platform::generation() {
    return g_generation;
}

Backend* Platform::backend() {
    return g_backend;
}

}  // namespace eng
