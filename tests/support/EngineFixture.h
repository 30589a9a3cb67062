#pragma once
// A GoogleTest fixture for engine scenarios: a fresh director with a fake backend and a running
// scene, purged again after each test.

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/platform/Platform.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "support/FakeBackend.h"

namespace testing_support {

class EngineFixture : public ::testing::Test {
protected:
    static constexpr float kFrame = 1.f / 60.f;

    void SetUp() override {
        eng::Director::instance().purge();
        eng::Platform::setBackend(&backend);
        scene = eng::Scene::create();
        eng::Director::instance().runWithScene(scene);
    }
    void TearDown() override {
        scene = nullptr;
        eng::Director::instance().purge();
        eng::Platform::setBackend(nullptr);
    }

    eng::Director& director() { return eng::Director::instance(); }
    // An empty node of the given size: stand-in art for buttons and menu items.
    static eng::Node* box(eng::Size size) {
        eng::Node* node = eng::Node::create();
        node->setContentSize(size);
        return node;
    }
    // Full frames (events, tick, drain, draw).
    void frames(int n) {
        for (int i = 0; i < n; ++i) {
            director().mainLoop(kFrame);
        }
    }
    // One touch event (of touch 0) a frame.
    void gesture(const std::vector<std::pair<eng::InputEvent::Kind, eng::Vec2>>& steps) {
        for (const auto& [kind, at] : steps) {
            backend.touch(kind, at);
            frames(1);
        }
    }
    // Ticks only, draining the pool as a frame would.
    void ticks(int n, float dt = kFrame) {
        for (int i = 0; i < n; ++i) {
            director().tick(dt);
            eng::AutoreleasePool::instance().drain();
        }
    }

    FakeBackend backend;
    eng::RefPtr<eng::Scene> scene;
};

}  // namespace testing_support
