/*
 * Lays out the shop as a row of columns, one for each entry of kItems: name, button and a card of
 * figures, with a notice where the level does not allow the type. makeButton creates the buttons
 * first, so that the row can be centred from their widths, and init then hangs the rest around
 * them. The lookups find these parts again by tag among the children of m_row. A press closes the
 * window and passes the button's type to the level's GUI.
 */
#include "game/ui/hud/QBShopWindow.h"

#include <iterator>
#include <vector>

#include "engine/text/Label.h"
#include "game/battle/QBLevel.h"
#include "game/catalog/QBTurretTypes.h"
#include "game/catalog/QBTurretsDB.h"
#include "game/shell/QBAppSettings.h"
#include "game/ui/QBComfortMarks.h"
#include "game/ui/QBIconButton.h"
#include "game/ui/QBIconButtonWithPrice.h"
#include "game/ui/QBUiArt.h"
#include "game/ui/hud/QBLevelGui.h"
#include "game/ui/hud/QBShopTypeCard.h"
#include "game/ui/hud/QBTurretWindowLayout.h"

namespace {

constexpr float kButtonSide = 50;
// The colour-blind aid's glyph of the type, its centre this far in from the button's top-left
// corner, inside the frame.
constexpr float kGlyphInset = 9;
constexpr float kNameRise = 3;   // from the button's top edge to its name
constexpr float kCardDrop = 26;  // from the button's bottom edge, under the hanging price
// Buttons, cards and notices are all children of m_row, and a button's tag is the bare type. The
// offsets keep the three ranges apart as long as types stay between 0 and 99.
constexpr int kCardTag = 100;    // + the type
constexpr int kNoticeTag = 200;  // + the type

struct ShopItem {
    int type;
    const char* caption;
    QBUiArt::Region normal;
    QBUiArt::Region highlighted;
};
// The order here is the order of the buttons from left to right. A type missing from this table
// has no button and an empty caption.
constexpr ShopItem kItems[] = {
    {TurretLaser,
     "Laser",
     {QBUiArt::kIcons, {105, 5, 40, 40}},
     {QBUiArt::kIcons, {155, 5, 40, 40}}},
    {TurretPlasma,
     "Plasma",
     {QBUiArt::kIcons, {105, 55, 40, 40}},
     {QBUiArt::kIcons, {155, 55, 40, 40}}},
    {TurretRocket,
     "Rocket",
     {QBUiArt::kIcons, {105, 105, 40, 40}},
     {QBUiArt::kIcons, {155, 105, 40, 40}}},
};

}  // namespace

const char* QBShopWindow::caption(int turretType) {
    for (const ShopItem& item : kItems) {
        if (item.type == turretType) {
            return item.caption;
        }
    }
    return "";
}

QBShopWindow* QBShopWindow::create(const QBLevel* level) {
    return eng::makeAutoreleased<QBShopWindow>(level);
}

bool QBShopWindow::init(const QBLevel* level) {
    if (!QBWindow::init()) {
        return false;
    }
    // Set before the buttons are made, because makeButton and the loop below call allows, which
    // reads it.
    m_level = level;
    setTag(WindowShop);
    m_panel = addPanel(QBTurretWindowLayout::kShopPanel);
    m_row = eng::Node::create();
    addChild(m_row);
    std::vector<QBButton*> buttons;
    std::vector<float> widths;
    for (size_t item = 0; item < std::size(kItems); ++item) {
        // A button that could not be made adds neither a pointer nor a width, so the two lists
        // stay in step and the others close up around the gap.
        if (QBButton* b = makeButton(item)) {
            buttons.push_back(b);
            widths.push_back(b->contentSize().width);
        }
    }
    const std::vector<float> lefts =
        QBTurretWindowLayout::rowLefts(widths, QBTurretWindowLayout::kShopGap);
    const float rowY = QBTurretWindowLayout::kShopRowRise;
    for (size_t i = 0; i < buttons.size(); ++i) {
        QBButton* button = buttons[i];
        // Anchored at the middle of its left edge, since rowLefts gives left edges. The name,
        // notice and card are centred on the column instead, hence the middle worked out below.
        button->setAnchorPoint({0.f, 0.5f});
        button->setPosition(lefts[i], rowY);
        m_row->addChild(button);
        // The type's name over its button, what it does under its price.
        const float middle = lefts[i] + widths[i] / 2.f;
        const float half = button->contentSize().height / 2.f;
        if (eng::Label* name = eng::Label::create(button->caption(), QBAppSettings::m_fontPath)) {
            name->setColor(QBLevelGui::kWhite);
            name->setAnchorPoint({0.5f, 0.f});
            name->setPosition(middle, rowY + half + kNameRise);
            m_row->addChild(name);
        }
        const int type = button->tag();
        // The notice hangs where an allowed type's button would show its price.
        if (!allows(type)) {
            addNotAllowed(type, {middle, rowY - half - QBIconButton::kPriceDrop});
        }
        if (QBShopTypeCard* card = QBShopTypeCard::create(type)) {
            // The card's origin is its top edge, so a button 50 high puts that edge 25 + 26 = 51
            // below the row's centre line.
            card->setPosition(middle, rowY - half - kCardDrop);
            card->setTag(kCardTag + type);
            m_row->addChild(card);
        }
    }
    addCloseButton(m_panel);
    return true;
}

QBButton* QBShopWindow::makeButton(size_t index) {
    const ShopItem* item = &kItems[index];
    const int turretType = item->type;
    const bool allowed = allows(turretType);
    const auto press = [this](eng::Ref* sender, int event) { confirmBtn_onPress(sender, event); };
    QBButton* button = nullptr;
    if (allowed) {
        // Only an allowed type shows a price. It is the build price from QBTurretsDB, read once
        // here, so an open window does not follow later changes.
        button = QBIconButtonWithPrice::create(
            QBUiArt::sprite(item->normal), QBUiArt::sprite(item->highlighted),
            QBTurretsDB::instance()->buildPrice(turretType), kButtonSide, kButtonSide, press);
    } else {
        auto* locked =
            QBIconButton::create(QBUiArt::sprite(item->normal), QBUiArt::sprite(item->highlighted),
                                 kButtonSide, kButtonSide, press);
        if (locked) {
            locked->lock();
        }
        button = locked;
    }
    if (button) {
        // The tag carries the type to init, to button() and to the press handler, so it must not
        // be reused for anything else.
        button->setTag(turretType);
        button->setCaption(item->caption);
        addGlyph(button, turretType);
    }
    return button;
}

void QBShopWindow::addGlyph(QBButton* button, int turretType) {
    if (!QBComfortMarks::aidShown()) {
        return;
    }
    if (eng::Sprite* glyph = QBComfortMarks::turretGlyph(turretType)) {
        glyph->setAnchorPoint({0.5f, 0.5f});
        // Positions inside the button count from its bottom-left corner, so the glyph's centre
        // lands at (9, 41) on a side of 50.
        glyph->setPosition(kGlyphInset, kButtonSide - kGlyphInset);
        button->addChild(glyph);
    }
}

void QBShopWindow::addNotAllowed(int turretType, eng::Vec2 at) {
    eng::Label* notice =
        eng::Label::create(kNotAllowed, QBAppSettings::m_fontPath, 0.f, eng::TextAlignment::Center);
    if (notice) {
        notice->setColor(QBLevelGui::kWarningRed);
        notice->setAnchorPoint({0.5f, 0.5f});
        notice->setPosition(at);
        notice->setTag(kNoticeTag + turretType);
        m_row->addChild(notice);
    }
}

// Null when the type is allowed, as no notice was added, and also before init has made the row.
eng::Label* QBShopWindow::notAllowedNotice(int turretType) const {
    return m_row ? dynamic_cast<eng::Label*>(m_row->getChildByTag(kNoticeTag + turretType))
                 : nullptr;
}

// Without a level nothing is allowed. Otherwise the level must offer the type at level 1 or
// higher, as a maximum of 0 means it cannot be built here.
bool QBShopWindow::allows(int turretType) const {
    return m_level && m_level->maxTurretLevelAvailable(turretType) >= 1;
}

QBShopTypeCard* QBShopWindow::card(int turretType) const {
    return m_row ? dynamic_cast<QBShopTypeCard*>(m_row->getChildByTag(kCardTag + turretType))
                 : nullptr;
}

QBButton* QBShopWindow::button(int turretType) const {
    return m_row ? dynamic_cast<QBButton*>(m_row->getChildByTag(turretType)) : nullptr;
}

void QBShopWindow::confirmBtn_onPress(eng::Ref* sender, int) {
    auto* pressed = dynamic_cast<QBButton*>(sender);
    // The GUI is looked up from the window's place in the scene, so this must come before the
    // window is closed. Without a host the press does nothing.
    QBLevelGui* gui = QBLevelGui::hostOf(this);
    if (!pressed || !gui) {
        return;
    }
    // Closing lets go of the window; this handler still runs in it.
    const eng::RefPtr<QBShopWindow> self(this);
    const int type = pressed->tag();
    // The shop closes before the selection is handed over, so whatever the GUI does next starts
    // with this window already dismissed.
    gui->closeWindow(this, true);
    gui->purchaseTurretSelected(type);
}
