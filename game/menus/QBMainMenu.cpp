/*
 * Puts together the title screen: animated art, the menu buttons, and an offer to resume a saved
 * level if there is one. Button positions come from layout(), worked out from the screen size and
 * GUI scale. The play, settings and resume windows share the one slot m_playWindow; opening one
 * disables the menu's buttons, and closing it enables them again. The bestiary is reached through
 * changeScene(), while resuming a level is handed to QBResumeOffer.
 */
#include "game/menus/QBMainMenu.h"

#include <algorithm>

#include "engine/actions/Blink.h"
#include "engine/actions/CallFuncN.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/EaseSineInOut.h"
#include "engine/actions/FadeTo.h"
#include "engine/actions/MoveBy.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Spawn.h"
#include "engine/base/Log.h"
#include "game/menus/QBBestiaryMenu.h"
#include "game/menus/QBLevelSelectLayout.h"
#include "game/menus/QBMenuKit.h"
#include "game/menus/QBPlayWindow.h"
#include "game/menus/QBResumeOffer.h"
#include "game/services/QBPlatformServices.h"
#include "game/services/ox/Ads.h"
#include "game/shell/QBAppSettings.h"
#include "game/shell/QBRandomSeed.h"
#include "game/ui/QBSettingsWindow.h"
#include "game/ui/QBSoundSwitches.h"
#include "game/ui/hud/QBResumeWindow.h"

namespace {

// The title art is drawn for a screen this high.
constexpr float kArtHeight = 640;

constexpr const char* kBackground = "title/bg.jpg";
constexpr const char* kStar = "title/star.png";
constexpr const char* kMothership = "title/mothership.png";
constexpr const char* kShips = "title/ships.png";
constexpr const char* kTurrets = "title/turrets.png";
constexpr const char* kTitle = "title/title.png";

// The three stars: where (fractions of the screen) and their blinking, one cycle each:
// a pause before, the blinks, a pause after.
struct StarBlink {
    eng::Vec2 at;
    float before, blinkSeconds;
    unsigned blinks;
    float after;
};
// A pause of zero is left out of the cycle. The cycles last 5.09, 3.39 and 3.43 seconds, so the
// stars do not keep blinking in step.
constexpr StarBlink kStars[] = {
    {{0.25f, 0.5f}, 0, 0.5f, 2, 4.59f},
    {{0.75f, 0.5f}, 2.89f, 0.5f, 1, 0},
    {{0.375f, 0.625f}, 0, 0.25f, 2, 3.18f},
};

constexpr float kMothershipFadeIn = 2;
constexpr float kBobSeconds = 1.5f;
constexpr float kBobHeight = 3;   // times the GUI scale
constexpr float kTitleDrop = 35;  // below the centre, times the GUI scale, before it rises
// The title waits 1.5 seconds and rises for 0.5, so it settles at 2 seconds, just as the
// mothership's fade-in ends. It starts 35 below the centre and rises 15, which leaves it 20 below,
// times the GUI scale.
constexpr float kTitleDelay = 1.5f;
constexpr float kTitleRiseSeconds = 0.5f;
constexpr float kTitleRise = 15;  // times the GUI scale

constexpr float kPlayCaptionScale = 3;
constexpr const char* kShownMoreGames = "MORE\nGAMES";
constexpr eng::Size kSmallButton{100, 40};
constexpr eng::Size kSwitch{40, 40};
constexpr eng::Vec2 kSwitchAnchor{0.5f, 0.25f};
constexpr float kSwitchSpread = 30;  // either side of the bestiary button, times the GUI scale

}  // namespace

// The braces fill Layout's fields by position, so their order has to follow the struct. On an 800
// by 480 screen with g = 1, the two switches stand at (670, 180) and (730, 180), 30 to either side
// of the bestiary button's column at x = 700.
QBMainMenu::Layout QBMainMenu::layout(eng::Size v, float g) {
    const float w = v.width;
    const float h = v.height;
    return {QBMenuKit::buttonScale(v, g),
            {w / 2, h / 4},
            {w / 8, h / 8},
            {7 * w / 8 - kSwitchSpread * g, 3 * h / 8},
            {7 * w / 8 + kSwitchSpread * g, 3 * h / 8},
            {7 * w / 8, h / 4},
            {w / 8, h / 4}};
}

QBMainMenu* QBMainMenu::create() {
    return eng::makeAutoreleased<QBMainMenu>();
}

eng::Scene* QBMainMenu::scene() {
    // The first scene: settings and the player record are ready before the type is registered.
    QBAppSettings::instance()->init();
    enterSceneType(QBAppSettings::SceneMenu);
    return sceneWith(create());
}

bool QBMainMenu::init() {
    if (!QBScene::init()) {
        return false;
    }
    QBMenuWindowSlot::reportToDump();
    addTitle();
    addButtons();
    // Comes after addButtons() because it may open a window, and disabling the menu reaches just
    // the buttons that exist by then.
    offerResume();
    QBRandomSeed::seedGenerator();
    ox::Ads::shared()->apptentiveEngage(kShownEngagement);
    ox::Ads::shared()->logFlurry(kShownEvent);
    return true;
}

// Returns nullptr if the picture cannot be made, so a caller that uses the result has to check it.
// The position is in screen points; the scale is the screen's height over 640, made whole, so a
// screen 1280 high doubles the art.
eng::Sprite* QBMainMenu::addPicture(const char* file, eng::Vec2 anchor, eng::Vec2 at) {
    eng::Sprite* sprite = QBUiArt::sprite(file);
    if (sprite) {
        sprite->setAnchorPoint(anchor);
        sprite->setPosition(at);
        // Pixel art keeps even columns at a whole scale.
        sprite->setScale(static_cast<float>(
            QBMenuKit::wholeScale(QBAppSettings::visibleSize().height / kArtHeight)));
        addChild(sprite);
    }
    return sprite;
}

void QBMainMenu::addTitle() {
    const eng::Size v = QBAppSettings::visibleSize();
    const float g = QBAppSettings::guiScale();
    const eng::Vec2 centre{v.width / 2, v.height / 2};
    if (eng::Sprite* backdrop = addPicture(kBackground, {0.5f, 0.5f}, centre)) {
        // It also covers the whole screen.
        const int cover = QBLevelSelectLayout::backgroundScale(backdrop->contentSize(), v);
        // addPicture() scaled the backdrop by the screen's height alone, which may not fill a wide
        // screen, so the larger of the two scales is taken.
        backdrop->setScale(std::max(backdrop->scale(), static_cast<float>(cover)));
    }

    for (const StarBlink& star : kStars) {
        eng::Sprite* sprite =
            addPicture(kStar, {0.5f, 0.5f}, {star.at.x * v.width, star.at.y * v.height});
        if (!sprite) {
            continue;
        }
        std::vector<eng::FiniteTimeAction*> cycle;
        if (star.before > 0) {
            cycle.push_back(eng::DelayTime::create(star.before));
        }
        cycle.push_back(eng::Blink::create(star.blinkSeconds, star.blinks));
        // Blinking puts the visibility back; shown again in case it was stopped mid-blink.
        cycle.push_back(eng::CallFuncN::create([](eng::Node* node) { node->setVisible(true); }));
        if (star.after > 0) {
            cycle.push_back(eng::DelayTime::create(star.after));
        }
        sprite->runAction(eng::RepeatForever::create(eng::Sequence::create(cycle)));
    }

    m_mothership = addPicture(kMothership, {0.5f, 0.5f}, {v.width / 2, 3 * v.height / 4});
    if (m_mothership) {
        // Two actions run side by side: the fade acts on opacity once, the bobbing on position for
        // ever. The two moves cancel out, so the ship is back at its starting height after each 3
        // second cycle and does not drift. Easing each half slows it at the top and the bottom.
        m_mothership->setOpacity(0);
        m_mothership->runAction(eng::FadeTo::createIn(kMothershipFadeIn));
        const eng::Vec2 up{0, kBobHeight * g};
        m_mothership->runAction(eng::RepeatForever::create(eng::Sequence::create(
            {eng::EaseSineInOut::create(eng::MoveBy::create(kBobSeconds, up)),
             eng::EaseSineInOut::create(eng::MoveBy::create(kBobSeconds, -up))})));
    }
    addPicture(kShips, {0.5f, 1.f}, {v.width / 2, 3 * v.height / 4});
    addPicture(kTurrets, {0.5f, 0.7f}, centre);
    // The anchor lies 48 percent across the picture, so the title sits slightly right of the
    // centre: a picture 200 wide is shifted by 4. Anchored at its top edge, it hangs below its
    // point.
    m_title = addPicture(kTitle, {0.48f, 1.f}, {v.width / 2, v.height / 2 - kTitleDrop * g});
    if (m_title) {
        // Made transparent at once, because the title already stands in its lower place during the
        // delay.
        m_title->setOpacity(0);
        m_title->runAction(eng::Sequence::create(
            {eng::DelayTime::create(kTitleDelay),
             eng::Spawn::create({eng::FadeTo::createIn(kTitleRiseSeconds),
                                 eng::MoveBy::create(kTitleRiseSeconds, {0, kTitleRise * g})})}));
    }
}

void QBMainMenu::addButtons() {
    const Layout at = layout(QBAppSettings::visibleSize(), QBAppSettings::guiScale());
    const QBAppSettings* settings = QBAppSettings::instance();
    m_play = addTextButton(kCaptionPlay, {0, 0}, kPlayCaptionScale, {0.5f, 1.f}, at.play,
                           at.buttonScale, &QBMainMenu::menuPlayCallback);
    m_moreGames = addTextButton(kCaptionMoreGames, kSmallButton, 1, {0.5f, 0.75f}, at.moreGames,
                                at.buttonScale, &QBMainMenu::moreGamesCallback);
    if (m_moreGames && m_moreGames->label()) {
        // The caption keeps its padded text for scripts; the button shows it centred.
        m_moreGames->label()->setString(kShownMoreGames);
    }
    // The pushed state stands for off, hence the negated setting here and for the music.
    m_sound =
        addSwitch(QBUiArt::kSoundOn, QBUiArt::kSoundOff, kCaptionSound, !settings->soundEnabled(),
                  at.sound, at.buttonScale, &QBMainMenu::soundCallback);
    m_music =
        addSwitch(QBUiArt::kMusicOn, QBUiArt::kMusicOff, kCaptionMusic, !settings->musicEnabled(),
                  at.music, at.buttonScale, &QBMainMenu::musicCallback);
    m_bestiary = addTextButton(kCaptionBestiary, kSmallButton, 1, {0.5f, 0.5f}, at.bestiary,
                               at.buttonScale, &QBMainMenu::bestiaryCallback);
    m_settings = addTextButton(kCaptionSettings, kSmallButton, 1, {0.5f, 0.5f}, at.settings,
                               at.buttonScale, &QBMainMenu::settingsCallback);
}

QBTextButton* QBMainMenu::addTextButton(const char* caption, eng::Size size, float captionScale,
                                        eng::Vec2 anchor, eng::Vec2 at, float scale,
                                        void (QBMainMenu::*callback)(eng::Ref*, int)) {
    QBTextButton* button =
        QBMenuKit::textButton(caption, size, captionScale, QBMenuKit::handler(this, callback));
    if (button) {
        button->setScale(scale);
        button->setAnchorPoint(anchor);
        button->setPosition(at);
        QBMenuKit::fitTouch(button, scale);
        addChild(button);
    }
    return button;
}

QBStateIconButton* QBMainMenu::addSwitch(const QBUiArt::Region& on, const QBUiArt::Region& off,
                                         const char* caption, bool pushed, eng::Vec2 at,
                                         float scale,
                                         void (QBMainMenu::*callback)(eng::Ref*, int)) {
    QBStateIconButton* toggle =
        QBStateIconButton::create(QBUiArt::sprite(on), QBUiArt::sprite(off), kSwitch.width,
                                  kSwitch.height, QBMenuKit::handler(this, callback));
    if (toggle) {
        toggle->setCaption(caption);
        toggle->setPushed(pushed);
        toggle->setScale(scale);
        // With the anchor a quarter of the way up, a switch 40 high at scale 1 reaches 10 below
        // its point and 30 above it.
        toggle->setAnchorPoint(kSwitchAnchor);
        toggle->setPosition(at);
        QBMenuKit::fitTouch(toggle, scale);
        addChild(toggle);
    }
    return toggle;
}

// ------------------------------------------------------------------------------- actions

void QBMainMenu::menuPlayCallback(eng::Ref*, int) {
    // Not while the menu is on its way out, nor a second window over the first.
    if (m_playWindow.isOpen() || !canChangeScene()) {
        return;
    }
    QBPlayWindow* window = QBPlayWindow::create();
    if (!window) {
        return;
    }
    const eng::Size panel{window->getWindowWidth(), window->getWindowHeight()};
    // The menu is disabled only once the window is open. If open() fails there is no window whose
    // closing would call enableMenu(), and the buttons would stay dead.
    if (m_playWindow.open(this, window, panel, false,
                          QBMenuKit::handler(this, &QBMainMenu::menuCloseCallback))) {
        disableMenu();
    }
}

// Serves both the play and the settings window, closing whichever the slot holds. The switches are
// brought up to date before the buttons take presses again.
void QBMainMenu::menuCloseCallback(eng::Ref*, int) {
    eng::log("close clicked");
    m_playWindow.close();
    // The settings window has switches of its own.
    showSwitches();
    enableMenu();
}

void QBMainMenu::settingsCallback(eng::Ref*, int) {
    if (m_playWindow.isOpen() || !canChangeScene()) {
        return;
    }
    QBSettingsWindow* window = QBSettingsWindow::create(false);
    if (!window) {
        return;
    }
    if (m_playWindow.open(this, window, window->panelSize(), true,
                          QBMenuKit::handler(this, &QBMainMenu::menuCloseCallback))) {
        disableMenu();
    }
}

void QBMainMenu::showSwitches() {
    QBSoundSwitches::show(m_sound.get(), m_music.get());
}

void QBMainMenu::offerResume() {
    // Having no offer object and having one with nothing to resume both come out as an empty
    // optional, and the menu then opens without a window.
    const QBResumeOffer* resume = QBResumeOffer::current();
    const std::optional<QBResumeOffer::Offer> found = resume ? resume->resumeOffer() : std::nullopt;
    if (!found) {
        return;
    }
    const QBResumeOffer::Offer& offer = *found;
    // The window's second callback and the slot's close handler both lead to
    // discardLevelCallback(), so closing the offer counts as declining it.
    QBResumeWindow* window = QBResumeWindow::create(
        QBResumeWindow::levelName(offer.survival, offer.pack, offer.index),
        QBResumeWindow::progress(offer.wave, offer.seconds), [this] { resumeLevelCallback(); },
        [this] { discardLevelCallback(nullptr, 0); });
    if (!window) {
        return;
    }
    const eng::Size panel{window->getWindowWidth(), window->getWindowHeight()};
    if (m_playWindow.open(this, window, panel, false,
                          QBMenuKit::handler(this, &QBMainMenu::discardLevelCallback))) {
        disableMenu();
    }
}

void QBMainMenu::resumeLevelCallback() {
    // The offer is looked up again at the tap, since offerResume() keeps none. This method passes
    // on the request and itself neither closes the window nor enables the menu.
    if (QBResumeOffer* resume = QBResumeOffer::current()) {
        resume->requestResume();
    }
}

void QBMainMenu::discardLevelCallback(eng::Ref*, int) {
    if (QBResumeOffer* resume = QBResumeOffer::current()) {
        resume->decline();
    }
    // Done even if the offer object is gone by now, or the player would be left with a disabled
    // menu.
    m_playWindow.close();
    enableMenu();
}

void QBMainMenu::bestiaryCallback(eng::Ref*, int) {
    changeScene(&QBBestiaryMenu::scene);
}

void QBMainMenu::soundCallback(eng::Ref*, int) {
    QBSoundSwitches::flipSound();
}

void QBMainMenu::musicCallback(eng::Ref*, int) {
    QBSoundSwitches::flipMusic();
}

void QBMainMenu::moreGamesCallback(eng::Ref*, int) {
    ox::Ads::shared()->chartboostMoreApps(QBPlatformServices::config().moreGamesLocation);
}

void QBMainMenu::disableMenu() {
    // This is a plain switch and not a count, so a single enableMenu() undoes it; that is enough
    // because the menu's windows share one slot.
    setMenuEnabled(false);
}

void QBMainMenu::enableMenu() {
    setMenuEnabled(true);
}

void QBMainMenu::setMenuEnabled(bool enabled) {
    // A button missing from this list would still take presses under an open window, so a new one
    // has to be added here. The casts give the list one element type, and a button that could not
    // be made is skipped.
    for (QBButton* button :
         {static_cast<QBButton*>(m_play.get()), static_cast<QBButton*>(m_moreGames.get()),
          static_cast<QBButton*>(m_bestiary.get()), static_cast<QBButton*>(m_settings.get()),
          static_cast<QBButton*>(m_sound.get()), static_cast<QBButton*>(m_music.get())}) {
        if (button) {
            button->setEnabled(enabled);
        }
    }
}
