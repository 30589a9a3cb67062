#include "game/ui/hud/QBLevelGui.h"

#include <algorithm>
#include <utility>

#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Log.h"
#include "engine/scene/Director.h"
#include "game/app/QBAppSettings.h"
#include "game/app/QBSoundManager.h"
#include "game/app/StateDump.h"
#include "game/battle/QBBase.h"
#include "game/battle/QBLevel.h"
#include "game/battle/QBTurret.h"
#include "game/battle/QBTurretSlot.h"
#include "game/catalog/QBTurretsDB.h"
#include "game/progress/QBPlayerInfo.h"
#include "game/services/ox/Ads.h"
#include "game/ui/QBIconButton.h"
#include "game/ui/QBStateIconButton.h"
#include "game/ui/QBTextButton.h"
#include "game/ui/QBUiArt.h"
#include "game/ui/QBWindow.h"
#include "game/ui/hud/QBLevelCompleteWindow.h"
#include "game/ui/hud/QBLevelLoseWindow.h"
#include "game/ui/hud/QBLevelPauseWindow.h"
#include "game/ui/hud/QBOutcomeWindowLayout.h"
#include "game/ui/hud/QBShopWindow.h"
#include "game/ui/hud/QBSlotBuyConfirmWindow.h"
#include "game/ui/hud/QBTurretInfoWindow.h"
#include "game/ui/hud/QBTurretMoveWindow.h"
#include "game/ui/hud/QBTurretWindowLayout.h"

namespace {

constexpr QBUiArt::Region kPauseNormal{QBUiArt::kIcons, {213, 163, 20, 20}};
constexpr QBUiArt::Region kPauseHighlighted{QBUiArt::kIcons, {233, 163, 20, 20}};
constexpr QBUiArt::Region kCoinIcon{QBUiArt::kIcons, {210, 0, 16, 16}};
constexpr QBUiArt::Region kHealthNormal = QBUiArt::kHealthIcon;
constexpr QBUiArt::Region kHealthHighlighted{QBUiArt::kIcons, {236, 200, 21, 20}};
constexpr QBUiArt::Region kSpeedIcon{QBUiArt::kBackgrounds, {0, 0, 1, 1}};
constexpr QBUiArt::Region kFreeSlotIcon{"turret_area_2.png", {0, 0, 40, 40}};
constexpr const char* kMeteorIcon = QBUiArt::kMeteorIcon.file;
constexpr const char* kMineIcon = QBUiArt::kMineIcon.file;
constexpr eng::Size kIconSize{21, 20};  // of both super-weapon icons
constexpr eng::Size kSuperWeaponButton{41, 34};
constexpr eng::Size kSpeedButton{40, 30};
constexpr float kSpeedCaptionScale = 1.5f;
constexpr float kMargin = 3;  // units of levelScale from the screen's edges
constexpr float kBetweenButtons = 5;
constexpr float kHealthRight = 44;  // the health button's right edge
constexpr float kMoneyWidth = 50;
constexpr int kFundsFlashTag = 1;
constexpr int kCooldownTag = 2;

const char* const kCaptionPause = "pause";
const char* const kCaptionMeteors = "meteors";
const char* const kCaptionMines = "mines";
const char* const kCaptionHealth = "health";
const char* const kCaptionSpeed = "x2";
const char* const kCaptionStartWave = "Start\nwave";

eng::Label* whiteLabel(const std::string& text, float width, eng::TextAlignment alignment) {
    eng::Label* label = eng::Label::create(text, QBAppSettings::m_fontPath, width, alignment);
    if (label) {
        label->setColor(QBLevelGui::kWhite);
    }
    return label;
}

}  // namespace

struct QBLevelGui::WeaponKind {
    const char* caption;
    const char* iconFile;
    QBPlayerInfoObserver::Stock stock;
    void (*use)(QBLevel& level);
    const char* usedEvent;    // engagement analytics
    const char* loggedEvent;  // logged analytics
};

QBLevelGui* QBLevelGui::create(eng::Node* slotLayer) {
    return eng::makeAutoreleased<QBLevelGui>(slotLayer);
}

QBLevel* QBLevelGui::ownLevel() const {
    QBLevel* level = QBLevel::m_instance;
    // While the level builds its interface it does not know it yet; a restart's new level must
    // not hear from the interface of the old one as that goes.
    return level && (level->gui() == this || level->gui() == nullptr) ? level : nullptr;
}

QBLevelGui::~QBLevelGui() {
    m_pauseWindow = nullptr;
    m_waiting.clear();
    if (m_window) {
        closeWindow(m_window, true);
    }
    m_slots.clear();
}

// ------------------------------------------------------------------------------- creation

bool QBLevelGui::init(eng::Node* slotLayer) {
    if (!Node::init() || !slotLayer) {
        return false;
    }
    const QBLevel* level = ownLevel();
    m_scale = level ? static_cast<float>(level->levelScale()) : 1.f;
    m_guiScale = QBAppSettings::guiScale();
    m_visible = eng::Director::instance().visibleSize();
    // The open window, for the state dump.
    StateDump::setWindowProvider([] {
        const QBLevel* level = QBLevel::m_instance;
        const QBWindow* window = level && level->gui() ? level->gui()->currentWindow() : nullptr;
        return window ? StateDump::Json{{"class", window->className()}, {"tag", window->tag()}}
                      : StateDump::Json(nullptr);
    });
    addSlots(slotLayer);
    addTopRow();
    addBottomRow();
    GetPauseWindow();
    return true;
}

void QBLevelGui::addSlots(eng::Node* slotLayer) {
    for (int i = 0; i < kSlotsCount; ++i) {
        QBTurretSlot* slot = QBTurretSlot::create();
        if (!slot) {
            continue;
        }
        slot->setTag(i);
        slot->setScale(m_scale);
        slot->setPosition(QBBase::m_firstTurretOffset + i * QBBase::m_betweenTurretOffset,
                          QBBase::m_turretY);
        slot->put(nullptr);
        m_slots.emplace_back(slot);
        slotLayer->addChild(slot);
    }
}

void QBLevelGui::addTopRow() {
    const float s = m_scale;
    const float W = m_visible.width;
    const float H = m_visible.height;
    m_pauseButton = QBIconButton::create(
        QBUiArt::sprite(kPauseNormal), QBUiArt::sprite(kPauseHighlighted), 0.f, 0.f,
        [this](eng::Ref* sender, int event) { pauseBtn_onPress(sender, event); });
    float pauseLeft = W - kMargin * s;
    if (m_pauseButton) {
        m_pauseButton->setCaption(kCaptionPause);
        m_pauseButton->setScale(s);
        m_pauseButton->setAnchorPoint({1.f, 1.f});
        m_pauseButton->setPosition(W - kMargin * s, H - kMargin * s);
        addChild(m_pauseButton);
        pauseLeft = m_pauseButton->boundingBox().minX();
    }
    m_coin = QBUiArt::sprite(kCoinIcon);
    eng::Vec2 coinAt{pauseLeft - 16.f * s + (W == 800.f ? 10.f : 0.f), H - 11.f * s};
    float coinLeft = coinAt.x;
    if (m_coin) {
        m_coin->setScale(s);
        m_coin->setPosition(coinAt);
        addChild(m_coin);
        coinLeft = m_coin->boundingBox().minX();
    }
    m_moneyLabel = whiteLabel("    0", kMoneyWidth, eng::TextAlignment::Right);
    if (m_moneyLabel) {
        m_moneyLabel->setScale(m_guiScale);
        m_moneyLabel->setAnchorPoint({1.f, 0.5f});
        m_moneyLabel->setPosition(coinLeft, coinAt.y);
        addChild(m_moneyLabel);
    }
    // Kept for the free-slot counter; the HUD does not show it.
    m_freeSlotIcon = QBUiArt::sprite(kFreeSlotIcon);
    if (m_freeSlotIcon) {
        m_freeSlotIcon->setVisible(false);
        addChild(m_freeSlotIcon);
    }
    m_freeSlotsCount = whiteLabel("0", 0.f, eng::TextAlignment::Left);
    if (m_freeSlotsCount) {
        m_freeSlotsCount->setVisible(false);
        addChild(m_freeSlotsCount);
    }
}

void QBLevelGui::addBottomRow() {
    const float s = m_scale;
    const float W = m_visible.width;
    static const WeaponKind kMeteors{kCaptionMeteors,
                                     kMeteorIcon,
                                     QBPlayerInfoObserver::Meteors,
                                     [](QBLevel& level) { level.launchMeteors(); },
                                     "meteor_used",
                                     "Use Meteor"};
    static const WeaponKind kMines{kCaptionMines,
                                   kMineIcon,
                                   QBPlayerInfoObserver::Mines,
                                   [](QBLevel& level) { level.addMines(); },
                                   "mines_used",
                                   "Use Mine"};
    const eng::Vec2 meteorsCorner{W - kMargin * s, kMargin * s};
    addSuperWeapon(m_meteors, kMeteors, meteorsCorner);
    const eng::Vec2 minesCorner{meteorsCorner.x - (kSuperWeaponButton.width + kBetweenButtons) * s,
                                kMargin * s};
    addSuperWeapon(m_mines, kMines, minesCorner);

    m_healthButton = QBIconButton::create(
        QBUiArt::sprite(kHealthNormal), QBUiArt::sprite(kHealthHighlighted), 0.f, 0.f,
        [this](eng::Ref* sender, int event) { healthBtn_onPress(sender, event); });
    if (m_healthButton) {
        m_healthButton->setCaption(kCaptionHealth);
        m_healthButton->setScale(s);
        m_healthButton->setAnchorPoint({1.f, 0.f});
        m_healthButton->setPosition(kHealthRight * s, kMargin * s);
        addChild(m_healthButton);
        m_healthsCount = addCounter("0", W / 5.f, eng::TextAlignment::Left);
        if (m_healthsCount) {
            const eng::Rect box = m_healthButton->boundingBox();
            m_healthsCount->setAnchorPoint({0.f, 0.f});
            m_healthsCount->setPosition(box.minX(), box.maxY());
        }
    }
    updateMeteors();
    updateMines();
    updateHealths();
}

eng::Label* QBLevelGui::addCounter(const std::string& text, float width,
                                   eng::TextAlignment alignment) {
    eng::Label* label = whiteLabel(text, width, alignment);
    if (label) {
        label->setScale(m_guiScale);
        addChild(label);
    }
    return label;
}

void QBLevelGui::addSuperWeapon(SuperWeapon& weapon, const WeaponKind& kind,
                                eng::Vec2 bottomRight) {
    const float s = m_scale;
    weapon.kind = &kind;
    weapon.button =
        QBIconButton::create(nullptr, nullptr, kSuperWeaponButton.width, kSuperWeaponButton.height,
                             [this, &weapon](eng::Ref*, int) { superWeaponPressed(weapon); });
    if (!weapon.button) {
        return;
    }
    weapon.button->setCaption(kind.caption);
    weapon.button->setScale(s);
    weapon.button->setAnchorPoint({1.f, 0.f});
    weapon.button->setPosition(bottomRight);
    addChild(weapon.button);
    const eng::Rect box = weapon.button->boundingBox();
    // Anchored at its bottom, so that the cooldown's growing crop fills it from below.
    weapon.icon = QBUiArt::sprite({kind.iconFile, {0.f, 0.f, kIconSize.width, kIconSize.height}});
    if (weapon.icon) {
        weapon.icon->setScale(s);
        weapon.icon->setAnchorPoint({0.5f, 0.f});
        weapon.icon->setPosition(box.midX(), box.midY() - kIconSize.height * s / 2.f);
        addChild(weapon.icon);
    }
    weapon.count = addCounter("0", m_visible.width / 5.f, eng::TextAlignment::Right);
    if (weapon.count) {
        weapon.count->setAnchorPoint({1.f, 0.f});
        weapon.count->setPosition(box.maxX(), box.maxY());
    }
}

// ------------------------------------------------------------------------------- counters

void QBLevelGui::updateMoney(int money) {
    if (m_moneyLabel) {
        m_moneyLabel->setString(std::to_string(money));
    }
}

void QBLevelGui::updateFreeSlots(int slots) {
    if (m_freeSlotsCount) {
        m_freeSlotsCount->setString(std::to_string(slots));
    }
}

void QBLevelGui::updateMeteors() {
    updateCount(m_meteors);
}

void QBLevelGui::updateMines() {
    updateCount(m_mines);
}

void QBLevelGui::updateCount(const SuperWeapon& weapon) {
    if (weapon.count && weapon.kind) {
        weapon.count->setString(
            std::to_string(QBPlayerInfo::instance()->stock(weapon.kind->stock)));
    }
}

void QBLevelGui::updateHealths() {
    if (m_healthsCount) {
        m_healthsCount->setString(std::to_string(QBPlayerInfo::instance()->healths()));
    }
}

// ------------------------------------------------------------------------------- slots

void QBLevelGui::updateSlots(int state) {
    const QBLevel* level = ownLevel();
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

void QBLevelGui::turretSlotPressed(QBTurretSlot* slot) {
    if (!slot) {
        return;
    }
    if (m_state == StateFree) {
        m_pressedSlot = slot;
        if (slot->state() == QBTurretSlot::Free) {
            showShop();
        } else {
            const QBLevel* level = ownLevel();
            const int price = level ? level->slotPrice() : 0;
            if (QBPlayerInfo::instance()->moneyTotal() < price) {
                showInsufficientFunds();
            } else {
                openWindow(QBSlotBuyConfirmWindow::create());
            }
        }
        m_selectedTurret = nullptr;
    } else if (m_state == StateMovingTurret) {
        QBTurret* moving = m_selectedTurret.get();
        QBTurretSlot* from = moving ? moving->slot() : nullptr;
        if (!moving || slot == from) {
            return;  // the move window stays open
        }
        const eng::RefPtr<QBTurret> keep(moving);
        if (QBTurret* other = slot->turret()) {
            moving->moveTo(slot);
            slot->put(moving);
            if (from) {
                other->moveTo(from);
                from->put(other);
            }
        } else {
            if (from) {
                from->put(nullptr);
            }
            moving->moveTo(slot);
            slot->put(moving);
        }
        closeWindow(m_window, true);
        m_selectedTurret = nullptr;
    }
    // Shopping: the shop window is open and takes the taps.
}

// ------------------------------------------------------------------------------- waves

void QBLevelGui::showNextWaveButton() {
    if (m_nextWaveButton) {
        return;
    }
    QBLevel* level = ownLevel();
    if (level) {
        level->setGameSpeed(1.f);
    }
    removeSpeedButton();
    m_nextWaveButton = QBTextButton::createInked(
        kCaptionStartWave, {},
        [this](eng::Ref* sender, int event) { nextWaveBtn_onPress(sender, event); });
    if (!m_nextWaveButton) {
        return;
    }
    m_nextWaveButton->setScale(m_scale);
    m_nextWaveButton->setAnchorPoint({1.f, 0.5f});
    m_nextWaveButton->setPosition(m_visible.width - kMargin * m_scale, m_visible.height / 2.f);
    // A window open at this moment keeps the whole HUD switched off.
    m_nextWaveButton->setEnabled(!m_window);
    addChild(m_nextWaveButton);
}

void QBLevelGui::hideNextWaveButton() {
    if (m_nextWaveButton) {
        m_nextWaveButton->removeFromParent(true);
        m_nextWaveButton = nullptr;
    }
    if (!m_speedButton) {
        addSpeedButton();
    }
}

void QBLevelGui::addSpeedButton() {
    eng::Sprite* looks[2] = {QBUiArt::sprite(kSpeedIcon), QBUiArt::sprite(kSpeedIcon)};
    const eng::Color3B inks[2] = {kCaptionInk, kWhite};
    for (int i = 0; i < 2; ++i) {
        if (!looks[i]) {
            return;
        }
        // The icon is an empty carrier of the button's size for the caption.
        looks[i]->setContentSize(kSpeedButton);
        if (eng::Label* caption = eng::Label::create(kCaptionSpeed, QBAppSettings::m_fontPath)) {
            caption->setScale(kSpeedCaptionScale);
            caption->setColor(inks[i]);
            caption->setPosition(kSpeedButton.width / 2.f, kSpeedButton.height / 2.f);
            looks[i]->addChild(caption);
        }
    }
    m_speedButton = QBStateIconButton::create(
        looks[0], looks[1], kSpeedButton.width, kSpeedButton.height,
        [this](eng::Ref* sender, int event) { speedBtn_onPress(sender, event); });
    if (!m_speedButton) {
        return;
    }
    const float s = m_scale;
    float x = m_visible.width - kMargin * s;
    float y = m_visible.height - kMargin * s;
    if (m_pauseButton) {
        const eng::Rect pause = m_pauseButton->boundingBox();
        x = pause.maxX();
        y = pause.minY();
    }
    m_speedButton->setCaption(kCaptionSpeed);
    m_speedButton->setScale(s);
    m_speedButton->setAnchorPoint({1.f, 1.f});
    m_speedButton->setPosition(x, y - kBetweenButtons * s);
    m_speedButton->setEnabled(!m_window);
    addChild(m_speedButton);
}

void QBLevelGui::removeSpeedButton() {
    if (m_speedButton) {
        m_speedButton->removeFromParent(true);
        m_speedButton = nullptr;
    }
}

void QBLevelGui::nextWaveBtn_onPress(eng::Ref*, int) {
    // The button goes away inside its own handler.
    const eng::RefPtr<QBLevelGui> self(this);
    hideNextWaveButton();
    if (QBLevel* level = ownLevel()) {
        level->startNextWave();
    }
}

void QBLevelGui::speedBtn_onPress(eng::Ref*, int) {
    if (QBLevel* level = ownLevel()) {
        level->setGameSpeed(level->gameSpeed() == 1.f ? 2.f : 1.f);
    }
}

// ------------------------------------------------------------------------------- windows

eng::Sprite* QBLevelGui::makeCover(const eng::Rect& box) const {
    eng::Sprite* cover = QBUiArt::sprite(QBUiArt::kRect);
    if (!cover) {
        return nullptr;
    }
    const eng::Size tex = cover->contentSize();
    cover->setAnchorPoint({0.f, 0.f});
    cover->setPosition(box.origin);
    cover->setScaleX(tex.width > 0.f ? box.size.width / tex.width : 0.f);
    cover->setScaleY(tex.height > 0.f ? box.size.height / tex.height : 0.f);
    cover->setColor({0, 0, 0});
    cover->setOpacity(kDimmerOpacity);
    return cover;
}

eng::Node* QBLevelGui::makeDimmer() const {
    eng::Sprite* dimmer = makeCover({0.f, 0.f, m_visible.width, m_visible.height});
    // Without the art the window still opens, undimmed.
    return dimmer ? static_cast<eng::Node*>(dimmer) : eng::Node::create();
}

eng::Node* QBLevelGui::makeSpotlight(const QBTurret& turret) const {
    // The hole is the turret as drawn: its foot is its position, and it is scaled like the
    // battlefield.
    const float s = turret.scale();
    const float w = turret.getWidth() * s;
    const float h = turret.getHeight() * s;
    const eng::Vec2 at = turret.position();
    const eng::Rect hole{at.x - w / 2.f, at.y, w, h};
    eng::Node* spotlight = eng::Node::create();
    for (const eng::Rect& box : QBTurretWindowLayout::spotlightCovers(m_visible, hole)) {
        if (eng::Sprite* cover = makeCover(box)) {
            spotlight->addChild(cover);
        }
    }
    return spotlight;
}

void QBLevelGui::openWindow(QBWindow* window) {
    if (!window) {
        return;
    }
    const eng::RefPtr<QBWindow> keep(window);
    // An overlay the caller prepared for this window (the spotlight, an empty one for moves),
    // as opposed to the one of the window still open.
    eng::RefPtr<eng::Node> prepared = m_overlay;
    if (m_window && prepared.get() == m_window->overlay()) {
        prepared = nullptr;
    }
    if (m_window) {
        // Not the moment for a waiting window: this one takes the slot.
        m_opening = true;
        closeWindow(m_window, true);
        m_opening = false;
    }
    eng::Node* overlay = nullptr;
    switch (window->tag()) {
        case QBWindow::WindowTurretInfo:
            disableActiveElements(true, true);
            overlay = prepared ? prepared.get() : eng::Node::create();
            break;
        case QBWindow::WindowTurretMove:
            disableActiveElements(false, false);
            overlay = prepared ? prepared.get() : eng::Node::create();
            break;
        default:
            disableActiveElements(true, true);
            overlay = makeDimmer();
            break;
    }
    m_overlay = overlay;
    if (overlay->parent() != this) {
        if (overlay->parent()) {
            overlay->removeFromParent(false);
        }
        addChild(overlay);
    }
    if (QBLevel* level = ownLevel()) {
        level->pauseLevel();
    }
    window->setScale(m_guiScale);
    const eng::Vec2 at = window->relativePosition();
    window->setPosition(at.x * m_visible.width, at.y * m_visible.height);
    if (window->parent() != this) {
        addChild(window);
    }
    m_window = window;
    window->setOverlay(overlay);
}

void QBLevelGui::closeWindow(QBWindow* window, bool clearSelection) {
    // A window closed already (or never opened here) has nothing left to resume.
    if (!window || window != m_window.get()) {
        return;
    }
    const eng::RefPtr<QBWindow> keep(window);
    if (window->tag() == QBWindow::WindowTurretMove) {
        updateSlots(0);
    }
    if (clearSelection) {
        m_selectedTurret = nullptr;
    }
    if (window->parent() == this) {
        if (eng::Node* overlay = window->overlay(); overlay && overlay->parent() == this) {
            removeChild(overlay, true);
        }
        removeChild(window, true);
        window->setOverlay(nullptr);
    }
    m_overlay = nullptr;
    m_window = nullptr;
    if (QBLevel* level = ownLevel()) {
        level->resumeLevel();
    }
    m_state = StateFree;
    enableActiveElements();
    if (!m_opening) {
        openNextWaiting();
    }
}

void QBLevelGui::openInTurn(QBWindow* window) {
    if (!window) {
        return;
    }
    m_waiting.emplace_back(window);
    if (!m_window) {
        openNextWaiting();
    }
}

void QBLevelGui::openNextWaiting() {
    if (m_waiting.empty()) {
        return;
    }
    const eng::RefPtr<QBWindow> next = m_waiting.front();
    m_waiting.pop_front();
    openWindow(next);
}

QBLevelGui* QBLevelGui::hostOf(const QBWindow* window) {
    auto* gui = window ? dynamic_cast<QBLevelGui*>(window->host()) : nullptr;
    return gui && gui->currentWindow() == window ? gui : nullptr;
}

QBWindow* QBLevelGui::GetPauseWindow() {
    if (!m_pauseWindow || m_pauseWindow->IsNeedToRecreate()) {
        m_pauseWindow = QBLevelPauseWindow::create();
    }
    return m_pauseWindow.get();
}

void QBLevelGui::pauseOnReturn() {
    if (!m_window && m_waiting.empty()) {
        openWindow(GetPauseWindow());
    }
}

void QBLevelGui::pauseBtn_onPress(eng::Ref*, int) {
    openWindow(GetPauseWindow());
}

void QBLevelGui::showLevelFinalScreen(const QBLevelOutcome& outcome, const QBEarnedStocks& earned) {
    const QBLevel* level = ownLevel();
    openOutcomeWindow(QBLevelCompleteWindow::create(outcome, level ? level->pack() : -1,
                                                    level ? level->levelIndex() : -1, earned),
                      QBOutcomeWindowLayout::completePanel(!earned.empty()));
}

void QBLevelGui::showLevelLoseWindow(int secondsSurvived) {
    openOutcomeWindow(QBLevelLoseWindow::create(secondsSurvived),
                      QBOutcomeWindowLayout::kLosePanel);
}

void QBLevelGui::openOutcomeWindow(QBWindow* window, eng::Size panel) {
    openWindow(window);
    // Smaller screens get a smaller window rather than one running off the edges.
    if (window && window == m_window.get()) {
        window->setScale(QBOutcomeWindowLayout::fitScale(panel, m_visible, m_guiScale));
    }
}

// ------------------------------------------------------------------------------- turrets

void QBLevelGui::showTurretMenu(QBTurret* turret) {
    if (!turret || turret == m_selectedTurret.get()) {
        return;
    }
    QBTurretInfoWindow* window = QBTurretInfoWindow::create(turret);
    if (!window) {
        return;
    }
    const eng::RefPtr<QBTurretInfoWindow> keep(window);
    // Closing a window still open would forget the selection made here.
    if (m_window) {
        closeWindow(m_window, true);
    }
    m_selectedTurret = turret;
    m_overlay = makeSpotlight(*turret);
    openWindow(window);
}

void QBLevelGui::showShop() {
    openWindow(QBShopWindow::create());
    // After opening: closing the window it replaced sets the state back to free.
    if (m_window) {
        m_state = StateShopping;
    }
}

void QBLevelGui::showMoveTurret() {
    if (!m_selectedTurret) {
        return;
    }
    QBTurretMoveWindow* window = QBTurretMoveWindow::create();
    if (!window) {
        return;
    }
    const eng::RefPtr<QBTurretMoveWindow> keep(window);
    // The selection must outlive the window this one replaces.
    const eng::RefPtr<QBTurret> moving = m_selectedTurret;
    if (m_window) {
        closeWindow(m_window, false);
    }
    // Nothing is dimmed: the player picks the destination on the field.
    m_overlay = eng::Node::create();
    openWindow(window);
    m_selectedTurret = moving;
    m_state = StateMovingTurret;
    updateSlots(QBTurretSlot::MoveTarget);
}

void QBLevelGui::slotBuyConfirmed() {
    QBLevel* level = ownLevel();
    if (!level) {
        return;
    }
    QBPlayerInfo* player = QBPlayerInfo::instance();
    if (player->moneyTotal() < level->slotPrice()) {
        showInsufficientFunds();
        return;
    }
    level->setFreeSlots(level->freeSlots() + 1);
    player->removeMoney(level->slotPrice());
    updateSlots(0);
    showShop();
    updateFreeSlots(level->freeSlots());
}

void QBLevelGui::purchaseTurretSelected(int turretType) {
    QBLevel* level = ownLevel();
    if (!level || !m_pressedSlot || m_pressedSlot->state() != QBTurretSlot::Free) {
        return;
    }
    QBPlayerInfo* player = QBPlayerInfo::instance();
    const int price = QBTurretsDB::instance()->buildPrice(turretType);
    if (player->moneyTotal() < price || level->maxTurretLevelAvailable(turretType) < 1) {
        showInsufficientFunds();
        return;
    }
    level->addTurretToSlot(turretType, m_pressedSlot->tag(), 1);
    player->removeMoney(price);
}

void QBLevelGui::upgradeTurret() {
    const eng::RefPtr<QBTurret> turret = std::exchange(m_selectedTurret, nullptr);
    QBLevel* level = ownLevel();
    if (!turret || !level || !turret->isSelectable()) {
        return;
    }
    QBPlayerInfo* player = QBPlayerInfo::instance();
    QBTurretsDB* db = QBTurretsDB::instance();
    if (!db->canUpgrade(turret->type(), turret->level(),
                        level->maxTurretLevelAvailable(turret->type()), player->moneyTotal())) {
        showInsufficientFunds();
        return;
    }
    player->removeMoney(db->upgradePrice(turret->type(), turret->level()));
    level->upgradeTurret(turret);
}

// ------------------------------------------------------------------------------- super weapons

void QBLevelGui::superWeaponPressed(SuperWeapon& weapon) {
    QBPlayerInfo* player = QBPlayerInfo::instance();
    const int stock = player->stock(weapon.kind->stock);
    if (stock <= 0) {
        return;
    }
    player->setStock(weapon.kind->stock, stock - 1);
    updateCount(weapon);
    if (QBLevel* level = ownLevel()) {
        weapon.kind->use(*level);
    }
    ox::Ads::shared()->apptentiveEngage(weapon.kind->usedEvent);
    ox::Ads::shared()->logFlurry(weapon.kind->loggedEvent);
    startCooldown(weapon);
}

void QBLevelGui::healthBtn_onPress(eng::Ref*, int) {
    if (QBLevel* level = ownLevel()) {
        level->useHealth();
    }
    ox::Ads::shared()->apptentiveEngage("use_health_pressed");
    ox::Ads::shared()->logFlurry("Use Health");
}

void QBLevelGui::startCooldown(SuperWeapon& weapon) {
    QBIconButton* button = weapon.button.get();
    eng::Sprite* icon = weapon.icon.get();
    if (!button) {
        return;
    }
    button->setEnabled(false);
    button->setOpacity(kCoolingOpacity);
    if (!icon) {
        button->setEnabled(true);
        button->setOpacity(255);
        return;
    }
    const float width = kIconSize.width;
    const float height = kIconSize.height;
    // The visible part is the bottom `shown` pixels of the frame.
    const auto crop = [icon, width, height](float shown) {
        icon->setTextureRect({0.f, height - shown, width, shown});
    };
    crop(0.f);
    std::vector<eng::FiniteTimeAction*> steps;
    for (int i = 1; i <= kCooldownSteps; ++i) {
        steps.push_back(eng::DelayTime::create(kCooldownStep));
        steps.push_back(eng::CallFunc::create(
            [crop, height, i] { crop(height * static_cast<float>(i) / kCooldownSteps); }));
    }
    // Held by the action: the HUD outlives its own sprites' actions.
    steps.push_back(eng::CallFunc::create([this, button] {
        button->setOpacity(255);
        // A window open now keeps every HUD button off until it closes.
        button->setEnabled(!m_window);
    }));
    icon->stopActionByTag(kCooldownTag);
    eng::Action* cooldown = eng::Sequence::create(steps);
    cooldown->setTag(kCooldownTag);
    icon->runAction(cooldown);
}

// ------------------------------------------------------------------------------- the rest

void QBLevelGui::showInsufficientFunds() {
    if (m_moneyLabel) {
        m_moneyLabel->setColor(kWarningRed);
        m_moneyLabel->stopActionByTag(kFundsFlashTag);
        eng::Label* label = m_moneyLabel.get();
        eng::Action* flash =
            eng::Sequence::make(eng::DelayTime::create(kInsufficientFundsFlash),
                                eng::CallFunc::create([label] { label->setColor(kWhite); }));
        flash->setTag(kFundsFlashTag);
        m_moneyLabel->runAction(flash);
    }
    QBSoundManager::instance()->playEffect(QBSoundManager::SoundBadAction);
}

eng::Label* QBLevelGui::addTimer() {
    eng::Label* timer = whiteLabel("00:00", 0.f, eng::TextAlignment::Center);
    if (timer) {
        timer->setScale(2.f * m_guiScale);
        timer->setAnchorPoint({0.5f, 0.5f});
        timer->setPosition(m_visible.width / 2.f, m_visible.height * 3.f / 4.f);
        addChild(timer);
    }
    return timer;
}

void QBLevelGui::setButtonsEnabled(bool enabled) {
    for (QBButton* b :
         {static_cast<QBButton*>(m_nextWaveButton.get()),
          static_cast<QBButton*>(m_pauseButton.get()), static_cast<QBButton*>(m_speedButton.get()),
          static_cast<QBButton*>(m_healthButton.get())}) {
        if (b) {
            b->setEnabled(enabled);
        }
    }
    for (SuperWeapon* w : {&m_meteors, &m_mines}) {
        // A cooling weapon stays off until its cooldown ends.
        const bool cooling = w->icon && w->icon->getActionByTag(kCooldownTag);
        if (w->button) {
            w->button->setEnabled(enabled && !cooling);
        }
    }
}

void QBLevelGui::setAreasTouchEnabled(bool enabled) {
    for (const eng::RefPtr<QBTurretSlot>& slot : m_slots) {
        slot->area()->setTouchEnabled(enabled);
    }
}

void QBLevelGui::disableActiveElements(bool slots, bool turrets) {
    setButtonsEnabled(false);
    if (slots) {
        setAreasTouchEnabled(false);
    }
    QBLevel* level = ownLevel();
    if (turrets && level) {
        level->disableTurretsTouch();
    }
}

void QBLevelGui::enableActiveElements() {
    setButtonsEnabled(true);
    setAreasTouchEnabled(true);
    if (QBLevel* level = ownLevel()) {
        level->enableTurretsTouch();
    }
}
