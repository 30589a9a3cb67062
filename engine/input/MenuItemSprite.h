#pragma once
// A menu item drawn by images: the normal one, and optionally one for selected and one for
// disabled (the normal one stands in for a missing one). Sized by the normal image.

#include "engine/base/Ref.h"
#include "engine/input/MenuItem.h"

namespace eng {

class MenuItemSprite : public MenuItem {
public:
    static MenuItemSprite* create(Node* normal, Node* selected = nullptr, Node* disabled = nullptr,
                                  Callback callback = nullptr);
    bool init(Node* normal, Node* selected, Node* disabled, Callback callback);

    Node* normalImage() const { return m_normal; }
    Node* selectedImage() const { return m_selected; }
    Node* disabledImage() const { return m_disabled; }

    void selected() override;
    void unselected() override;
    void setEnabled(bool enabled) override;
    const char* className() const override { return "MenuItemSprite"; }

private:
    void addImage(Node* image);
    void showImages();

    RefPtr<Node> m_normal;
    RefPtr<Node> m_selected;
    RefPtr<Node> m_disabled;
};

}  // namespace eng
