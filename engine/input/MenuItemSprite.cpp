/*
 * Shows one of up to three child images to match the item's state. init stores the images and adds
 * them as children. The selected, unselected and setEnabled overrides pass the change to MenuItem
 * first and then call showImages, which reads isEnabled and isSelected; in the other order it
 * would show the image of the old state.
 */
#include "engine/input/MenuItemSprite.h"

namespace eng {

MenuItemSprite* MenuItemSprite::create(Node* normal, Node* selected, Node* disabled,
                                       Callback callback) {
    return makeAutoreleased<MenuItemSprite>(normal, selected, disabled, std::move(callback));
}

bool MenuItemSprite::init(Node* normal, Node* selected, Node* disabled, Callback callback) {
    if (!normal || !MenuItem::init(std::move(callback))) {
        return false;
    }
    m_normal = normal;
    m_selected = selected;
    m_disabled = disabled;
    setContentSize(normal->boundingBox().size);
    for (Node* image : {normal, selected, disabled}) {
        addImage(image);
    }
    showImages();
    return true;
}

void MenuItemSprite::addImage(Node* image) {
    if (image) {
        // The images fill the item: bottom-left corner on the item's origin.
        image->setAnchorPoint({0, 0});
        image->setPosition(0, 0);
        addChild(image);
    }
}

void MenuItemSprite::showImages() {
    Node* shown = m_normal;
    // Disabled wins over selected: a disabled item that is also selected shows m_disabled, or
    // m_normal when there is no disabled image.
    if (!isEnabled() && m_disabled) {
        shown = m_disabled;
    } else if (isEnabled() && isSelected() && m_selected) {
        shown = m_selected;
    }
    for (Node* image : {m_normal.get(), m_selected.get(), m_disabled.get()}) {
        if (image) {
            image->setVisible(image == shown);
        }
    }
}

void MenuItemSprite::selected() {
    MenuItem::selected();
    showImages();
}

void MenuItemSprite::unselected() {
    MenuItem::unselected();
    showImages();
}

void MenuItemSprite::setEnabled(bool enabled) {
    MenuItem::setEnabled(enabled);
    showImages();
}

}  // namespace eng
