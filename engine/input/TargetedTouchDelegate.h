#pragma once
// A one-by-one touch handler: offered each new touch alone; claiming it (returning true from
// onTouchBegan) brings that touch's moves and end.

namespace eng {

class Touch;

class TargetedTouchDelegate {
public:
    virtual ~TargetedTouchDelegate() = default;
    virtual bool onTouchBegan(Touch* touch) = 0;
    virtual void onTouchMoved(Touch* touch) { (void)touch; }
    virtual void onTouchEnded(Touch* touch) { (void)touch; }
    virtual void onTouchCancelled(Touch* touch) { (void)touch; }
};

}  // namespace eng
