#pragma once
// Calls a function once with the node the action runs on.

#include <functional>

#include "engine/actions/ActionInstant.h"

namespace eng {

class CallFuncN : public ActionInstant {
public:
    static CallFuncN* create(std::function<void(Node*)> function);
    bool init(std::function<void(Node*)> function);
    CallFuncN* clone() const override;

protected:
    void execute() override;

private:
    std::function<void(Node*)> m_function;
};

}  // namespace eng
