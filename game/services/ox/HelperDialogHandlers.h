#pragma once
// What the platform side does with ox::Helper's dialog when there is no phone behind the
// bridge: the dialog box is shown through the installed backend (a real message box on the
// desktop, a recorded one when headless) and the backend's answer goes back to
// Helper::onDialogBoxCallback. The handler stays registered for the object's lifetime.

#include <functional>

#include "game/services/ox/HandlerRegistrations.h"

namespace ox {

class HelperDialogHandlers {
public:
    // `onAnswered`, if given, hears each answer (the button index) before the game does.
    // `shown`, if given, says whether a dialog is shown now; one that is not keeps the game's
    // callback waiting for an answer handed to Helper::onDialogBoxCallback (a replay's).
    explicit HelperDialogHandlers(std::function<void(int)> onAnswered = {},
                                  std::function<bool()> shown = {});

private:
    HandlerRegistrations m_handlers;
};

}  // namespace ox
