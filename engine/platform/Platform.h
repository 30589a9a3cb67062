#pragma once
// Which backend the process runs on. The app shell sets it once after creating the backend;
// the director, audio and texture uploads read it. Not owning: whoever created the backend
// keeps it alive and clears this before destroying it.

namespace eng {

class Backend;

class Platform {
public:
    static void setBackend(Backend* backend);
    // nullptr before setBackend (and in tests that run without one).
    static Backend* backend();
    // Changes whenever setBackend installs a different backend (or none), so holders of
    // backend handles (texture ids) can tell an old backend from a new one at the same address.
    static unsigned generation();
};

}  // namespace eng
