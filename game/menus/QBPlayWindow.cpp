#include "game/menus/QBPlayWindow.h"

#include "engine/text/Label.h"
#include "game/battle/QBLevel.h"
#include "game/menus/QBLevelSelectLayout.h"
#include "game/menus/QBLevelSelectMenu.h"
#include "game/menus/QBMenuNotice.h"
#include "game/progress/QBPlayerInfo.h"
#include "game/shell/QBAppSettings.h"
#include "game/shell/QBScene.h"
#include "game/ui/QBUiArt.h"

namespace {

constexpr float kButtonsGap = 15;
// The panel is this much wider than the two buttons, and its height is this plus three
// button heights.
constexpr float kPanelWidthExtra = 60;
constexpr float kPanelHeightExtra = 15;

constexpr const char* kBadgeImage = "gui/new.png";
constexpr float kTryNowScale = 1;       // whole, as for all pixel art (the design's 1.5 is not)
constexpr float kTryNowRotation = -15;  // degrees clockwise: rising to the right
constexpr eng::Color3B kTryNowShadow{255, 0, 0};
constexpr eng::Color3B kTryNowInk{255, 255, 0};
constexpr eng::Vec2 kTryNowShift{1, 1};  // of the ink over its shadow
constexpr eng::Color3B kChallengeInk{225, 0, 0};
constexpr float kChallengeMargin = 8;  // taken off the button's width for the wrapped line
constexpr float kChallengeDrop = 4;    // below the button's bottom edge

}  // namespace

QBPlayWindow::Layout QBPlayWindow::layout(eng::Size campaign, eng::Size survival) {
    const float row = campaign.width + kButtonsGap + survival.width;
    const float left = -row / 2.f;
    return {{left, 0.f},
            {left + campaign.width + kButtonsGap, 0.f},
            {campaign.width + kPanelWidthExtra + survival.width,
             kPanelHeightExtra + 3.f * campaign.height}};
}

QBPlayWindow* QBPlayWindow::create() {
    return eng::makeAutoreleased<QBPlayWindow>();
}

bool QBPlayWindow::init() {
    if (!QBWindow::init()) {
        return false;
    }
    setTag(WindowUntagged);
    m_campaign = addButton(kCaptionCampaign, TagCampaign);
    m_survival = addButton(kCaptionSurvival, TagSurvival);
    if (!m_campaign || !m_survival) {
        return false;
    }
    const Layout at = layout(m_campaign->contentSize(), m_survival->contentSize());
    m_panelSize = at.panel;
    // The panel first, so that it is drawn under the buttons.
    m_panel = addPanel(m_panelSize);
    setContentSize(m_panelSize);
    m_campaign->setPosition(at.campaign);
    m_survival->setPosition(at.survival);
    addChild(m_campaign);
    addChild(m_survival);
    decorateSurvival();
    return true;
}

QBTextButton* QBPlayWindow::addButton(const char* caption, ButtonTag tag) {
    QBTextButton* button = QBTextButton::createInked(
        caption, {}, [this](eng::Ref* sender, int event) { btnCallback(sender, event); },
        kCaptionScale);
    if (button) {
        button->setTag(tag);
        button->setAnchorPoint({0.f, 0.5f});
    }
    return button;
}

void QBPlayWindow::decorateSurvival() {
    const eng::Size size = m_survival->contentSize();
    m_padlock = QBUiArt::sprite(QBUiArt::kPadlock);
    if (m_padlock) {
        // On the button, in the margin right of the caption.
        m_padlock->setAnchorPoint({0.5f, 0.5f});
        m_padlock->setPosition(size.width - QBButton::kHorizontalMargin * kCaptionScale / 2.f,
                               size.height / 2.f);
        m_padlock->setVisible(!QBPlayerInfo::instance()->isSurvivalUnlocked());
        m_survival->addChild(m_padlock);
    }
    if (eng::Sprite* badge = QBUiArt::sprite(kBadgeImage)) {
        badge->setAnchorPoint({0.5f, 0.5f});
        badge->setPosition(size.width, size.height);
        m_survival->addChild(badge);
    }
    const eng::Vec2 tryNowAt{size.width / 4.f, size.height};
    for (const auto& [colour, shift] :
         {std::pair{kTryNowShadow, eng::Vec2{0, 0}}, {kTryNowInk, kTryNowShift}}) {
        if (eng::Label* label = eng::Label::create(kTryNow, QBAppSettings::m_fontPath)) {
            label->setAnchorPoint({0.5f, 0.5f});
            label->setColor(colour);
            label->setScale(kTryNowScale);
            label->setRotation(kTryNowRotation);
            label->setPosition(tryNowAt.x + shift.x, tryNowAt.y + shift.y);
            m_survival->addChild(label);
        }
    }
    if (eng::Label* challenge =
            eng::Label::create(kChallenge, QBAppSettings::m_fontPath, size.width - kChallengeMargin,
                               eng::TextAlignment::Center)) {
        challenge->setAnchorPoint({0.5f, 1.f});
        challenge->setColor(kChallengeInk);
        challenge->setPosition(size.width / 2.f, -kChallengeDrop);
        m_survival->addChild(challenge);
    }
}

void QBPlayWindow::btnCallback(eng::Ref* sender, int) {
    const auto* button = dynamic_cast<const eng::Node*>(sender);
    if (!button) {
        return;
    }
    // Each refuses while a scene change is pending: a double tap builds one scene.
    switch (button->tag()) {
        case TagCampaign:
            QBScene::changeScene(&QBLevelSelectMenu::scene);
            break;
        case TagSurvival:
            if (QBPlayerInfo::instance()->isSurvivalUnlocked()) {
                QBScene::changeScene(&QBLevel::freeModeScene);
            } else {
                // Over the window, on the menu that holds it.
                QBMenuNotice::show(parent(), QBLevelSelectLayout::survivalNotice(),
                                   QBAppSettings::visibleSize(), QBAppSettings::guiScale());
            }
            break;
        default:
            break;
    }
}
