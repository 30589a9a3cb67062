#include "game/ui/hud/QBLevelGui.h"

#include "engine/scene/Director.h"
#include "game/battle/QBBase.h"
#include "game/battle/QBLevel.h"
#include "game/battle/QBTurretSlot.h"
#include "game/ui/QBTextButton.h"
#include "game/ui/QBWindow.h"

namespace {
constexpr eng::Color3B kCaptionInk{78, 79, 115};
constexpr eng::Color3B kWhite{255, 255, 255};
}  // namespace

QBLevelGui* QBLevelGui::create(eng::Node* slotLayer) {
    return eng::makeAutoreleased<QBLevelGui>(slotLayer);
}

QBLevelGui::~QBLevelGui() = default;

bool QBLevelGui::init(eng::Node* slotLayer) {
    if (!Node::init() || !slotLayer) {
        return false;
    }
    const QBLevel* level = QBLevel::m_instance;
    const float scale = level ? static_cast<float>(level->levelScale()) : 1.f;
    for (int i = 0; i < kSlotsCount; ++i) {
        QBTurretSlot* slot = QBTurretSlot::create();
        if (!slot) {
            continue;  // its art is missing: that slot cannot be built on
        }
        slot->setTag(i);
        slot->setScale(scale);
        slot->setPosition(QBBase::m_firstTurretOffset + i * QBBase::m_betweenTurretOffset,
                          QBBase::m_turretY);
        slot->put(nullptr);
        m_slots.emplace_back(slot);
        slotLayer->addChild(slot);
    }
    return true;
}

void QBLevelGui::updateSlots(int state) {
    const QBLevel* level = QBLevel::m_instance;
    for (const eng::RefPtr<QBTurretSlot>& slot : m_slots) {
        if (slot->state() == QBTurretSlot::Occupied) {
            continue;
        }
        if (state == 0) {
            const bool free = level && level->freeSlots() > 0;
            slot->state(free ? QBTurretSlot::Free : QBTurretSlot::ForSale);
        } else {
            slot->state(static_cast<QBTurretSlot::States>(state));
        }
    }
}

QBTurretSlot* QBLevelGui::getSlot(int tag) const {
    for (const eng::RefPtr<QBTurretSlot>& slot : m_slots) {
        if (slot->tag() == tag) {
            return slot.get();
        }
    }
    return nullptr;
}

void QBLevelGui::showNextWaveButton() {
    if (m_nextWaveButton) {
        return;
    }
    QBLevel* level = QBLevel::m_instance;
    if (level) {
        level->setGameSpeed(1.f);
    }
    const float s = level ? static_cast<float>(level->levelScale()) : 1.f;
    const eng::Size v = eng::Director::instance().visibleSize();
    m_nextWaveButton = QBTextButton::create(
        "Start\nwave", 0.f, 0.f,
        [this](eng::Ref* sender, int event) { nextWaveBtn_onPress(sender, event); }, 1.f,
        kCaptionInk, kWhite);
    if (!m_nextWaveButton) {
        return;
    }
    m_nextWaveButton->setScale(s);
    m_nextWaveButton->setAnchorPoint({1.f, 0.5f});
    m_nextWaveButton->setPosition(v.width - 3.f * s, v.height / 2.f);
    addChild(m_nextWaveButton);
}

void QBLevelGui::hideNextWaveButton() {
    if (m_nextWaveButton) {
        m_nextWaveButton->removeFromParent(true);
        m_nextWaveButton = nullptr;
    }
}

void QBLevelGui::nextWaveBtn_onPress(eng::Ref* sender, int controlEvent) {
    (void)sender;
    (void)controlEvent;
    hideNextWaveButton();
    if (QBLevel* level = QBLevel::m_instance) {
        level->startNextWave();
    }
}

void QBLevelGui::openWindow(QBWindow* window) {
    if (!window) {
        return;
    }
    if (m_window) {
        closeWindow(m_window, true);
    }
    if (QBLevel* level = QBLevel::m_instance) {
        level->pauseLevel();
    }
    const eng::Size v = eng::Director::instance().visibleSize();
    const eng::Vec2 at = window->relativePosition();
    window->setPosition(at.x * v.width, at.y * v.height);
    addChild(window);
    m_window = window;
}

void QBLevelGui::closeWindow(QBWindow* window, bool clearSelection) {
    (void)clearSelection;
    if (window && window->parent() == this) {
        window->removeFromParent(true);
    }
    if (QBLevel* level = QBLevel::m_instance) {
        level->resumeLevel();
    }
    m_state = StateFree;
    m_window = nullptr;
}

void QBLevelGui::showLevelFinalScreen(float killedFraction, float baseHealthFraction, int money) {
    (void)killedFraction;
    (void)baseHealthFraction;
    (void)money;
    QBWindow* window = QBWindow::create();
    window->setTag(QBWindow::WindowLevelComplete);
    openWindow(window);
}

void QBLevelGui::showLevelLoseWindow(int secondsSurvived) {
    (void)secondsSurvived;
    QBWindow* window = QBWindow::create();
    window->setTag(QBWindow::WindowLevelLose);
    openWindow(window);
}
