#pragma once
// What the platform side does with the score posts, the rating page and the page of more
// games when there is no phone behind the bridge: opens a web page through the installed
// backend (the user's browser on the desktop; recorded when headless). The addresses are the
// settings' (QBServicesConfig): a post's address is filled from its pattern with the message,
// link and picture escaped (WebAddress), the page of more games from its pattern with the
// location. Only an https address is opened. Without an address, or with one that is not
// https, nothing opens and the log says which setting is missing; the settings' text is not
// logged. The handlers stay registered for the object's lifetime.

#include <map>
#include <string>

#include "game/services/QBServicesConfig.h"
#include "game/services/ox/HandlerRegistrations.h"

namespace ox {

class WebPageHandlers {
public:
    // `config` is read at each call, so it may be filled after this is made; it must outlive
    // this.
    explicit WebPageHandlers(const QBServicesConfig& config);

private:
    // Opens `pattern` filled with `values`; `setting` names it in the log.
    static void open(const char* setting, const std::string& pattern,
                     const std::map<std::string, std::string>& values);

    const QBServicesConfig& m_config;
    HandlerRegistrations m_handlers;
};

}  // namespace ox
