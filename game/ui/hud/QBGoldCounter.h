#pragma once
// The HUD's gold at the top right: the coin and the player's gold left of the pause button,
// flashing red when something costs more than there is, and the free-slot counter the level
// keeps up to date (built but not shown).

#include <string>

#include "engine/base/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/text/Label.h"

class QBLevelGui;

class QBGoldCounter {
public:
    // Builds the counter into `gui`, its coin ending `pauseLeft` (the pause button's left edge)
    // at the level's pixel scale `scale`, the figures at the GUI scale `guiScale`.
    QBGoldCounter(QBLevelGui& gui, float pauseLeft, float scale, float guiScale);

    void showGold(int gold);
    void showFreeSlots(int slots);
    // The gold turns red for a moment.
    void flashShortOfGold();

    eng::Label* goldLabel() const { return m_gold.get(); }
    eng::Label* freeSlotsCount() const { return m_freeSlotsCount.get(); }

private:
    eng::RefPtr<eng::Sprite> m_coin;
    eng::RefPtr<eng::Label> m_gold;
    eng::RefPtr<eng::Sprite> m_freeSlotIcon;
    eng::RefPtr<eng::Label> m_freeSlotsCount;
};
