/*
 * Holds its children in a flat list, each with a flag of its own, since they can finish at
 * different times while the spawn is still running.
 */
#pragma once
// Runs finite actions side by side; lasts as long as the longest.

#include <vector>

#include "engine/actions/ActionInterval.h"

namespace eng {

class Spawn : public ActionInterval {
public:
    static Spawn* create(const std::vector<FiniteTimeAction*>& actions);
    template <typename... Actions>
    static Spawn* make(Actions*... actions) {
        return create(std::vector<FiniteTimeAction*>{actions...});
    }
    bool init(const std::vector<FiniteTimeAction*>& actions);

    void startWithTarget(Node* target) override;
    void stop() override;
    void advanceTo(double time) override;
    Spawn* clone() const override;

private:
    struct Child {
        RefPtr<FiniteTimeAction> action;
        // True from the child's start until it finishes or the spawn stops.
        bool running = false;
    };
    std::vector<Child> m_children;
};

}  // namespace eng
