#pragma once
// The root of what is on screen: one scene runs at a time (Director). Its content size is the
// visible size.

#include "engine/scene/Node.h"

namespace eng {

class Scene : public Node {
public:
    static Scene* create();
    bool init() override;
};

}  // namespace eng
