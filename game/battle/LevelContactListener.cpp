#include "battle/LevelContactListener.h"

#include "battle/QBLevel.h"

void LevelContactListener::BeginContact(b2Contact* contact) {
    if (m_level) {
        m_level->onContact(contact);
    }
}

void LevelContactListener::EndContact(b2Contact* contact) {
    if (m_level) {
        m_level->onEndContact(contact);
    }
}
