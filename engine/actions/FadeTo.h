#pragma once
// Changes a node's opacity (0..255) to a value.

#include <cstdint>

#include "engine/actions/ActionInterval.h"

namespace eng {

class FadeTo : public ActionInterval {
public:
    static FadeTo* create(float seconds, uint8_t opacity);
    // To fully opaque / fully transparent.
    static FadeTo* createIn(float seconds) { return create(seconds, 255); }
    static FadeTo* createOut(float seconds) { return create(seconds, 0); }
    bool init(double seconds, uint8_t opacity);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    FadeTo* clone() const override;

private:
    uint8_t m_start = 255;
    uint8_t m_end = 255;
};

}  // namespace eng
