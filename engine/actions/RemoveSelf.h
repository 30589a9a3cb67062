#pragma once
// Removes the node it runs on from its parent, with cleanup (ends an effect's sequence).

#include "engine/actions/ActionInstant.h"

namespace eng {

class RemoveSelf : public ActionInstant {
public:
    static RemoveSelf* create();
    bool init() { return true; }
    RemoveSelf* clone() const override;

protected:
    void execute() override;
};

}  // namespace eng
