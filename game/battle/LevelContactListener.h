#pragma once
// Hands the world's begin and end contacts to the contact router of the level that owns the
// world. Every fixture is a sensor, so there is nothing to solve: the router's handlers only
// classify the pair and queue what must go. The owner's router, not QBLevel::m_instance's:
// while a restart builds the next level, the old one still steps its world once more, and its
// bodies mean nothing to the new level.

#include <box2d/box2d.h>

class QBContactRouter;

class LevelContactListener : public b2ContactListener {
public:
    void setRouter(const QBContactRouter* router) { m_router = router; }

    void BeginContact(b2Contact* contact) override;
    void EndContact(b2Contact* contact) override;

private:
    const QBContactRouter* m_router = nullptr;
};
