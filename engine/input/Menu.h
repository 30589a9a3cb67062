#pragma once
// A layer of menu items taking touches one by one: claims a touch that starts on an enabled,
// visible item, keeps the item under the touch selected as it moves, and activates the item
// when the touch ends over it. The menu sits at (0, 0) with the items placed in its space.

#include <vector>

#include "engine/input/MenuItem.h"
#include "engine/input/TargetedTouchDelegate.h"
#include "engine/scene/Layer.h"

namespace eng {

class Menu : public Layer, public TargetedTouchDelegate {
public:
    static Menu* create(const std::vector<MenuItem*>& items = {});
    template <typename... Items>
    static Menu* make(Items*... items) {
        return create(std::vector<MenuItem*>{items...});
    }
    bool init(const std::vector<MenuItem*>& items);
    ~Menu() override;

    void setEnabled(bool enabled) { m_enabled = enabled; }
    bool isEnabled() const { return m_enabled; }
    int touchPriority() const { return m_touchPriority; }
    void setTouchPriority(int priority) { m_touchPriority = priority; }

    // Lines the items up centred on the menu's origin, `padding` points apart.
    void alignItemsVertically(float padding = 5);
    void alignItemsHorizontally(float padding = 5);

    // The topmost enabled, visible item under a world point, or nullptr.
    MenuItem* itemAt(Vec2 world) const;

    bool onTouchBegan(Touch* touch) override;
    void onTouchMoved(Touch* touch) override;
    void onTouchEnded(Touch* touch) override;
    void onTouchCancelled(Touch* touch) override;
    void onExit() override;

protected:
    const void* registerWithTouchDispatcher() override;

private:
    std::vector<MenuItem*> items() const;
    void alignItems(bool vertically, float padding);

    RefPtr<MenuItem> m_selected;
    int m_trackedTouch = -1;
    int m_touchPriority = 0;
    bool m_enabled = true;
};

}  // namespace eng
