#pragma once
// An item of a Menu: selected while a touch is over it, activated (its callback) when the
// touch ends over it. Takes its touches through the menu. Anchor point (0.5, 0.5).

#include <functional>

#include "engine/input/Control.h"

namespace eng {

class MenuItem : public Control {
public:
    using Callback = std::function<void(MenuItem*)>;

    static MenuItem* create(Callback callback = nullptr);
    bool init(Callback callback);

    void setCallback(Callback callback) { m_callback = std::move(callback); }
    virtual void selected();
    virtual void unselected();
    bool isSelected() const { return isHighlighted(); }
    // Runs the callback if the item is enabled.
    virtual void activate();
    const char* className() const override { return "MenuItem"; }

protected:
    bool registersForTouches() const override { return false; }

private:
    Callback m_callback;
};

}  // namespace eng
