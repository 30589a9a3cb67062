#pragma once
// The service kit's helper class on the native side: a native dialog box with up to three
// buttons, shown by the platform, whose answer comes back later through onDialogBoxCallback.
//
// One callback is stored at a time: a new dialog replaces the callback of one still open. The
// stored callback is cleared before it runs, so an answer is acted on once, however often the
// platform reports it, and the callback may open the next dialog.

#include <functional>
#include <string>

#include "game/services/ox/PlatformMethod.h"

namespace ox {

class Helper {
public:
    enum DialogBoxButtons : int {
        DialogBoxButton1 = 0,
        DialogBoxButton2 = 1,
        DialogBoxButton3 = 2,
    };
    using DialogBoxCallback = std::function<void(DialogBoxButtons)>;

    using Method = PlatformMethod;
    static constexpr const char* kClassPath = "com/marrowind/oxhelper/Helper";
    static constexpr Method kShowDialogBox = {
        "sharedShowDialogBox",
        "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;"
        "Ljava/lang/String;)V"};

    static Helper* shared();

    // An empty button caption means the button is not shown.
    void showDialogBox(const std::string& title, const std::string& message,
                       const std::string& button1, const std::string& button2,
                       const std::string& button3, DialogBoxCallback callback);
    void showDialogBox(const std::string& title, const std::string& message,
                       const std::string& button1, const std::string& button2,
                       DialogBoxCallback callback);
    void showDialogBox(const std::string& title, const std::string& message,
                       const std::string& button1, DialogBoxCallback callback);

    // The platform's answer: the index of the pressed button. Runs the stored callback, if
    // any, after clearing it.
    void onDialogBoxCallback(int button);
    bool hasDialogBoxCallback() const { return static_cast<bool>(m_callback); }

private:
    Helper() = default;

    DialogBoxCallback m_callback;
};

}  // namespace ox
