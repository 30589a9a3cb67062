/*
 * Builds the enemy gallery and runs its one-card-at-a-time flow. init() lays out background,
 * heading, ship buttons and back button from the visible size and GUI scale. The player record's
 * known index decides which buttons get a ship and are switched on. A tap on such a button opens
 * its card in m_card and switches the ship buttons off; closing the card switches the known ones
 * on again.
 */
#include "game/menus/QBBestiaryMenu.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/base/Log.h"
#include "engine/render/TextureCache.h"
#include "engine/text/Label.h"
#include "game/menus/QBLevelSelectLayout.h"
#include "game/menus/QBMainMenu.h"
#include "game/menus/QBMenuKit.h"
#include "game/progress/QBPlayerInfo.h"
#include "game/shell/QBAppSettings.h"
#include "game/ui/QBUiArt.h"
#include "game/ui/hud/QBEnemyInfoWindow.h"

namespace {

// The background is drawn for a screen this high.
constexpr float kArtHeight = 640;
constexpr float kHeadingMargin = 6;  // above the heading, times the GUI scale

}  // namespace

// Cell sizes are rounded down to whole pixels, so a cell never starts at a fraction. On a sheet of
// 2400 x 120, type 3 is at x 300, 100 wide and 60 high, with y 0 when known and 60 when hidden.
eng::Rect QBBestiaryMenu::pictureRect(eng::Size sheet, int type, bool known) {
    const float w = std::floor(sheet.width / kSheetColumns);
    const float h = std::floor(sheet.height * 0.5f);
    return {type * w, known ? 0.f : h, w, h};
}

// Types fill a row from left to right, and the first row is the highest because y grows upwards.
// On a 1000 x 800 screen type 5 is in row 1, column 1, which gives (400, 400).
eng::Vec2 QBBestiaryMenu::buttonAt(eng::Size visible, int type) {
    const int row = type / kColumns;
    const int column = type % kColumns;
    // Rows at 3/4, 1/2 and 1/4 of the height; columns at the 1st to 4th fifths of the width.
    return {(column + 1) * visible.width / (kColumns + 1),
            (kRows - row) * visible.height / (kRows + 1)};
}

// Compares a button's scaled width with the distance between column centres. At scale 2 a button
// is 200 wide: on a screen 1200 wide the pitch is 240 and the scale stays, while at 800 the pitch
// is 160 and the scale drops to 1.
float QBBestiaryMenu::enemyButtonScale(eng::Size visible, float g) {
    const float scale = QBMenuKit::buttonScale(visible, g);
    const float pitch = visible.width / (kColumns + 1);
    if (QBEnemyButton::kSize.width * scale < pitch) {
        return scale;
    }
    return std::max(1.f, std::floor(pitch / QBEnemyButton::kSize.width));
}

QBBestiaryMenu* QBBestiaryMenu::create() {
    return eng::makeAutoreleased<QBBestiaryMenu>();
}

eng::Scene* QBBestiaryMenu::scene() {
    eng::Scene* scene = sceneWith(create());
    enterSceneType(QBAppSettings::SceneBestiary);
    return scene;
}

bool QBBestiaryMenu::init() {
    if (!QBScene::init()) {
        return false;
    }
    QBMenuWindowSlot::reportToDump();
    const eng::Size v = QBAppSettings::visibleSize();
    const float g = QBAppSettings::guiScale();
    if (eng::Sprite* background = QBUiArt::sprite(kBackground)) {
        // The larger of the two scales is used: one follows the screen's height, the other is the
        // least that still covers the screen, so no edge is left bare.
        background->setScale(static_cast<float>(
            std::max(QBMenuKit::wholeScale(v.height / kArtHeight),
                     QBLevelSelectLayout::backgroundScale(background->contentSize(), v))));
        background->setPosition(v.width / 2, v.height / 2);
        addChild(background);
    }
    if (eng::Label* heading = eng::Label::create(kHeading, QBAppSettings::m_fontPath, 0,
                                                 eng::TextAlignment::Center)) {
        heading->setScale(g);
        heading->setAnchorPoint({0.5f, 1.f});
        heading->setPosition(v.width / 2, v.height - kHeadingMargin * g);
        addChild(heading);
    }
    const float scale = QBMenuKit::buttonScale(v, g);
    addEnemyButtons(enemyButtonScale(v, g));
    addBackButton(scale);
    return true;
}

void QBBestiaryMenu::addEnemyButtons(float scale) {
    const eng::Size v = QBAppSettings::visibleSize();
    // This is the index of the last known type, not a count: 2 means that types 0, 1 and 2 are
    // known.
    const int known = QBPlayerInfo::instance()->knownEnemies();
    const eng::Texture* sheet = eng::TextureCache::instance().addImage(kPictures);
    const eng::Size sheetSize = sheet ? sheet->pixelSize() : eng::Size{};
    for (int type = 0; type < QBEnemy::kTypesCount; ++type) {
        // Without the sheet both pictures are null, and the buttons are still made, only blank.
        const auto picture = [&](bool shown) -> eng::Sprite* {
            return sheet ? QBUiArt::sprite(
                               QBUiArt::Region{kPictures, pictureRect(sheetSize, type, shown)})
                         : nullptr;
        };
        QBEnemyButton* button = QBEnemyButton::create(
            static_cast<QBEnemy::Type>(type), picture(true), picture(false), type <= known,
            [this](eng::Ref* sender, int event) { menuShipCallback(sender, event); });
        // The slot in m_buttons then stays null, which is why enableKnown() tests each entry and
        // enemyButton() can return null even for a valid type.
        if (!button) {
            continue;
        }
        button->setCaption(kCaptionPrefix + std::to_string(type + 1));
        button->setTag(type);
        button->setEnabled(type <= known);
        button->setScale(scale);
        button->setPosition(buttonAt(v, type));
        QBMenuKit::fitTouch(button, scale);
        addChild(button);
        m_buttons[static_cast<size_t>(type)] = button;
    }
}

void QBBestiaryMenu::addBackButton(float scale) {
    m_back = QBMenuKit::textButton(kCaptionBack, {0, 0}, 1, [this](eng::Ref* sender, int event) {
        menuBackCallback(sender, event);
    });
    if (m_back) {
        const eng::Size size = m_back->contentSize();
        m_back->setScale(scale);
        // Placed one scaled button size from the corner on each axis: an 80 x 30 button at scale 2
        // goes to (160, 60).
        m_back->setPosition(size.width * scale, size.height * scale);
        QBMenuKit::fitTouch(m_back, scale);
        addChild(m_back);
    }
}

QBEnemyButton* QBBestiaryMenu::enemyButton(int type) const {
    return type >= 0 && type < QBEnemy::kTypesCount ? m_buttons[static_cast<size_t>(type)].get()
                                                    : nullptr;
}

void QBBestiaryMenu::enableKnown(bool enable) {
    const int known = QBPlayerInfo::instance()->knownEnemies();
    for (const auto& button : m_buttons) {
        if (button) {
            button->setEnabled(enable && button->type() <= known);
        }
    }
}

void QBBestiaryMenu::menuShipCallback(eng::Ref* sender, int) {
    const auto* button = dynamic_cast<const QBEnemyButton*>(sender);
    // Only a met type holds a ship; one card at a time.
    if (!button || !button->enemy() || m_card.isOpen()) {
        return;
    }
    QBEnemyInfoWindow* window = QBEnemyInfoWindow::create(button->enemy());
    if (!window) {
        return;
    }
    const eng::Size panel{window->getWindowWidth(), window->getWindowHeight()};
    // The ship buttons go off only once the card has opened. If opening fails they stay on, since
    // no close button would be there to switch them on again.
    if (m_card.open(this, window, panel, true,
                    [this](eng::Ref* sender, int event) { menuCloseCallback(sender, event); })) {
        enableKnown(false);
    }
}

void QBBestiaryMenu::menuCloseCallback(eng::Ref*, int) {
    eng::log("close clicked");
    m_card.close();
    enableKnown(true);
}

void QBBestiaryMenu::menuBackCallback(eng::Ref*, int) {
    changeScene(&QBMainMenu::scene);
}
