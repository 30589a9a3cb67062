#include "game/services/ox/HelperDialogHandlers.h"

#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/platform/Backend.h"
#include "engine/platform/NativeBridge.h"
#include "engine/platform/Platform.h"
#include "game/services/ox/Helper.h"

namespace ox {

HelperDialogHandlers::HelperDialogHandlers() {
    eng::NativeBridge::instance().registerHandler(
        Helper::kClassPath, Helper::kShowDialogBox.name,
        [](const std::vector<eng::BridgeValue>& args) {
            // The bridge has checked the five strings against the signature.
            eng::MessageBox box;
            box.title = std::get<std::string>(args[0]);
            box.message = std::get<std::string>(args[1]);
            for (size_t i = 2; i < args.size(); ++i) {
                box.buttons.push_back(std::get<std::string>(args[i]));
            }
            // Unused buttons at the end are not buttons; one in the middle keeps its index.
            while (!box.buttons.empty() && box.buttons.back().empty()) {
                box.buttons.pop_back();
            }
            eng::Backend* backend = eng::Platform::backend();
            if (!backend) {
                eng::log("dialog \"%s\": no platform to show it", box.title.c_str());
                return eng::BridgeValue{};
            }
            backend->showMessageBox(
                box, [](int button) { Helper::shared()->onDialogBoxCallback(button); });
            return eng::BridgeValue{};
        });
}

HelperDialogHandlers::~HelperDialogHandlers() {
    eng::NativeBridge::instance().unregisterHandler(Helper::kClassPath,
                                                    Helper::kShowDialogBox.name);
}

}  // namespace ox
