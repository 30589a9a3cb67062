/*
 * Relays Box2D contacts to the router, dropping them while none is set.
 */
#include "game/battle/LevelContactListener.h"

#include "game/battle/QBContactRouter.h"

void LevelContactListener::BeginContact(b2Contact* contact) {
    if (m_router) {
        m_router->beginContact(contact);
    }
}

// Also runs outside a world step, when a touching body is destroyed.
void LevelContactListener::EndContact(b2Contact* contact) {
    if (m_router) {
        m_router->endContact(contact);
    }
}
