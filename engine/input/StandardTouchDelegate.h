#pragma once
// An all-at-once touch handler: gets the touches of each phase together.

#include <vector>

namespace eng {

class Touch;

class StandardTouchDelegate {
public:
    virtual ~StandardTouchDelegate() = default;
    virtual void onTouchesBegan(const std::vector<Touch*>& touches) = 0;
    virtual void onTouchesMoved(const std::vector<Touch*>& touches) = 0;
    virtual void onTouchesEnded(const std::vector<Touch*>& touches) = 0;
    virtual void onTouchesCancelled(const std::vector<Touch*>& touches) = 0;
};

}  // namespace eng
