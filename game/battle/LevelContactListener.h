#pragma once
// Hands the world's begin and end contacts to the level that owns the world. Every fixture is
// a sensor, so there is nothing to solve: the level only classifies the pair and queues what
// must go. The owner, not QBLevel::m_instance: while a restart builds the next level, the old
// one still steps its world once more, and its bodies mean nothing to the new level.

#include <box2d/box2d.h>

class QBLevel;

class LevelContactListener : public b2ContactListener {
public:
    void setLevel(QBLevel* level) { m_level = level; }

    void BeginContact(b2Contact* contact) override;
    void EndContact(b2Contact* contact) override;

private:
    QBLevel* m_level = nullptr;
};
