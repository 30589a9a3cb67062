/*
 * Sends a dialog request to the platform and keeps its callback until an answer comes back. The
 * shorter overloads pass empty captions for the buttons they lack, so the request always leaves
 * through the one five-string call.
 */
#include "game/services/ox/Helper.h"

#include <utility>

namespace ox {

Helper* Helper::shared() {
    static Helper helper;
    return &helper;
}

void Helper::showDialogBox(const std::string& title, const std::string& message,
                           const std::string& button1, const std::string& button2,
                           const std::string& button3, DialogBoxCallback callback) {
    // Stored first: a platform side that answers at once finds it.
    m_callback = std::move(callback);
    callPlatform(kClassPath, kShowDialogBox, {title, message, button1, button2, button3});
}

void Helper::showDialogBox(const std::string& title, const std::string& message,
                           const std::string& button1, const std::string& button2,
                           DialogBoxCallback callback) {
    showDialogBox(title, message, button1, button2, "", std::move(callback));
}

void Helper::showDialogBox(const std::string& title, const std::string& message,
                           const std::string& button1, DialogBoxCallback callback) {
    showDialogBox(title, message, button1, "", "", std::move(callback));
}

void Helper::onDialogBoxCallback(int button) {
    // Moving the callback into a local keeps the running function alive even when it calls
    // showDialogBox, which assigns m_callback. A second answer finds the member empty and does
    // nothing.
    const DialogBoxCallback callback = std::exchange(m_callback, nullptr);
    if (callback) {
        callback(static_cast<DialogBoxButtons>(button));
    }
}

}  // namespace ox
