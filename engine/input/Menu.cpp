/*
 * Follows one touch from start to finish and moves the highlight between items as it travels.
 * onTouchBegan claims the touch and stores its id and item, onTouchMoved updates the item, and the
 * end, a cancel or leaving the scene clears both. Only a normal end can activate an item. A
 * tracked id of -1 means no touch is being followed.
 */
#include "engine/input/Menu.h"

#include <algorithm>

#include "engine/input/Touch.h"
#include "engine/scene/Director.h"

namespace eng {

Menu* Menu::create(const std::vector<MenuItem*>& items) {
    return makeAutoreleased<Menu>(items);
}

bool Menu::init(const std::vector<MenuItem*>& items) {
    if (!Layer::init()) {
        return false;
    }
    for (MenuItem* item : items) {
        if (item) {
            addChild(item);
        }
    }
    setTouchEnabled(true);
    return true;
}

Menu::~Menu() = default;

const void* Menu::registerWithTouchDispatcher() {
    // Converting to the delegate base before returning as void* keeps the address equal to the one
    // registered; converting this directly could give another.
    TargetedTouchDelegate* delegate = this;
    Director::instance().touchDispatcher().addTargetedDelegate(delegate, this, m_touchPriority,
                                                               true);
    return delegate;
}

std::vector<MenuItem*> Menu::items() const {
    std::vector<MenuItem*> result;
    for (Node* child : children()) {
        // Children that are not menu items are allowed and take no part in touches or alignment.
        if (auto* item = dynamic_cast<MenuItem*>(child)) {
            result.push_back(item);
        }
    }
    return result;
}

MenuItem* Menu::itemAt(Vec2 world) const {
    const std::vector<MenuItem*> all = items();
    // Children are in drawing order: the last drawn is on top.
    for (auto it = all.rbegin(); it != all.rend(); ++it) {
        MenuItem* item = *it;
        if (item->isVisible() && item->isEnabled() && item->containsWorldPoint(world)) {
            return item;
        }
    }
    return nullptr;
}

bool Menu::onTouchBegan(Touch* touch) {
    // A second finger is refused while one touch is tracked, so two items cannot be selected at
    // once.
    if (m_trackedTouch >= 0 || !m_enabled || !isRunning() || !isVisibleInTree()) {
        return false;
    }
    MenuItem* item = itemAt(touch->location());
    if (!item) {
        return false;
    }
    m_trackedTouch = touch->id();
    m_selected = item;
    item->selected();
    return true;
}

void Menu::onTouchMoved(Touch* touch) {
    if (touch->id() != m_trackedTouch) {
        return;
    }
    MenuItem* item = itemAt(touch->location());
    if (item != m_selected.get()) {
        if (m_selected) {
            m_selected->unselected();
        }
        // This may be null: sliding off every item clears the selection but keeps the touch, so
        // sliding back selects again.
        m_selected = item;
        if (item) {
            item->selected();
        }
    }
}

void Menu::onTouchEnded(Touch* touch) {
    if (touch->id() != m_trackedTouch) {
        return;
    }
    // Tracking is cleared before activation, since the callback may re-enter or remove this menu.
    // The local RefPtr keeps the item alive meanwhile.
    m_trackedTouch = -1;
    RefPtr<MenuItem> item = std::move(m_selected);
    if (item) {
        item->unselected();
        // Only over the item the touch ends on, and only if it is still in this menu.
        if (item->parent() == this && item->isVisible() && m_enabled) {
            item->activate();
        }
    }
}

void Menu::onTouchCancelled(Touch* touch) {
    if (touch->id() != m_trackedTouch) {
        return;
    }
    m_trackedTouch = -1;
    if (RefPtr<MenuItem> item = std::move(m_selected)) {
        item->unselected();
    }
}

void Menu::onExit() {
    // Leaving the scene mid-touch drops the selection without activating it, so the menu can take
    // a new touch on its return.
    m_trackedTouch = -1;
    if (RefPtr<MenuItem> item = std::move(m_selected)) {
        item->unselected();
    }
    Layer::onExit();
}

void Menu::alignItemsVertically(float padding) {
    alignItems(true, padding);
}

void Menu::alignItemsHorizontally(float padding) {
    alignItems(false, padding);
}

void Menu::alignItems(bool vertically, float padding) {
    const std::vector<MenuItem*> all = items();
    auto extent = [vertically](const MenuItem* item) {
        const Size size = item->boundingBox().size;
        return vertically ? size.height : size.width;
    };
    // Padding goes between items only, so n items have n - 1 gaps; the empty case avoids wrapping
    // the unsigned size below zero.
    float total = padding * float(all.empty() ? 0 : all.size() - 1);
    for (const MenuItem* item : all) {
        total += extent(item);
    }
    // Left to right, or top to bottom (y grows upwards, so vertical runs backwards).
    const float direction = vertically ? -1.f : 1.f;
    float edge = -direction * total * 0.5f;
    for (MenuItem* item : all) {
        // Heights 20 and 40 with padding 5 total 65: the edge starts at 32.5, the first centre is
        // 22.5, the edge drops to 7.5, and the second centre is -12.5. Positions are centres,
        // matching the middle anchor that MenuItem::init sets.
        const float centre = edge + direction * extent(item) * 0.5f;
        item->setPosition(vertically ? Vec2(0, centre) : Vec2(centre, 0));
        edge += direction * (extent(item) + padding);
    }
}

}  // namespace eng
