/*
 * Shows selection through the control's highlight and runs the stored callback on activation,
 * provided the item is enabled and has one.
 */
#include "engine/input/MenuItem.h"

namespace eng {

MenuItem* MenuItem::create(Callback callback) {
    return makeAutoreleased<MenuItem>(std::move(callback));
}

bool MenuItem::init(Callback callback) {
    setAnchorPoint({0.5f, 0.5f});
    m_callback = std::move(callback);
    return true;
}

void MenuItem::selected() {
    setHighlighted(true);
}

void MenuItem::unselected() {
    setHighlighted(false);
}

void MenuItem::activate() {
    if (isEnabled() && m_callback) {
        RefPtr<MenuItem> self(this);  // the callback may remove the item
        // Calling a copy keeps the running function alive if it replaces the item's callback.
        Callback callback = m_callback;
        callback(this);
    }
}

}  // namespace eng
