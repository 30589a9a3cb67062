/*
 * Lets a test watch a node through a flag and a log that it hands to create: init clears the flag
 * and the destructor sets it, while draw appends the name to the log.
 */
#pragma once
// A node that reports its destruction and what it was asked to draw, for lifetime and drawing
// order tests.

#include <string>
#include <vector>

#include "engine/scene/Node.h"

namespace testing_support {

class TrackedNode : public eng::Node {
public:
    static TrackedNode* create(std::string name = {}, bool* destroyed = nullptr,
                               std::vector<std::string>* drawLog = nullptr) {
        return eng::makeAutoreleased<TrackedNode>(std::move(name), destroyed, drawLog);
    }
    bool init(std::string name, bool* destroyed, std::vector<std::string>* drawLog) {
        m_name = std::move(name);
        // Both pointers are borrowed and may be null. What they point to must outlive the node,
        // because the destructor and draw write through them.
        m_destroyed = destroyed;
        m_drawLog = drawLog;
        // Clearing first lets one flag serve several nodes in turn.
        if (m_destroyed) {
            *m_destroyed = false;
        }
        return true;
    }
    ~TrackedNode() override {
        if (m_destroyed) {
            *m_destroyed = true;
        }
    }

    void update(float dt) override {
        ++updates;
        lastDt = dt;
    }
    void draw(eng::DrawList&, const eng::Affine& world, eng::Color4B displayed) override {
        lastWorld = world;
        lastDisplayed = displayed;
        if (m_drawLog) {
            m_drawLog->push_back(m_name);
        }
    }

    const std::string& name() const { return m_name; }

    int updates = 0;
    float lastDt = 0;
    eng::Affine lastWorld;
    eng::Color4B lastDisplayed;

private:
    std::string m_name;
    bool* m_destroyed = nullptr;
    std::vector<std::string>* m_drawLog = nullptr;
};

}  // namespace testing_support
