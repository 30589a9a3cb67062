/*
 * Turns the game's dialog call on the native bridge into an eng::MessageBox and sends the pressed
 * button back. The constructor registers one handler, which owns both callbacks; each call builds
 * a box from its five strings and passes it to the installed backend. The answer goes to the
 * optional listener first, then to Helper, which runs the game's callback.
 */
#include "game/services/ox/HelperDialogHandlers.h"

#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/platform/Backend.h"
#include "engine/platform/Platform.h"
#include "game/services/ox/Helper.h"

namespace ox {

HelperDialogHandlers::HelperDialogHandlers(std::function<void(int)> onAnswered,
                                           std::function<bool()> shown) {
    m_handlers.addVoid(Helper::kClassPath, Helper::kShowDialogBox,
                       [onAnswered = std::move(onAnswered),
                        shown = std::move(shown)](const std::vector<eng::BridgeValue>& args) {
                           // An empty `shown` lets every dialog through. Returning here sends no
                           // answer, so Helper keeps its stored callback.
                           if (shown && !shown()) {
                               return;
                           }
                           // The bridge has checked the five strings against the signature.
                           eng::MessageBox box;
                           box.title = textArg(args[0]);
                           box.message = textArg(args[1]);
                           // Captions start at argument 2, so argument 2 becomes button 0,
                           // matching DialogBoxButton1.
                           for (size_t i = 2; i < args.size(); ++i) {
                               box.buttons.push_back(textArg(args[i]));
                           }
                           // Unused buttons at the end are not buttons; one in the middle keeps its
                           // index.
                           while (!box.buttons.empty() && box.buttons.back().empty()) {
                               // Captions "Yes", "", "" leave one button; "A", "", "C" keep all
                               // three, so "C" still answers 2.
                               box.buttons.pop_back();
                           }
                           eng::Backend* backend = eng::Platform::backend();
                           if (!backend) {
                               eng::log("dialog \"%s\": no platform to show it", box.title.c_str());
                               return;
                           }
                           // The inner lambda holds its own copy of `onAnswered`, so an answer
                           // does not depend on this handler still being registered.
                           backend->showMessageBox(box, [onAnswered](int button) {
                               if (onAnswered) {
                                   onAnswered(button);
                               }
                               Helper::shared()->onDialogBoxCallback(button);
                           });
                       });
}

}  // namespace ox
