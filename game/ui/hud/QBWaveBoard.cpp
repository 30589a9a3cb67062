/*
 * Shows a wave counter beside a bar and, while the next-wave button exists and waves are left, a
 * card over that button with pictures of the coming wave's ships. Each update polls the level's
 * wave manager through refresh, which redraws only when the started count or the between-waves
 * state differs from what was last shown. A redraw clears the old card and pictures before
 * building new ones, so they never pile up. The counter is sized by the interface's scale, the
 * card by the board's own.
 */
#include "game/ui/hud/QBWaveBoard.h"

#include <algorithm>
#include <cmath>

#include "game/battle/QBLevel.h"
#include "game/battle/QBWaveManager.h"
#include "game/catalog/QBEnemyWave.h"
#include "game/shell/QBAppSettings.h"
#include "game/ui/QBTextButton.h"
#include "game/ui/QBUiArt.h"
#include "game/ui/hud/QBLevelGui.h"

namespace {

// The width below counts this word's four letters at 8 units each, 32 in all, so the two must
// change together.
const char* const kCaption = "Next";
// The caption's width at scale 1, in font units.
constexpr float kCaptionWidth = 4.f * 8.f;

}  // namespace

QBWaveBoard* QBWaveBoard::create(const QBLevelGui& gui, eng::Rect barBox, float scale,
                                 float guiScale) {
    return eng::makeAutoreleased<QBWaveBoard>(gui, barBox, scale, guiScale);
}

bool QBWaveBoard::init(const QBLevelGui& gui, eng::Rect barBox, float scale, float guiScale) {
    if (!Node::init()) {
        return false;
    }
    // Only the address is kept and every refresh reads through it, so the interface must outlive
    // this board's updates.
    m_gui = &gui;
    m_scale = scale;
    m_counter = eng::Label::create(counterText(0, 0), QBAppSettings::m_fontPath);
    if (m_counter) {
        m_counter->setColor(QBTextButton::kPressedInk);
        m_counter->setScale(guiScale);
        m_counter->setAnchorPoint({0.f, 0.5f});
        m_counter->setPosition(barBox.maxX() + kCounterGap * guiScale, barBox.midY());
        addChild(m_counter);
    }
    refresh();
    scheduleUpdate();
    return true;
}

std::string QBWaveBoard::counterText(int wave, int total) {
    return "Wave " + std::to_string(wave) + "/" + std::to_string(total);
}

// Whole multiples only: a cell of 40 gives a picture 16 high a scale of 2. One 50 high stays at 1
// and overflows the cell, and a height of 0 also gives 1 instead of dividing by zero.
int QBWaveBoard::iconScale(float height, float cell) {
    return height > 0.f ? std::max(1, static_cast<int>(std::floor(cell / height))) : 1;
}

void QBWaveBoard::update(float) {
    refresh();
}

void QBWaveBoard::refresh() {
    const QBLevel* level = m_gui->level();
    const QBWaveManager* waves = level ? level->waveManager() : nullptr;
    if (!waves) {
        // Leaves the remembered state untouched, so the first refresh that finds a manager is
        // still compared with the initial values.
        return;
    }
    const int started = waves->wavesStarted();
    const QBTextButton* button = m_gui->nextWaveButton();
    // Being true implies a button, which the call to showIcons below relies on when it reads the
    // button's box.
    const bool between = button && waves->hasWavesLeft();
    if (started == m_shownWave && between == m_shownBetween) {
        return;
    }
    m_shownWave = started;
    m_shownBetween = between;
    if (m_counter) {
        // Between waves the counter names the coming wave: with 2 of 10 started it reads "Wave
        // 3/10", and once the third starts and the button is gone it stays at 3. The started count
        // also serves as the index of the coming wave.
        m_counter->setString(counterText(between ? started + 1 : started, waves->wavesTotal()));
    }
    clearIcons();
    if (const QBEnemyWave* coming = between ? waves->wave(started) : nullptr) {
        showIcons(coming->shipTypes(), button->boundingBox());  // both in the HUD's space
    }
}

void QBWaveBoard::showIcons(const std::vector<int>& types, const eng::Rect& button) {
    const float s = m_scale;
    std::vector<eng::RefPtr<eng::Sprite>> pictures;
    for (const int type : types) {
        if (eng::Sprite* picture = QBUiArt::shipPicture(type)) {
            pictures.emplace_back(picture);
            // Recorded only for types that have a picture, so this list and the pictures keep
            // matching positions.
            m_iconTypes.push_back(type);
        }
    }
    // A wave of many kinds draws them smaller, down to their own size, to keep the row short.
    const float widest = kRowShare * m_gui->visibleSize().width;
    float rowWidth = 0.f;  // on screen
    // The cell shrinks one HUD unit a pass until the row fits or every picture is at scale 1. Two
    // pictures 30 wide and 20 high take 120 plus the gap in a cell of 40, but 60 plus the gap at
    // 39. The scales of the last pass are the ones drawn.
    for (float cell = kIconCell * s; cell >= 1.f; cell -= s) {
        rowWidth = 0.f;
        bool smallest = true;
        for (const eng::RefPtr<eng::Sprite>& picture : pictures) {
            const eng::Size size = picture->contentSize();
            const int k = iconScale(size.height, cell);
            smallest = smallest && k == 1;
            picture->setScale(static_cast<float>(k));
            rowWidth += size.width * static_cast<float>(k);
        }
        // The floor of 1 keeps the unsigned subtraction from wrapping when there are no pictures.
        rowWidth += kIconGap * s * static_cast<float>(std::max<size_t>(pictures.size(), 1) - 1);
        if (rowWidth <= widest || smallest) {
            break;
        }
    }
    if (pictures.empty()) {
        return;
    }
    // A card as high as the button, over it and flush with its right edge: "Next" over the row
    // of pictures. Above rather than beside it, the card keeps clear of the level's banner in
    // the middle of the screen.
    const eng::Size card{std::max(rowWidth / s, kCaptionWidth) + 2.f * kCardPadding,
                         button.size.height / s};
    const float right = button.maxX();
    const float bottom = button.maxY() + QBLevelGui::kBetweenButtons * s;
    // The frame is built in unscaled units and then scaled by s, which is why the on-screen
    // lengths were divided by s: a button 60 high at s 2 gives a card of 30, drawn 60 high.
    m_card = QBUiArt::frame(QBUiArt::kWindowPanel, card);
    if (m_card) {
        m_card->setScale(s);
        m_card->setAnchorPoint({1.f, 0.f});
        m_card->setPosition(right, bottom);
        addChild(m_card);
    }
    const float middle = right - card.width * s / 2.f;
    m_caption = eng::Label::create(kCaption, QBAppSettings::m_fontPath);
    if (m_caption) {
        // Midway between the pictures' cell and the card's top edge.
        const float above = kCardPadding + kIconCell;
        m_caption->setColor(QBTextButton::kPressedInk);
        m_caption->setScale(s);
        m_caption->setAnchorPoint({0.5f, 0.5f});
        m_caption->setPosition(middle, bottom + (above + card.height) / 2.f * s);
        addChild(m_caption);
    }
    // Uses the full cell even when the pictures were shrunk, so small rows sit at the same height
    // as large ones.
    const float iconsMiddle = bottom + (kCardPadding + kIconCell / 2.f) * s;
    float x = middle - rowWidth / 2.f;
    for (const eng::RefPtr<eng::Sprite>& picture : pictures) {
        picture->setAnchorPoint({0.f, 0.5f});
        picture->setPosition(x, iconsMiddle);
        addChild(picture);
        // The picture's scale already includes the screen scale, having been fitted to a cell
        // multiplied by s; only the gap still needs s.
        x += picture->contentSize().width * picture->scaleX() + kIconGap * s;
    }
    m_icons = std::move(pictures);
}

// Works on a board that has shown nothing, as the card and caption may be null. Nodes leave their
// parent before the references are dropped, so they are still held during removal.
void QBWaveBoard::clearIcons() {
    for (const eng::RefPtr<eng::Sprite>& icon : m_icons) {
        icon->removeFromParent(true);
    }
    m_icons.clear();
    m_iconTypes.clear();
    for (eng::Node* part :
         {static_cast<eng::Node*>(m_card.get()), static_cast<eng::Node*>(m_caption.get())}) {
        if (part) {
            part->removeFromParent(true);
        }
    }
    m_card = nullptr;
    m_caption = nullptr;
}
