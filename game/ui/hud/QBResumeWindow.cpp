/*
 * Builds a notice whose panel is sized from its contents, and runs one of two callbacks when a
 * button is pressed. The two static functions turn level numbers and play time into the text that
 * create expects. init makes the buttons and labels first, measures them, then places them from
 * the top down. Both buttons report to btnCallback, which tells them apart by tag.
 */
#include "game/ui/hud/QBResumeWindow.h"

#include <algorithm>
#include <cstdio>

#include "engine/text/Label.h"
#include "game/shell/QBAppSettings.h"

namespace {

constexpr float kMargin = 15;
constexpr float kGap = 15;
constexpr float kLineGap = 6;
constexpr float kNameScale = 2;

}  // namespace

// Pack and index count from 0 and are shown from 1: pack 0, index 3 gives "Level 4, zone 1".
// Survival ignores both.
std::string QBResumeWindow::levelName(bool survival, int pack, int index) {
    if (survival) {
        return "Survival";
    }
    return "Level " + std::to_string(index + 1) + ", zone " + std::to_string(pack + 1);
}

std::string QBResumeWindow::progress(int wave, double seconds) {
    // Fractions are dropped and anything not above zero counts as 0, so 64.9 seconds shows as
    // 01:04. Minutes do not roll over into hours: 3725 seconds shows as 62:05.
    const long whole = seconds > 0 ? static_cast<long>(seconds) : 0;
    char clock[32];
    std::snprintf(clock, sizeof clock, "%02ld:%02ld", whole / 60, whole % 60);
    return "wave " + std::to_string(wave) + ", " + clock;
}

QBResumeWindow* QBResumeWindow::create(const std::string& name, const std::string& progress,
                                       std::function<void()> onResume,
                                       std::function<void()> onDiscard) {
    return eng::makeAutoreleased<QBResumeWindow>(name, progress, std::move(onResume),
                                                 std::move(onDiscard));
}

bool QBResumeWindow::init(const std::string& name, const std::string& progress,
                          std::function<void()> onResume, std::function<void()> onDiscard) {
    if (!QBWindow::init()) {
        return false;
    }
    setTag(WindowUntagged);
    m_onResume = std::move(onResume);
    m_onDiscard = std::move(onDiscard);
    m_resume = addButton(kCaptionResume, TagResume);
    m_discard = addButton(kCaptionDiscard, TagDiscard);
    eng::Label* title = eng::Label::create(name, QBAppSettings::m_fontPath);
    eng::Label* detail = eng::Label::create(progress, QBAppSettings::m_fontPath);
    // Checked before any layout, because the panel's size is computed from all four parts; if one
    // is missing, init fails.
    if (!m_resume || !m_discard || !title || !detail) {
        return false;
    }
    title->setScale(kNameScale);
    const eng::Size r = m_resume->contentSize();
    const eng::Size d = m_discard->contentSize();
    const float row = r.width + kGap + d.width;
    const float titleHeight = title->contentSize().height * kNameScale;
    const float detailHeight = detail->contentSize().height;
    // The widest of the button row, the scaled title and the detail line decides the width.
    // contentSize is unscaled, so the title's is multiplied by kNameScale: a row of 150, a title
    // of 100 and a detail of 120 give 200 + 30 = 230.
    const float width =
        std::max({row, title->contentSize().width * kNameScale, detail->contentSize().width}) +
        2 * kMargin;
    const float height = kMargin + titleHeight + kLineGap + detailHeight + kGap +
                         std::max(r.height, d.height) + kMargin;
    m_panelSize = {width, height};
    addPanel(m_panelSize);
    setContentSize(m_panelSize);

    // Top to bottom from the panel's top edge; the window's origin is the panel's centre.
    float y = height / 2 - kMargin;
    // Both labels and both buttons are anchored by their top edge, so y is the top of the next
    // part and drops by that part's height and gap.
    title->setAnchorPoint({0.5f, 1.f});
    title->setPosition(0, y);
    addChild(title);
    y -= titleHeight + kLineGap;
    detail->setAnchorPoint({0.5f, 1.f});
    detail->setPosition(0, y);
    addChild(detail);
    y -= detailHeight + kGap;
    m_resume->setAnchorPoint({0.f, 1.f});
    // The pair is centred as one block: buttons 120 and 60 wide make a row of 195, so the first
    // starts at -97.5 and the second at 37.5, ending at 97.5.
    m_resume->setPosition(-row / 2, y);
    m_discard->setAnchorPoint({0.f, 1.f});
    m_discard->setPosition(-row / 2 + r.width + kGap, y);
    addChild(m_resume);
    addChild(m_discard);
    return true;
}

QBTextButton* QBResumeWindow::addButton(const char* caption, ButtonTag tag) {
    QBTextButton* button = QBTextButton::createInked(
        caption, {}, [this](eng::Ref* sender, int event) { btnCallback(sender, event); });
    if (button) {
        button->setTag(tag);
    }
    return button;
}

void QBResumeWindow::btnCallback(eng::Ref* sender, int) {
    const auto* button = dynamic_cast<const eng::Node*>(sender);
    if (!button) {
        return;
    }
    // Each button acts once: the menu closes the window or leaves for the level.
    const std::function<void()> action = button->tag() == TagResume ? m_onResume : m_onDiscard;
    // The chosen callback was copied to a local beforehand, since running it may destroy this
    // window and its members. For the same reason the buttons are disabled before the call, and no
    // member is touched after it.
    m_resume->setEnabled(false);
    m_discard->setEnabled(false);
    if (action) {
        action();
    }
}
