#pragma once
// Base of the one-by-one touch controls (buttons, menu items): enabled / highlighted / pushed
// state, a touch priority, and a caption — the text tools and tests press a control by.

#include <string>

#include "engine/input/TargetedTouchDelegate.h"
#include "engine/scene/Node.h"

namespace eng {

class Control : public Node, public TargetedTouchDelegate {
public:
    ~Control() override;

    bool isEnabled() const { return m_enabled; }
    virtual void setEnabled(bool enabled);
    bool isHighlighted() const { return m_highlighted; }
    virtual void setHighlighted(bool highlighted);
    bool isPushed() const { return m_pushed; }

    // Lower is asked first; 0 by default. Takes effect when the control next enters the scene.
    int touchPriority() const { return m_touchPriority; }
    void setTouchPriority(int priority);

    const std::string& caption() const { return m_caption; }
    void setCaption(const std::string& caption) { m_caption = caption; }
    // What tools call the control (the dump's "kind"): its class name, unless its owner named
    // it after the widget it is part of (setKind). `kind` must outlive the control (a literal).
    const char* kind() const { return m_kind ? m_kind : className(); }
    void setKind(const char* kind) { m_kind = kind; }
    // Every class of control names itself.
    virtual const char* className() const { return "Control"; }

    // Running, visible with all its ancestors, and enabled.
    virtual bool touchable() const;
    // Whether a world point lies inside the control's content rectangle.
    bool containsWorldPoint(Vec2 world) const;

    void onEnter() override;
    void onExit() override;

    bool onTouchBegan(Touch* touch) override {
        (void)touch;
        return false;
    }

protected:
    // Controls that take their touches through someone else (menu items) return false.
    virtual bool registersForTouches() const { return true; }
    void setPushed(bool pushed) { m_pushed = pushed; }

private:
    void registerForTouches();
    void unregisterForTouches();

    std::string m_caption;
    const char* m_kind = nullptr;
    int m_touchPriority = 0;
    bool m_enabled = true;
    bool m_highlighted = false;
    bool m_pushed = false;
    bool m_registered = false;
};

}  // namespace eng
