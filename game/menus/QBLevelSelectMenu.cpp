/*
 * Builds the campaign's level select and swaps its pages in place. init() creates the fixed parts
 * once, then drawLevelPack() adds the page for m_pack: a grid of level buttons, or the rating page
 * once m_pack reaches the pack count. The paging callbacks change m_pack and redraw, which
 * replaces the page node and keeps the title and paging buttons. Level statuses are read from the
 * player record when a page is drawn and again when a level is tapped, so the two readings have to
 * agree.
 */
#include "game/menus/QBLevelSelectMenu.h"

#include <vector>

#include "engine/input/MenuItemSprite.h"
#include "engine/scene/Director.h"
#include "game/battle/QBLevel.h"
#include "game/catalog/QBLevelInfo.h"
#include "game/catalog/QBLevelsHelper.h"
#include "game/menus/QBLevelSelectLayout.h"
#include "game/menus/QBMainMenu.h"
#include "game/menus/QBMenuKit.h"
#include "game/menus/QBMenuNotice.h"
#include "game/menus/QBMenuWindowSlot.h"
#include "game/progress/QBPlayerInfo.h"
#include "game/services/ox/Helper.h"
#include "game/services/ox/SWProfile.h"
#include "game/shell/QBAppSettings.h"
#include "game/ui/QBUiArt.h"

namespace {

using Layout = QBLevelSelectLayout;

constexpr const char* kBackground = "background_down.png";
// Replaced by the pack's name as soon as the first page is drawn; it only sizes the title.
constexpr const char* kPlaceholderTitle = "Orbit Warden";
constexpr float kTitleTopMargin = 8;
constexpr float kHintGap = 3;  // between the title and the hint, times the title's scale

constexpr eng::Size kPageButton{71, 35};
constexpr eng::Size kRateButton{71, 35};
constexpr float kRatePleaScale = 2;  // times the GUI scale

constexpr QBUiArt::Region kLevelOpen{"gui/level_select.png", {0, 0, 51, 28}};
constexpr QBUiArt::Region kLevelLocked{"gui/level_select.png", {54, 0, 51, 28}};
constexpr eng::Color3B kStarGreyed = QBUiArt::kUnearnedStar;
constexpr const char* kPerfectBadge = "gui/perfect.png";
// The badge is placed on the picture's top edge, so 30 percent of its height overlaps the level
// button and the rest stands above it.
constexpr eng::Vec2 kPerfectBadgeAnchor{0.5f, 0.3f};

// Progress is looked up by the level's name, so pack and index are turned into a name first.
QBLevelInfo::LevelStatus statusOf(int pack, int index) {
    return static_cast<QBLevelInfo::LevelStatus>(
        QBPlayerInfo::instance()->levelStatus(QBLevelsHelper::getLevelName(pack, index)));
}

}  // namespace

QBLevelSelectMenu* QBLevelSelectMenu::create() {
    return eng::makeAutoreleased<QBLevelSelectMenu>();
}

eng::Scene* QBLevelSelectMenu::scene() {
    eng::Scene* scene = sceneWith(create());
    enterSceneType(QBAppSettings::SceneMenu);
    return scene;
}

// The order of the steps matters. The paging buttons and the grid need the row spacing, the
// survival button copies the Back button's height, and the page comes last because drawing it
// retitles the menu and shows or hides the paging buttons.
bool QBLevelSelectMenu::init() {
    if (!QBScene::init()) {
        return false;
    }
    // The level select shows no window; a level's window must not be reported over it.
    QBMenuWindowSlot::reportToDump();
    QBPlayerInfo* player = QBPlayerInfo::instance();
    m_pack = player->packIndex();
    // Runs before the level statuses and the survival lock are read, since both come from the
    // player record.
    player->newGameIfNoProgress();
    m_rowSpacing = Layout::rowSpacing(QBAppSettings::visibleSize().height, kPageButton.height,
                                      QBAppSettings::guiScale());
    addBackground();
    addTitles();
    addCornerButtons();
    addPageButtons();
    addSurvivalButton();
    drawLevelPack();
    return true;
}

void QBLevelSelectMenu::addBackground() {
    eng::Sprite* background = QBUiArt::sprite(kBackground);
    if (!background) {
        return;
    }
    const eng::Size v = QBAppSettings::visibleSize();
    background->setScale(static_cast<float>(Layout::backgroundScale(background->contentSize(), v)));
    background->setPosition(v.width / 2, v.height / 2);
    addChild(background);
}

void QBLevelSelectMenu::addTitles() {
    const eng::Size v = QBAppSettings::visibleSize();
    const float g = QBAppSettings::guiScale();
    m_title = eng::Label::create(kPlaceholderTitle, QBAppSettings::m_fontPath);
    if (!m_title) {
        return;
    }
    const float titleScale = g + 1;
    m_title->setScale(titleScale);
    addChild(m_title);
    m_hint = eng::Label::create(kHint, QBAppSettings::m_fontPath);
    if (m_hint) {
        // At the buttons' scale: on a 480-high screen the full scale reaches the grid.
        m_hint->setScale(QBMenuKit::buttonScale(v, g));
        m_hint->setAnchorPoint({0.5f, 1.f});
        addChild(m_hint);
    }
    // The margin grows with the title: on a screen 480 high, a title 10 high at scale 2 gets its
    // centre at 480 - (8 + 5) * 2 = 454. The hint must exist by now to be placed along with it.
    // drawLevels() later moves both.
    placeTitle(v.height - (kTitleTopMargin + m_title->contentSize().height / 2.f) * titleScale);
}

void QBLevelSelectMenu::placeTitle(float y) {
    if (!m_title) {
        return;
    }
    const eng::Size v = QBAppSettings::visibleSize();
    m_title->setPosition(v.width / 2, y);
    // The hint hangs under the title wherever the page puts it, so the two never overlap.
    if (m_hint) {
        const float titleScale = m_title->scale();
        m_hint->setPosition(v.width / 2,
                            y - (m_title->contentSize().height / 2.f + kHintGap) * titleScale);
    }
}

void QBLevelSelectMenu::addCornerButtons() {
    const eng::Size v = QBAppSettings::visibleSize();
    const float g = QBAppSettings::guiScale();
    m_reset = QBMenuKit::textButton(
        kCaptionReset, {0, 0}, 1, QBMenuKit::handler(this, &QBLevelSelectMenu::menuResetCallback));
    if (!m_reset) {
        return;
    }
    // This is the unscaled size, hence the factor g in the positions. Back takes the same size and
    // mirrors Reset: with 50 by 20 buttons, g = 2 and a screen 800 wide, Reset goes to x = 700 and
    // Back to x = 100, both at y = 40.
    const eng::Size size = m_reset->contentSize();
    m_reset->setScale(g);
    m_reset->setPosition(v.width - size.width * g, size.height * g);
    QBMenuKit::fitTouch(m_reset, g);
    addChild(m_reset);
    m_back = QBMenuKit::textButton(kCaptionBack, size, 1,
                                   QBMenuKit::handler(this, &QBLevelSelectMenu::menuBackCallback));
    if (m_back) {
        m_back->setScale(g);
        m_back->setPosition(size.width * g, size.height * g);
        QBMenuKit::fitTouch(m_back, g);
        addChild(m_back);
    }
}

void QBLevelSelectMenu::addPageButtons() {
    const eng::Size v = QBAppSettings::visibleSize();
    const float g = QBAppSettings::guiScale();
    // Both stand on the line under the grid's third row.
    const float y = v.height - 3 * m_rowSpacing;
    // Each row points at the member that will hold the button, so one loop can build both. On a
    // screen 800 wide they stand at x = 160 and x = 640.
    const struct {
        eng::RefPtr<QBIconButton>* button;
        QBUiArt::Region icon;
        const char* caption;
        void (QBLevelSelectMenu::*callback)(eng::Ref*, int);
        float x;
    } pages[] = {
        {&m_previous, QBUiArt::kPreviousPage, kCaptionPreviousPack,
         &QBLevelSelectMenu::prevPackCallback, v.width / 5},
        {&m_next, QBUiArt::kNextPage, kCaptionNextPack, &QBLevelSelectMenu::nextPackCallback,
         4 * v.width / 5},
    };
    for (const auto& page : pages) {
        *page.button =
            QBIconButton::create(QBUiArt::sprite(page.icon), nullptr, kPageButton.width,
                                 kPageButton.height, QBMenuKit::handler(this, page.callback));
        if (QBIconButton* button = page.button->get()) {
            button->setCaption(page.caption);
            button->setScale(g);
            button->setPosition(page.x, y);
            QBMenuKit::fitTouch(button, g);
            addChild(button);
        }
    }
}

void QBLevelSelectMenu::addSurvivalButton() {
    const float g = QBAppSettings::guiScale();
    const bool locked = !QBPlayerInfo::instance()->isSurvivalUnlocked();
    // The padlock is settled once, here, while freeModeCallback() asks the record again at the
    // tap. If the padlock picture cannot be made, a locked button is built without the extra room.
    m_survivalLock = locked ? QBUiArt::sprite(QBUiArt::kPadlock) : nullptr;
    // A locked button is wider by the padlock and a gap, so that the padlock sits on it.
    const float lockRoom =
        m_survivalLock ? m_survivalLock->contentSize().width + QBButton::kHorizontalMargin : 0.f;
    float width = 0;
    if (m_survivalLock) {
        // The probe is measured and never added to the scene. Take a caption 80 wide, a margin of
        // 10 and a padlock 12 wide: lockRoom is 22 and the button 80 + 20 + 22 = 122 wide. Further
        // down the caption moves 11 left, to span 10 to 90, and the padlock ends at 112, which
        // leaves a gap of 10 between them.
        if (eng::Label* probe = eng::Label::create(kCaptionSurvival, QBAppSettings::m_fontPath)) {
            width = probe->contentSize().width + 2 * QBButton::kHorizontalMargin + lockRoom;
        }
    }
    m_survival =
        QBMenuKit::textButton(kCaptionSurvival, {width, 0}, 1,
                              QBMenuKit::handler(this, &QBLevelSelectMenu::freeModeCallback));
    if (!m_survival) {
        return;
    }
    const eng::Size size = m_survival->contentSize();
    m_survival->setScale(g);
    m_survival->setPosition(QBAppSettings::visibleSize().width / 2,
                            m_back ? m_back->position().y : size.height * g);
    if (m_survivalLock) {
        if (eng::Label* label = m_survival->label()) {
            label->setPosition(label->position().x - lockRoom / 2, label->position().y);
        }
        m_survivalLock->setAnchorPoint({1.f, 0.5f});
        m_survivalLock->setPosition(size.width - QBButton::kHorizontalMargin, size.height / 2);
        m_survival->addChild(m_survivalLock);
    }
    QBMenuKit::fitTouch(m_survival, g);
    addChild(m_survival);
}

// ------------------------------------------------------------------------------- pages

bool QBLevelSelectMenu::isRatingPage() const {
    // With five packs, m_pack values 0 to 4 show levels and 5 shows the rating page. Comparing
    // with >= also sends a stored index beyond the last pack there.
    return m_pack >= QBLevelsHelper::instance()->packsCount();
}

void QBLevelSelectMenu::drawLevelPack() {
    // At most one page node exists at a time, because both kinds are created only after this
    // clean-up, so one branch is enough. The paging buttons are children of the menu and not of
    // the page, so the button being pressed survives the redraw.
    if (m_levelMenu) {
        m_levelMenu->removeFromParent(true);
        m_levelMenu = nullptr;
    } else if (m_ratingPage) {
        m_ratingPage->removeFromParent(true);
        m_ratingPage = nullptr;
    }
    if (isRatingPage()) {
        drawRatingPage();
    } else {
        drawLevels();
    }
}

void QBLevelSelectMenu::showPageButton(QBIconButton* button, bool shown) {
    if (button) {
        // Both states change together, so that a hidden paging button is not left enabled.
        button->setVisible(shown);
        button->setEnabled(shown);
    }
}

void QBLevelSelectMenu::drawRatingPage() {
    const eng::Size v = QBAppSettings::visibleSize();
    const float g = QBAppSettings::guiScale();
    if (m_title) {
        m_title->setString(kTitleRatingPage);
    }
    m_ratingPage = eng::Node::create();
    m_ratingPage->setPosition(v.width / 2, v.height / 2);
    addChild(m_ratingPage);
    float pleaHeight = 0;
    if (eng::Label* plea = eng::Label::create(kRatePlea, QBAppSettings::m_fontPath, 0,
                                              eng::TextAlignment::Center)) {
        const float scale = kRatePleaScale * g;
        // Kept unscaled, and left at 0 if the plea cannot be made. With g = 1 and a plea 20 high,
        // the plea is placed 20 * 2 / 2 = 20 above the screen's centre and the button at -(10 +
        // 35) = -45.
        pleaHeight = plea->contentSize().height;
        plea->setScale(scale);
        plea->setPosition(0, pleaHeight * scale / 2);
        m_ratingPage->addChild(plea);
    }
    if (QBTextButton* rate =
            QBMenuKit::textButton(kCaptionRate, kRateButton, 1,
                                  QBMenuKit::handler(this, &QBLevelSelectMenu::rateBtn_onPress))) {
        rate->setScale(g);
        rate->setPosition(0, -(pleaHeight / 2 + kRateButton.height) * g);
        m_ratingPage->addChild(rate);
    }
    showPageButton(m_previous, true);
    showPageButton(m_next, false);
}

// Gives back the recorded status unless a pack's first level is still locked. Although const, it
// can write to the player record: menuLevelCallback() reads the record again, so a later pack's
// first level must be unlocked there and not just drawn open. The campaign's first level is merely
// reported as open, and menuLevelCallback() makes the matching exception.
int QBLevelSelectMenu::shownStatus(int index) const {
    const int status = statusOf(m_pack, index);
    if (index != 0 || status != QBLevelInfo::Locked) {
        return status;
    }
    if (m_pack == 0) {
        return QBLevelInfo::Unlocked;  // the campaign always starts here
    }
    // The size is made an int before the subtraction, so an empty previous pack gives -1 and
    // unlocks nothing; a pack of 10 levels gives 9.
    const int previousLast =
        static_cast<int>(QBLevelsHelper::instance()->getLevelsInPack(m_pack - 1).size()) - 1;
    if (previousLast >= 0 && Layout::isWon(statusOf(m_pack - 1, previousLast))) {
        QBPlayerInfo::instance()->unlockLevel(QBLevelsHelper::getLevelName(m_pack, 0));
        return QBLevelInfo::Unlocked;
    }
    return status;
}

void QBLevelSelectMenu::drawLevels() {
    const eng::Size v = QBAppSettings::visibleSize();
    if (m_title) {
        m_title->setString(kTitlePrefix + std::to_string(m_pack + 1));
    }
    placeTitle(v.height - m_rowSpacing / 3);
    const float scale = QBMenuKit::buttonScale(v, QBAppSettings::guiScale());
    const int levels = static_cast<int>(QBLevelsHelper::instance()->getLevelsInPack(m_pack).size());
    std::vector<eng::MenuItem*> items;
    for (int i = 0; i < levels; ++i) {
        // Drawn in screen points, so that every part keeps a whole scale.
        if (eng::MenuItem* item = makeLevelItem(i, shownStatus(i), scale)) {
            // The position follows the level's index and not the list, so a button that could not
            // be made leaves a gap and the others keep their places.
            item->setPosition(Layout::levelAt(i, v.width, m_rowSpacing));
            items.push_back(item);
        }
    }
    m_levelMenu = eng::Menu::create(items);
    if (m_levelMenu) {
        m_levelMenu->setPosition(0, v.height);
        addChild(m_levelMenu);
    }
    showPageButton(m_previous, m_pack > 0);
    // Shown on the last pack too, because the rating page comes after it.
    showPageButton(m_next, true);
}

// Stacks the button's parts on one node and wraps it in a menu item. Without the background
// picture the result is nullptr; the other parts are simply left out if they cannot be made. A
// locked level shows the padlock, a won one its stars, and an open level not yet won just its
// number.
eng::MenuItem* QBLevelSelectMenu::makeLevelItem(int index, int status, float scale) {
    const bool locked = status == QBLevelInfo::Locked;
    eng::Sprite* picture = QBUiArt::sprite(locked ? kLevelLocked : kLevelOpen);
    if (!picture) {
        return nullptr;
    }
    const Layout::Cell cell = Layout::cell(
        scale, locked, (locked ? kLevelLocked : kLevelOpen).rect.size, QBUiArt::kPadlock.rect.size);
    picture->setScale(static_cast<float>(cell.pictureScale));
    eng::Node* look = eng::Node::create();
    look->setContentSize(cell.touch);
    look->setAnchorPoint({0.5f, 0.5f});
    picture->setPosition(cell.picture.midX(), cell.picture.midY());
    look->addChild(picture);
    if (eng::Label* number =
            eng::Label::create(std::to_string(index + 1), QBAppSettings::m_fontPath)) {
        number->setScale(static_cast<float>(cell.numberScale));
        number->setPosition(cell.number);
        look->addChild(number);
    }
    const float starScale = static_cast<float>(cell.starScale);
    if (locked) {
        if (eng::Sprite* padlock = QBUiArt::sprite(QBUiArt::kPadlock)) {
            padlock->setScale(static_cast<float>(cell.padlockScale));
            padlock->setPosition(cell.padlock.midX(), cell.padlock.midY());
            look->addChild(padlock);
        }
    } else if (Layout::isWon(status)) {
        const eng::Size starSize{QBUiArt::kStar.rect.size.width * starScale,
                                 QBUiArt::kStar.rect.size.height * starScale};
        for (const Layout::Star& star : Layout::stars(status, starSize)) {
            if (eng::Sprite* sprite = QBUiArt::sprite(QBUiArt::kStar)) {
                sprite->setScale(starScale);
                sprite->setAnchorPoint({0.5f, 1.f});
                // Star positions are offsets from the middle of the picture's bottom edge and mark
                // the top centre of the star.
                sprite->setPosition(cell.picture.midX() + star.at.x,
                                    cell.picture.minY() + star.at.y);
                if (star.greyed) {
                    sprite->setColor(kStarGreyed);
                }
                look->addChild(sprite);
            }
        }
        if (status == QBLevelInfo::Perfect) {
            if (eng::Sprite* badge = QBUiArt::sprite(kPerfectBadge)) {
                badge->setScale(static_cast<float>(cell.badgeScale));
                badge->setAnchorPoint(kPerfectBadgeAnchor);
                badge->setPosition(cell.picture.midX(), cell.picture.maxY());
                look->addChild(badge);
            }
        }
    }
    eng::MenuItemSprite* item = eng::MenuItemSprite::create(
        look, nullptr, nullptr, [this](eng::MenuItem* pressed) { menuLevelCallback(pressed); });
    if (item) {
        // The tag carries the level's index to menuLevelCallback() and lets levelItem() find the
        // button. It leaves out the pack, which is m_pack for as long as this page is shown.
        item->setTag(index);
        item->setCaption(kCaptionLevelPrefix + std::to_string(index + 1));
    }
    return item;
}

eng::MenuItem* QBLevelSelectMenu::levelItem(int index) const {
    return m_levelMenu ? dynamic_cast<eng::MenuItem*>(m_levelMenu->getChildByTag(index)) : nullptr;
}

// ------------------------------------------------------------------------------- actions

void QBLevelSelectMenu::menuLevelCallback(eng::MenuItem* item) {
    if (!item || isRatingPage()) {
        return;
    }
    const int pack = m_pack;
    const int index = item->tag();
    const bool first = pack == 0 && index == 0;
    // Tests the record and not the picture drawn. The campaign's first level may still be recorded
    // as locked although shownStatus() reports it open, so it is let through.
    if (statusOf(pack, index) == QBLevelInfo::Locked && !first) {
        showNotice(Layout::lockedNotice(pack, index));
        return;
    }
    // Pack and index are captured by value, so building the level does not depend on this menu.
    changeScene([pack, index] { return QBLevel::scene(pack, index); });
}

void QBLevelSelectMenu::prevPackCallback(eng::Ref*, int) {
    if (m_pack > 0) {
        --m_pack;
        drawLevelPack();
    }
}

void QBLevelSelectMenu::nextPackCallback(eng::Ref*, int) {
    if (!isRatingPage()) {
        ++m_pack;
        drawLevelPack();
    }
}

void QBLevelSelectMenu::menuResetCallback(eng::Ref*, int) {
    ox::Helper* helper = ox::Helper::shared();
    // One question at a time: a second tap must not stack a second dialog.
    if (helper->hasDialogBoxCallback() || !canChangeScene()) {
        return;
    }
    // The callback captures nothing and calls a static method, so the answer may arrive after this
    // menu is gone.
    helper->showDialogBox("", kResetQuestion, kYes, kNo,
                          [](ox::Helper::DialogBoxButtons button) { resetAnswered(button); });
}

void QBLevelSelectMenu::resetAnswered(int button) {
    if (button != ox::Helper::DialogBoxButton1) {
        return;
    }
    // The question was asked on a level select; an answer that comes once the player has left
    // it (or while another scene is on its way) resets nothing.
    const auto* menu =
        dynamic_cast<const QBLevelSelectMenu*>(contentOf(eng::Director::instance().runningScene()));
    if (!menu || !canChangeScene()) {
        return;
    }
    // The progress is reset before the new scene reads it. Redrawing the page would not be enough,
    // because the starting pack and the survival padlock are settled in init().
    QBPlayerInfo::instance()->newGame();
    changeScene(&QBLevelSelectMenu::scene);
}

void QBLevelSelectMenu::freeModeCallback(eng::Ref*, int) {
    // The button stays enabled while survival is locked, so that a tap can tell the player how to
    // unlock it.
    if (QBPlayerInfo::instance()->isSurvivalUnlocked()) {
        changeScene(&QBLevel::freeModeScene);
    } else {
        showNotice(Layout::survivalNotice());
    }
}

void QBLevelSelectMenu::showNotice(const std::string& text) {
    QBMenuNotice::show(this, text, QBAppSettings::visibleSize(), QBAppSettings::guiScale());
}

void QBLevelSelectMenu::menuBackCallback(eng::Ref*, int) {
    changeScene(&QBMainMenu::scene);
}

void QBLevelSelectMenu::rateBtn_onPress(eng::Ref*, int) {
    ox::SWProfile::openAppRatingPage();
}
