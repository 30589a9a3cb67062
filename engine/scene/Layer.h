#pragma once
// A full-screen node that can take touches all at once: while touch-enabled and running it gets
// every touch that no one-by-one control swallowed.

#include <vector>

#include "engine/input/StandardTouchDelegate.h"
#include "engine/scene/Node.h"

namespace eng {

class Layer : public Node, public StandardTouchDelegate {
public:
    static Layer* create();
    bool init() override;
    ~Layer() override;

    void setTouchEnabled(bool enabled);
    bool isTouchEnabled() const { return m_touchEnabled; }

    void onEnter() override;
    void onExit() override;

    void onTouchesBegan(const std::vector<Touch*>& touches) override { (void)touches; }
    void onTouchesMoved(const std::vector<Touch*>& touches) override { (void)touches; }
    void onTouchesEnded(const std::vector<Touch*>& touches) override { (void)touches; }
    void onTouchesCancelled(const std::vector<Touch*>& touches) override { (void)touches; }

protected:
    // Registers with the touch dispatcher and returns the delegate registered; Menu overrides
    // this to take touches one by one.
    virtual const void* registerWithTouchDispatcher();

private:
    void updateRegistration();

    bool m_touchEnabled = false;
    const void* m_registered = nullptr;
};

}  // namespace eng
