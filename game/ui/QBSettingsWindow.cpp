/*
 * Builds the settings panel and keeps its buttons in step with QBAppSettings. The table of comfort
 * switches drives everything: its length sets the layout, and its order is shared by the layout's
 * positions and the button list. A press changes the setting first and the buttons are then
 * redrawn from the settings, so they hold no separate copy of the comfort values. Entering the
 * scene redraws them again, and leaving it flushes the store.
 */
#include "game/ui/QBSettingsWindow.h"

#include <cmath>

#include "engine/platform/KeyValueStore.h"
#include "engine/text/Label.h"
#include "game/ui/QBSoundSwitches.h"
#include "game/ui/QBUiArt.h"

namespace {

constexpr float kPanelWidth = 300;
// The drops are measured downwards from the panel's top edge; layout() subtracts them from half
// the panel's height, as its origin is the panel's centre.
constexpr float kTitleDrop = 12;      // from the panel's top to the title's centre
constexpr float kIconsDrop = 44;      // to the icon switches' centres
constexpr float kIconsApart = 80;     // between their centres
constexpr float kFirstRowDrop = 102;  // to the first row of comfort switches
// Between two rows' centres, and between the two columns': a 56-point touch area fits
// between neighbours at scale 1.
constexpr float kRowPitch = 58;
// With 130-wide buttons this leaves 10 between the columns and 15 from each outer edge to the side
// of the 300-wide panel.
constexpr float kColumnPitch = 140;
constexpr float kBottomMargin = 14;  // under the last row

}  // namespace

const std::vector<QBSettingsWindow::Switch>& QBSettingsWindow::switches() {
    // A new entry gets its button, place and redraw without other changes, though its position in
    // the list decides its place on the panel. Getter and setter share a name; the type of the
    // struct's field picks the overload.
    static const std::vector<Switch> all = {
        {"Calm motion", &QBAppSettings::calmMotion, &QBAppSettings::calmMotion},
        {"Colour aid", &QBAppSettings::colourAid, &QBAppSettings::colourAid},
        {"Large touch", &QBAppSettings::largeTouch, &QBAppSettings::largeTouch},
        {"Faster speeds", &QBAppSettings::fasterSpeeds, &QBAppSettings::fasterSpeeds},
    };
    return all;
}

QBSettingsWindow::Layout QBSettingsWindow::layout(size_t switches) {
    // Rounds up, so 4 switches take 2 rows and 5 take 3.
    const size_t rows = (switches + 1) / 2;
    // For 4 switches: 102 + 58 + 22 + 14 = 196. The top is then at 98, the rows are centred at -4
    // and -62, and the last row ends at -84, 14 above the bottom edge. The check for no rows keeps
    // the unsigned subtraction from wrapping round.
    const float height = kFirstRowDrop + kRowPitch * static_cast<float>(rows > 0 ? rows - 1 : 0) +
                         kTextSwitch.height / 2 + kBottomMargin;
    Layout at;
    at.panel = {kPanelWidth, height};
    const float top = height / 2;
    at.title = {0, top - kTitleDrop};
    at.sound = {-kIconsApart / 2, top - kIconsDrop};
    at.music = {kIconsApart / 2, top - kIconsDrop};
    for (size_t i = 0; i < switches; ++i) {
        const size_t row = i / 2;
        // True for the last switch of an odd count, such as index 4 of 5, which would otherwise
        // sit in the left column.
        const bool alone = i + 1 == switches && i % 2 == 0;
        const float x = alone ? 0.f : (i % 2 == 0 ? -kColumnPitch / 2 : kColumnPitch / 2);
        at.switches.push_back({x, top - kFirstRowDrop - kRowPitch * static_cast<float>(row)});
    }
    return at;
}

QBSettingsWindow* QBSettingsWindow::create(bool ownClose) {
    return eng::makeAutoreleased<QBSettingsWindow>(ownClose);
}

bool QBSettingsWindow::init(bool ownClose) {
    if (!QBWindow::init()) {
        return false;
    }
    setTag(WindowSettings);
    const Layout at = layout(switches().size());
    m_panelSize = at.panel;
    m_panel = addPanel(m_panelSize);
    setContentSize(m_panelSize);
    // A title that cannot be made is left out and the window still opens.
    if (eng::Label* title = eng::Label::create(kTitle, QBAppSettings::m_fontPath)) {
        title->setAnchorPoint({0.5f, 0.5f});
        title->setColor(QBTextButton::kPressedInk);
        title->setPosition(at.title);
        addChild(title);
    }
    addIconSwitches(at);
    addComfortSwitches(at);
    // Has to follow both add calls: the comfort buttons are created with the bare caption, and
    // this gives them their "on" or "off" line and sets the icons' pushed state.
    showSettings();
    if (ownClose) {
        m_close = addCloseButton(m_panel.get());
    }
    return true;
}

void QBSettingsWindow::addIconSwitches(const Layout& at) {
    const struct {
        eng::RefPtr<QBStateIconButton>* toggle;
        QBUiArt::Region on, off;
        const char* caption;
        eng::Vec2 at;
        void (*flip)();
    } toggles[] = {
        {&m_sound, QBUiArt::kSoundOn, QBUiArt::kSoundOff, kCaptionSound, at.sound,
         &QBSoundSwitches::flipSound},
        {&m_music, QBUiArt::kMusicOn, QBUiArt::kMusicOff, kCaptionMusic, at.music,
         &QBSoundSwitches::flipMusic},
    };
    for (const auto& t : toggles) {
        // Copied to a local so that the handler captures the function pointer itself; the table it
        // comes from is gone once this method returns.
        void (*flip)() = t.flip;
        *t.toggle = QBStateIconButton::create(QBUiArt::sprite(t.on), QBUiArt::sprite(t.off),
                                              kIconSwitch.width, kIconSwitch.height,
                                              [flip](eng::Ref*, int) { flip(); });
        if (QBStateIconButton* b = t.toggle->get()) {
            b->setCaption(t.caption);
            b->setAnchorPoint({0.5f, 0.5f});
            b->setPosition(t.at);
            addChild(b);
        }
    }
}

void QBSettingsWindow::addComfortSwitches(const Layout& at) {
    const std::vector<Switch>& all = switches();
    for (size_t i = 0; i < all.size(); ++i) {
        const Switch which = all[i];
        // The handler captures the window as a plain pointer. A counted reference here would form
        // a cycle, since the window holds the button and the button its handler.
        QBTextButton* button =
            QBTextButton::createInked(which.caption, kTextSwitch, [this, which](eng::Ref*, int) {
                QBAppSettings* settings = QBAppSettings::instance();
                (settings->*which.set)(!(settings->*which.get)());
                showSettings();
                // The bigger touch areas show at once, on this window too.
                fitTouchTargets();
            });
        // Stored even when null, so that index i here still means entry i of switches(), which
        // showSettings() relies on.
        m_switches.emplace_back(button);
        if (button) {
            button->setAnchorPoint({0.5f, 0.5f});
            button->setPosition(at.switches[i]);
            addChild(button);
        }
    }
}

void QBSettingsWindow::onEnter() {
    QBWindow::onEnter();
    // The settings may have changed since the buttons were last drawn, for instance through
    // another screen's sound switch.
    showSettings();
}

void QBSettingsWindow::onExit() {
    // Each switch is written as it changes but, like sound and music, not flushed: closing the
    // window flushes them, so a game killed right after keeps what was chosen.
    eng::KeyValueStore::instance().flush();
    QBWindow::onExit();
}

std::string QBSettingsWindow::shownText(const Switch& which, bool on) {
    return std::string(which.caption) + "\n" + (on ? kOn : kOff);
}

void QBSettingsWindow::showSettings() {
    QBSoundSwitches::show(m_sound.get(), m_music.get());
    const QBAppSettings* settings = QBAppSettings::instance();
    const std::vector<Switch>& all = switches();
    for (size_t i = 0; i < all.size() && i < m_switches.size(); ++i) {
        if (m_switches[i] && m_switches[i]->label()) {
            // Replaces the label's string and leaves the button's caption alone, so switchButton()
            // finds it by the same name in either state.
            m_switches[i]->label()->setString(shownText(all[i], (settings->*all[i].get)()));
        }
    }
}

QBTextButton* QBSettingsWindow::switchButton(const std::string& caption) const {
    for (const eng::RefPtr<QBTextButton>& button : m_switches) {
        if (button && button->caption() == caption) {
            return button.get();
        }
    }
    return nullptr;
}
