#pragma once
// Installs a backend for the engine and takes everything that refers to it down again, in an
// order that never leaves a texture or scene pointing at a destroyed backend.

namespace eng {
class Backend;
}

class BackendInstallation {
public:
    explicit BackendInstallation(eng::Backend& backend);
    ~BackendInstallation();
    BackendInstallation(const BackendInstallation&) = delete;
    BackendInstallation& operator=(const BackendInstallation&) = delete;
};
