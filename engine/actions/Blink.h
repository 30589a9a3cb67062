#pragma once
// Hides and shows a node `times` times over the duration, each blink starting hidden; the
// node's visibility is put back when the action ends or is stopped.

#include "engine/actions/ActionInterval.h"

namespace eng {

class Blink : public ActionInterval {
public:
    static Blink* create(float seconds, unsigned times);
    bool init(double seconds, unsigned times);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    void stop() override;
    Blink* clone() const override;

private:
    unsigned m_times = 1;
    bool m_originalVisible = true;
};

}  // namespace eng
