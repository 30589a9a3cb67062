#include "game/ui/hud/QBShopWindow.h"

#include <iterator>
#include <vector>

#include "game/battle/QBLevel.h"
#include "game/catalog/QBTurretTypes.h"
#include "game/catalog/QBTurretsDB.h"
#include "game/ui/QBComfortMarks.h"
#include "game/ui/QBIconButton.h"
#include "game/ui/QBIconButtonWithPrice.h"
#include "game/ui/QBUiArt.h"
#include "game/ui/hud/QBLevelGui.h"
#include "game/ui/hud/QBTurretWindowLayout.h"

namespace {

constexpr float kButtonSide = 50;
// The colour-blind aid's glyph of the type, its centre this far in from the button's top-left
// corner, inside the frame.
constexpr float kGlyphInset = 9;

struct ShopItem {
    int type;
    const char* caption;
    QBUiArt::Region normal;
    QBUiArt::Region highlighted;
};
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
    m_level = level;
    setTag(WindowShop);
    eng::Node* panel = addPanel(QBTurretWindowLayout::kShopPanel);
    m_row = eng::Node::create();
    addChild(m_row);
    std::vector<QBButton*> buttons;
    std::vector<float> widths;
    for (size_t item = 0; item < std::size(kItems); ++item) {
        if (QBButton* b = makeButton(item)) {
            buttons.push_back(b);
            widths.push_back(b->contentSize().width);
        }
    }
    const std::vector<float> lefts =
        QBTurretWindowLayout::rowLefts(widths, QBTurretWindowLayout::kShopGap);
    for (size_t i = 0; i < buttons.size(); ++i) {
        buttons[i]->setAnchorPoint({0.f, 0.5f});
        buttons[i]->setPosition(lefts[i], 0.f);
        m_row->addChild(buttons[i]);
    }
    addCloseButton(panel);
    return true;
}

QBButton* QBShopWindow::makeButton(size_t index) {
    const ShopItem* item = &kItems[index];
    const int turretType = item->type;
    const bool allowed = m_level && m_level->maxTurretLevelAvailable(turretType) >= 1;
    const auto press = [this](eng::Ref* sender, int event) { confirmBtn_onPress(sender, event); };
    QBButton* button = nullptr;
    if (allowed) {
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
        glyph->setPosition(kGlyphInset, kButtonSide - kGlyphInset);
        button->addChild(glyph);
    }
}

QBButton* QBShopWindow::button(int turretType) const {
    return m_row ? dynamic_cast<QBButton*>(m_row->getChildByTag(turretType)) : nullptr;
}

void QBShopWindow::confirmBtn_onPress(eng::Ref* sender, int) {
    auto* pressed = dynamic_cast<QBButton*>(sender);
    QBLevelGui* gui = QBLevelGui::hostOf(this);
    if (!pressed || !gui) {
        return;
    }
    // Closing lets go of the window; this handler still runs in it.
    const eng::RefPtr<QBShopWindow> self(this);
    const int type = pressed->tag();
    gui->closeWindow(this, true);
    gui->purchaseTurretSelected(type);
}
