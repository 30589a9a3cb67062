#pragma once
// Runs finite actions one after another; lasts their summed duration.

#include <initializer_list>
#include <vector>

#include "engine/actions/ActionInterval.h"
#include "engine/actions/SerialRunner.h"

namespace eng {

class Sequence : public ActionInterval {
public:
    static Sequence* create(const std::vector<FiniteTimeAction*>& actions);
    // Sequence::make(a, b, c)
    template <typename... Actions>
    static Sequence* make(Actions*... actions) {
        return create(std::vector<FiniteTimeAction*>{actions...});
    }
    bool init(const std::vector<FiniteTimeAction*>& actions);

    void startWithTarget(Node* target) override;
    void stop() override;
    void advanceTo(double time) override;
    Sequence* clone() const override;
    // The reversed children in reverse order, or nullptr if one has no reverse.
    Sequence* reverse() const override;

    const std::vector<RefPtr<FiniteTimeAction>>& actions() const { return m_actions; }

private:
    std::vector<RefPtr<FiniteTimeAction>> m_actions;
    std::vector<double> m_starts;
    SerialRunner m_runner;
};

}  // namespace eng
