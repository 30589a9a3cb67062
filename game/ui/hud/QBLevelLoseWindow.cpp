/*
 * Offers a short chance to repair a destroyed base and otherwise leads to the ways out of the
 * level. init() builds either the offer with its countdown or, when there is nothing to offer, the
 * exit row at once. m_state decides which events still count: the tick, both repair buttons and
 * the video's reward each check it before acting. showButtons() turns the offer into the exits and
 * is never undone, while restoreBase() is the other ending, which closes the window and then
 * refills the base.
 */
#include "game/ui/hud/QBLevelLoseWindow.h"

#include <algorithm>
#include <vector>

#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/Repeat.h"
#include "engine/actions/Sequence.h"
#include "game/battle/QBLevel.h"
#include "game/progress/QBPlayerInfo.h"
#include "game/services/QBPlatformServices.h"
#include "game/services/ox/Ads.h"
#include "game/ui/QBUiArt.h"
#include "game/ui/hud/QBLevelGui.h"
#include "game/ui/hud/QBOutcomeWindowKit.h"
#include "game/ui/hud/QBOutcomeWindowLayout.h"
#include "game/ui/hud/QBTurretWindowLayout.h"

namespace {

using Kit = QBOutcomeWindowKit;
using Layout = QBOutcomeWindowLayout;

constexpr eng::Color3B kTitleRed{255, 0, 0};
constexpr const char* kTitle = "Your base was\n  destroyed";
constexpr const char* kRestore = "Restore your base";
// The countdown's digits are appended to this, so 5 reads "00:05". It suits one digit only: 10
// would read "00:010".
constexpr const char* kTimerPrefix = "00:0";
constexpr const char* kDefeatPicture = "gui/defeat_img.png";
constexpr const char* kBestiaryPicture = "gui/learn.png";
constexpr const char* kVideoBadge = "gui/watchvideo.png";
constexpr QBUiArt::Region kHealthNormal = QBUiArt::kHealthIcon;
constexpr QBUiArt::Region kHealthHighlighted{QBUiArt::kIcons, {236, 200, 21, 20}};
constexpr eng::Size kBestiaryButton{71, 50};
constexpr float kFreeHealthHeight = 40;
constexpr float kRowGap = 10;  // between the health button and the video's
// Set on the button's right edge at half its height, the badge has a quarter of its width over the
// button and the rest beyond it, with its bottom at the button's middle.
constexpr eng::Vec2 kBadgeAnchor{0.25f, 0.f};
constexpr float kCountdownStep = 1;  // real seconds
constexpr const char* kFreeHealthParam = "Free Health Available";
constexpr const char* kFreeHealthPressed = "Free Health Pressed";

// "(2 left)".
std::string stockText(int healths) {
    std::string text = "(";
    text += std::to_string(healths);
    text += " left)";
    return text;
}

}  // namespace

QBLevelLoseWindow* QBLevelLoseWindow::create(int secondsSurvived) {
    return eng::makeAutoreleased<QBLevelLoseWindow>(secondsSurvived);
}

// The observer is registered by raw pointer, so it has to be taken back before the window is gone.
// This also runs for a window that never registered or that restoreBase() has already
// unregistered.
QBLevelLoseWindow::~QBLevelLoseWindow() {
    QBPlatformServices::removeVideoRewardObserver(this);
}

bool QBLevelLoseWindow::init(int secondsSurvived) {
    if (!QBWindow::init()) {
        return false;
    }
    setTag(WindowLevelLose);
    m_secondsSurvived = secondsSurvived;
    m_countdown = kCountdownSeconds;
    addPanel(Layout::kLosePanel);
    // Kept in a member because the restore row and, later, the exit row and the defeat picture are
    // placed against the same panel.
    m_panel = QBTurretWindowLayout::panel(Layout::kLosePanel);

    const eng::Vec2 middle{0.5f, 0.5f};
    m_title =
        Kit::label(kTitle, kTitleRed, Layout::kTitleScale, middle, eng::TextAlignment::Center);
    const float titleHeight = m_title ? m_title->contentSize().height : 0.f;
    const Layout::Lose at = Layout::lose(m_panel, titleHeight, Kit::lineHeight());
    if (m_title) {
        m_title->setPosition(at.title);
        addChild(m_title);
    }
    m_restoreLabel = Kit::label(kRestore, QBLevelGui::kWhite, Layout::kLoseTextScale, middle);
    if (m_restoreLabel) {
        m_restoreLabel->setPosition(at.restore);
        addChild(m_restoreLabel);
    }
    m_timer = Kit::label(kTimerPrefix + std::to_string(m_countdown), QBLevelGui::kWhite,
                         Layout::kLoseTextScale, middle);
    if (m_timer) {
        m_timer->setPosition(at.timer);
        addChild(m_timer);
    }
    ox::Ads* ads = ox::Ads::shared();
    // Asked once: the same answer goes to the statistics, decides whether there is an offer at all
    // and whether the video button is built. With no repairs but a video ready, the offer still
    // shows, and the health button beside it reads "(0 left)".
    const bool video = ads->isRewardedVideoAvailable(QBPlatformServices::kFreeHealthVideo);
    ads->putFlurryParam(kFreeHealthParam, video ? "Yes" : "No");
    if (!video && QBPlayerInfo::instance()->healths() == 0) {
        // showButtons() does not touch the state, so its callers set it first. Returning here also
        // skips the observer, so this window receives no reward.
        m_state = State::Ended;
        showButtons();
        return true;
    }
    addRestoreRow(at.restoreRowTop, video);
    QBPlatformServices::addVideoRewardObserver(this);
    startCountdown();
    return true;
}

// Builds the health button, the stock count and, with a video, its button as children of one node,
// so that showButtons() can take them all away together. If the node or the health button cannot
// be made, no row is added, yet init() still starts the countdown that leads to the exits.
void QBLevelLoseWindow::addRestoreRow(float top, bool video) {
    m_restoreRow = eng::Node::create();
    m_healthButton = QBIconButton::create(
        QBUiArt::sprite(kHealthNormal), QBUiArt::sprite(kHealthHighlighted), 0, 0,
        [this](eng::Ref* sender, int event) { healthBtn_onPress(sender, event); });
    if (!m_restoreRow || !m_healthButton) {
        return;
    }
    m_healthButton->setCaption(kCaptionRestore);
    const eng::Size health = m_healthButton->contentSize();
    if (video) {
        m_freeHealthButton =
            Kit::textButton(kCaptionFreeHealth, {0, kFreeHealthHeight}, TagFreeHealth,
                            [this](eng::Ref* sender, int event) { btnCallback(sender, event); });
    }
    const eng::Size free = m_freeHealthButton ? m_freeHealthButton->contentSize() : eng::Size{};
    const float height = std::max(health.height, free.height);
    // With a health button 50 wide and a video button 90 wide, the row is 50 + 10 + 90 = 150.
    // Without a video there is no gap either, and it is 50.
    const float width = health.width + (m_freeHealthButton ? kRowGap + free.width : 0.f);
    m_restoreRow->setContentSize({width, height});
    // Anchored at the middle of its top edge, the row hangs down from `top` and stays centred on
    // the panel whether it holds one button or two.
    m_restoreRow->setAnchorPoint({0.5f, 1.f});
    m_restoreRow->setPosition(m_panel.midX(), top);
    addChild(m_restoreRow);

    m_healthButton->setAnchorPoint({0.f, 0.5f});
    // Both buttons sit by their left middle at half the row's height, which centres the shorter
    // one against the taller.
    m_healthButton->setPosition(0, height / 2.f);
    m_restoreRow->addChild(m_healthButton);
    m_healthCount = Kit::label(stockText(QBPlayerInfo::instance()->healths()), QBLevelGui::kWhite,
                               1, {0.f, 1.f});
    if (m_healthCount) {
        // Under the whole row: it is wider than the health button.
        m_healthCount->setPosition(0, 0);
        m_restoreRow->addChild(m_healthCount);
    }
    if (m_freeHealthButton) {
        m_freeHealthButton->setAnchorPoint({0.f, 0.5f});
        m_freeHealthButton->setPosition(health.width + kRowGap, height / 2.f);
        m_restoreRow->addChild(m_freeHealthButton);
        if (eng::Sprite* badge = QBUiArt::sprite(kVideoBadge)) {
            badge->setAnchorPoint(kBadgeAnchor);
            badge->setPosition(free.width, free.height / 2.f);
            m_freeHealthButton->addChild(badge);
        }
    }
}

// The delay comes before the call, so the first number stays a full second: 5 is shown at once, 4
// to 1 follow, and the fifth call reaches 0 and ends the offer after five seconds.
void QBLevelLoseWindow::startCountdown() {
    // An action of the window itself: the level's pause stops the battle, not this.
    runAction(
        eng::Repeat::create(eng::Sequence::make(eng::DelayTime::create(kCountdownStep),
                                                eng::CallFunc::create([this] { updateTimer(); })),
                            kCountdownSeconds));
}

// Zero is never drawn: the tick that reaches it replaces the timer with the exits.
void QBLevelLoseWindow::updateTimer() {
    if (m_state != State::Counting) {
        return;
    }
    --m_countdown;
    if (m_countdown > 0) {
        if (m_timer) {
            m_timer->setString(kTimerPrefix + std::to_string(m_countdown));
        }
        return;
    }
    m_state = State::Ended;
    showButtons();
}

// m_exitRow doubles as the mark that the exits are already built, so a second call changes
// nothing.
void QBLevelLoseWindow::showButtons() {
    if (m_exitRow) {
        return;
    }
    stopAllActions();
    // The casts give the list one element type. Removing the row takes the health button, the
    // count and the video button off the screen with it.
    for (eng::Node* gone : {static_cast<eng::Node*>(m_timer.get()),
                            static_cast<eng::Node*>(m_restoreLabel.get()), m_restoreRow.get()}) {
        if (gone) {
            gone->removeFromParent(true);
        }
    }
    // These references would keep the removed nodes alive. Clearing them also makes timer(),
    // healthButton() and freeHealthButton() return null once the exits show.
    m_timer = nullptr;
    m_restoreLabel = nullptr;
    m_restoreRow = nullptr;
    m_healthButton = nullptr;
    m_healthCount = nullptr;
    m_freeHealthButton = nullptr;

    // In the campaign the seconds are 0 and the title keeps its text about the base. A survival
    // run of 75 seconds shows 75 * kScorePerSecond.
    if (m_secondsSurvived != 0 && m_title) {
        m_title->setString(kScorePrefix + std::to_string(m_secondsSurvived * kScorePerSecond));
    }
    if (eng::Sprite* defeat = QBUiArt::sprite(kDefeatPicture)) {
        defeat->setAnchorPoint(Layout::kDefeatAnchor);
        defeat->setPosition(Layout::lose(m_panel, 0, 0).defeat);
        addChild(defeat);
    }
    m_exitRow = eng::Node::create();
    addChild(m_exitRow);
    const auto press = [this](eng::Ref* sender, int event) { btnCallback(sender, event); };
    std::vector<QBButton*> buttons = {
        Kit::textButton(Kit::kCaptionRestart, Layout::kExitButton, TagRestart, press),
        Kit::textButton(Kit::kCaptionLevels, Layout::kExitButton, TagLevels, press),
        Kit::textButton(Kit::kCaptionMainMenu, Layout::kExitButton, TagMainMenu, press),
    };
    if (QBIconButton* bestiary =
            QBIconButton::create(QBUiArt::sprite(kBestiaryPicture), nullptr, kBestiaryButton.width,
                                 kBestiaryButton.height, press)) {
        bestiary->setTag(TagBestiary);
        bestiary->setCaption(kCaptionBestiary);
        buttons.push_back(bestiary);
    }
    // Buttons that could not be made go before measuring, so that buttons, sizes and boxes share
    // one index and the row leaves no gap for them.
    std::erase(buttons, nullptr);
    std::vector<eng::Size> sizes;
    for (const QBButton* b : buttons) {
        sizes.push_back(b->contentSize());
    }
    const std::vector<eng::Rect> boxes = Layout::bottomRow(m_panel, sizes);
    for (size_t i = 0; i < buttons.size(); ++i) {
        buttons[i]->setAnchorPoint({0.f, 0.f});
        buttons[i]->setPosition(boxes[i].origin);
        m_exitRow->addChild(buttons[i]);
    }
    fitTouchTargets();
}

// Looks only in the exit row, so the health and video buttons of the offer are not found here.
QBButton* QBLevelLoseWindow::button(int tag) const {
    return m_exitRow ? dynamic_cast<QBButton*>(m_exitRow->getChildByTag(tag)) : nullptr;
}

// Serves the exits and the video button alike. The table turns an exit's tag into the way out, and
// TagFreeHealth, which is not in it, falls through to the check below.
void QBLevelLoseWindow::btnCallback(eng::Ref* sender, int) {
    const auto* pressed = dynamic_cast<QBButton*>(sender);
    if (!pressed) {
        return;
    }
    static constexpr Kit::ExitButton kExits[] = {{TagRestart, Kit::ExitRestart},
                                                 {TagLevels, Kit::ExitLevelSelect},
                                                 {TagMainMenu, Kit::ExitMainMenu},
                                                 {TagBestiary, Kit::ExitBestiary}};
    if (const auto exit = Kit::exitOf(kExits, pressed->tag())) {
        Kit::leave(*exit, QBLevelGui::levelOf(this));
        return;
    }
    if (pressed->tag() == TagFreeHealth) {
        freeHealthPressed();
    }
}

// The stock is read at the press, not when the window opened, so a press with "(0 left)" does
// nothing and the countdown goes on.
void QBLevelLoseWindow::healthBtn_onPress(eng::Ref*, int) {
    if (m_state != State::Counting || QBPlayerInfo::instance()->healths() == 0) {
        return;
    }
    restoreBase(true);
}

void QBLevelLoseWindow::freeHealthPressed() {
    if (m_state != State::Counting) {
        return;
    }
    ox::Ads* ads = ox::Ads::shared();
    ads->logFlurry(kFreeHealthPressed);
    // The state changes and the countdown stops before the video starts. Otherwise the countdown
    // could run out during the video, set Ended, and the reward would then be refused.
    m_state = State::WatchingVideo;
    showButtons();
    ads->showRewardedVideo(QBPlatformServices::kFreeHealthVideo);
}

// Besides WatchingVideo, a reward is taken while still Counting. Ended and Restored refuse it, so
// a second reward cannot refill the base again. The amount is not used: one reward is one refill.
void QBLevelLoseWindow::videoRewardReceived(int id, int) {
    if (id != QBPlatformServices::kFreeHealthVideo ||
        (m_state != State::Counting && m_state != State::WatchingVideo)) {
        return;
    }
    restoreBase(false);
}

void QBLevelLoseWindow::restoreBase(bool fromStock) {
    // Closing lets go of the window; this still runs in it.
    const eng::RefPtr<QBLevelLoseWindow> self(this);
    // Looked up before closing, because levelOf() finds the level only through the interface the
    // window is open in.
    QBLevel* level = QBLevelGui::levelOf(this);
    // Set before anything else changes, so that a further press or reward arriving during the
    // close is ignored.
    m_state = State::Restored;
    stopAllActions();
    QBPlatformServices::removeVideoRewardObserver(this);
    if (QBLevelGui* gui = QBLevelGui::hostOf(this)) {
        gui->closeWindow(this, true);
    }
    // With no level, the window has closed but no repair is used.
    if (!level) {
        return;
    }
    if (fromStock) {
        level->useHealth();
    } else {
        level->useFreeHealth();
    }
}
