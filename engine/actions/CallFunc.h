/*
 * Wraps a std::function held by value as an instant action, so what it captures by value lives on
 * with the action.
 */
#pragma once
// Calls a function once.

#include <functional>

#include "engine/actions/ActionInstant.h"

namespace eng {

class CallFunc : public ActionInstant {
public:
    static CallFunc* create(std::function<void()> function);
    bool init(std::function<void()> function);
    CallFunc* clone() const override;

protected:
    void execute() override;

private:
    std::function<void()> m_function;
};

}  // namespace eng
