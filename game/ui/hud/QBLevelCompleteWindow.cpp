/*
 * Builds the window of a won level and answers its buttons. init sizes the panel, records the
 * rating, gets one set of positions from the layout class using the real picture sizes, and then
 * lets each add method place its own part. The rating has to be stored before the parts are added,
 * because it decides between the perfect title and the star row. The star row goes on changing
 * after init, driven by a timed action sequence. Presses return through two callbacks: the ways on
 * go to Kit::leave with the level of the hosting interface, the share icons to the platform
 * services.
 */
#include "game/ui/hud/QBLevelCompleteWindow.h"

#include <algorithm>
#include <cstdio>
#include <iterator>
#include <utility>
#include <vector>

#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/TintTo.h"
#include "game/battle/QBLevel.h"
#include "game/catalog/QBLevelsHelper.h"
#include "game/progress/QBPlayerInfo.h"
#include "game/services/QBPlatformServices.h"
#include "game/services/ox/Ads.h"
#include "game/services/ox/SWProfile.h"
#include "game/ui/QBIconButton.h"
#include "game/ui/QBUiArt.h"
#include "game/ui/hud/QBLevelGui.h"
#include "game/ui/hud/QBOutcomeWindowKit.h"
#include "game/ui/hud/QBOutcomeWindowLayout.h"
#include "game/ui/hud/QBTurretWindowLayout.h"

namespace {

using Kit = QBOutcomeWindowKit;
using Layout = QBOutcomeWindowLayout;

constexpr const char* kVictoryPicture = "gui/victory_img.png";
constexpr const char* kPerfectPicture = "gui/perfect_img.png";
constexpr const char* kPerfectTitle = "gui/perfect_title.png";
constexpr const char* kPerfectStarsLeft = "gui/perfect_stars_left.png";
constexpr const char* kPerfectStarsRight = "gui/perfect_stars_right.png";
constexpr QBUiArt::Region kStar{QBUiArt::kIcons, {273, 0, 23, 24}};
constexpr eng::Vec2 kTitleAnchor{0.5f, 1.f};
// The two star pictures hang slightly outside the panel's corners: with the anchor at a tenth of
// its width, a picture 200 wide placed on the left corner reaches 20 past it. The right one
// mirrors this with 0.9.
constexpr eng::Vec2 kStarsLeftAnchor{0.1f, 0.1f};
constexpr eng::Vec2 kStarsRightAnchor{0.9f, 0.1f};
constexpr float kVictoryScale = 1.8f;
constexpr const char* kOfferWallEvent = "OfferWall";

// Ties a button tag, which shareBtnCallback switches on, to the picture and caption shown for it.
struct ShareIcon {
    int tag;
    const char* file;
    const char* caption;
};
// The order matters: entry i takes position shareIcons[i] of the layout, and init measures entry 0
// to stand for the size of them all.
constexpr ShareIcon kShareIcons[] = {
    {QBLevelCompleteWindow::TagShareFacebook, "share_facebook.png",
     QBLevelCompleteWindow::kCaptionFacebook},
    {QBLevelCompleteWindow::TagShareTwitter, "share_twitter.png",
     QBLevelCompleteWindow::kCaptionTwitter},
    {QBLevelCompleteWindow::TagShareEmail, "share_email.png", QBLevelCompleteWindow::kCaptionEmail},
};

// A picture that could not be made counts as zero size, so the layout can still be computed
// without it.
eng::Size sizeOf(const eng::Node* node) {
    return node ? node->contentSize() : eng::Size{};
}

}  // namespace

// Carries the computed positions together with the very sprites that were measured for them, so
// nothing is loaded twice. The RefPtrs keep those sprites alive between their creation in init and
// addChild in addResult.
struct QBLevelCompleteWindow::Placement {
    QBOutcomeWindowLayout::Complete at;
    eng::RefPtr<eng::Sprite> picture;
    eng::RefPtr<eng::Sprite> title;  // the perfect title
};

std::string QBLevelCompleteWindow::shareText(int scoreTotal) {
    // The fixed words take 81 characters and the longest 32-bit int 11, so the text fits well
    // within the buffer; snprintf would cut a longer wording short instead of overrunning.
    char text[160];
    std::snprintf(text, sizeof text,
                  "I bet you can't beat my score on Orbit Warden TD : %d points. Try it if you "
                  "dare :)",
                  scoreTotal);
    return text;
}

QBLevelCompleteWindow* QBLevelCompleteWindow::create(const QBLevelOutcome& outcome, int pack,
                                                     int index, const QBEarnedStocks& earned) {
    return eng::makeAutoreleased<QBLevelCompleteWindow>(outcome, pack, index, earned);
}

// Fails only when the base window does. A picture, label or button that cannot be made is left out
// by the add methods, and the rest of the window still opens.
bool QBLevelCompleteWindow::init(const QBLevelOutcome& outcome, int pack, int index,
                                 const QBEarnedStocks& earned) {
    if (!QBWindow::init()) {
        return false;
    }
    setTag(WindowLevelComplete);
    // A win with stocks asks for a different panel size. QBLevelGui::showLevelFinalScreen makes
    // the same call with the same condition, so the two must change together.
    const eng::Size panelSize = Layout::completePanel(!earned.empty());
    addPanel(panelSize);
    const eng::Rect panel = QBTurretWindowLayout::panel(panelSize);
    m_perfect = outcome.status == QBLevelInfo::Perfect;
    m_stars = Layout::stars(outcome.status);
    if (m_perfect) {
        // Behind everything else: the bottom row may stand over them.
        addPerfectDecorations(panel);
    }
    Placement layout;
    layout.picture = QBUiArt::sprite(m_perfect ? kPerfectPicture : kVictoryPicture);
    // Made only to be measured; addShareIcons creates the sprites that are really shown.
    const eng::Sprite* icon = QBUiArt::sprite(kShareIcons[0].file);
    // Without a perfect result there is no title, and sizeOf then hands the layout a zero size for
    // it.
    layout.title = m_perfect ? QBUiArt::sprite(kPerfectTitle) : nullptr;
    layout.at = Layout::complete(panel, sizeOf(icon), sizeOf(layout.picture.get()),
                                 sizeOf(layout.title.get()), Kit::lineHeight(), m_perfect);
    addResult(layout);
    addShareIcons(layout);
    addTable(layout, outcome);
    addButtons(panel, QBLevelsHelper::instance()->hasNextLevel(pack, index));
    addEarned(panel, earned);
    return true;
}

void QBLevelCompleteWindow::addPerfectDecorations(const eng::Rect& panel) {
    const struct {
        const char* file;
        eng::Vec2 anchor;
        eng::Vec2 at;
    } pieces[] = {
        {kPerfectStarsLeft, kStarsLeftAnchor, {panel.minX(), panel.minY()}},
        {kPerfectStarsRight, kStarsRightAnchor, {panel.maxX(), panel.minY()}},
    };
    for (const auto& piece : pieces) {
        if (eng::Sprite* s = QBUiArt::sprite(piece.file)) {
            s->setAnchorPoint(piece.anchor);
            s->setPosition(piece.at);
            addChild(s);
        }
    }
}

// Shows the picture in either case, then takes one of two paths: a perfect result gets its title
// and returns early, leaving m_starPlaces empty, while any other gets the word and the star row.
void QBLevelCompleteWindow::addResult(const Placement& layout) {
    const QBOutcomeWindowLayout::Complete& at = layout.at;
    if (eng::Sprite* picture = layout.picture.get()) {
        picture->setAnchorPoint({0.5f, 0.5f});
        picture->setPosition(at.picture);
        addChild(picture);
    }
    if (m_perfect) {
        if (eng::Sprite* title = layout.title.get()) {
            title->setAnchorPoint(kTitleAnchor);
            title->setPosition(at.title);
            addChild(title);
        }
        return;
    }
    if (eng::Label* victory =
            Kit::label("Victory", QBLevelGui::kWhite, kVictoryScale, {0.5f, 0.5f})) {
        victory->setPosition(at.victory);
        addChild(victory);
    }
    // All the places start in the unearned colour, even the earned ones, which fillStars colours
    // later. A star that cannot be made is skipped, so the vector may hold fewer than kStarPlaces.
    for (int i = 0; i < kStarPlaces; ++i) {
        if (eng::Sprite* star = QBUiArt::sprite(kStar)) {
            star->setColor(QBUiArt::kUnearnedStar);
            m_starPlaces.emplace_back(star);
        }
    }
    // The row is spaced by the number of stars really made, each as wide as its region (23). The
    // offsets are relative to at.stars.x, and the left-middle anchor below makes each one a left
    // edge.
    const std::vector<float> lefts = QBTurretWindowLayout::rowLefts(
        std::vector<float>(m_starPlaces.size(), kStar.rect.size.width), at.starGap);
    for (size_t i = 0; i < m_starPlaces.size(); ++i) {
        m_starPlaces[i]->setAnchorPoint({0.f, 0.5f});
        m_starPlaces[i]->setPosition(at.stars.x + lefts[i], at.stars.y);
        addChild(m_starPlaces[i]);
    }
    fillStars();
}

// Queues one call of fillNextStar for each earned star. Three stars start to fill at 0.4, 0.7 and
// 1.0 seconds, and the last tint ends at 1.15. The count is capped at the places that exist, and
// with nothing earned no sequence is run.
void QBLevelCompleteWindow::fillStars() {
    const int earned = std::min(m_stars, static_cast<int>(m_starPlaces.size()));
    if (earned == 0) {
        return;
    }
    std::vector<eng::FiniteTimeAction*> steps{eng::DelayTime::create(kFirstFill)};
    for (int i = 0; i < earned; ++i) {
        if (i > 0) {
            steps.push_back(eng::DelayTime::create(kFillStep));
        }
        // The call takes no time within the sequence, since the tint runs on the star itself; the
        // gap between two starts is therefore exactly kFillStep. The sequence runs on this window,
        // which keeps the captured pointer valid while it plays.
        steps.push_back(eng::CallFunc::create([this] { fillNextStar(); }));
    }
    runAction(eng::Sequence::create(steps));
}

void QBLevelCompleteWindow::fillNextStar() {
    // m_filled is both the number of stars filled and the index of the next one, so it must stay
    // below the size before it is used as an index.
    if (m_filled >= static_cast<int>(m_starPlaces.size())) {
        return;
    }
    // White is the full colour here because a sprite's colour multiplies its picture: tinting to
    // white brings the original colours back.
    const eng::Color3B full = QBLevelGui::kWhite;
    m_starPlaces[static_cast<size_t>(m_filled)]->runAction(
        eng::TintTo::create(kFillTime, full.r, full.g, full.b));
    ++m_filled;
}

void QBLevelCompleteWindow::addShareIcons(const Placement& layout) {
    for (size_t i = 0; i < std::size(kShareIcons); ++i) {
        const ShareIcon& share = kShareIcons[i];
        // The button is the icon's size, the icon covering its frame.
        eng::Sprite* icon = QBUiArt::sprite(share.file);
        const eng::Size size = sizeOf(icon);
        QBIconButton* button = QBIconButton::create(
            icon, nullptr, size.width, size.height,
            [this](eng::Ref* sender, int event) { shareBtnCallback(sender, event); });
        if (!button) {
            continue;
        }
        button->setTag(share.tag);
        button->setCaption(share.caption);
        // The layout gives top-left corners for the share icons, hence this anchor.
        button->setAnchorPoint({0.f, 1.f});
        button->setPosition(layout.at.shareIcons[i]);
        addChild(button);
    }
}

// Fills the four rows from the outcome. The first three repeat their figure as points, so 90
// percent of enemies killed reads "Enemies killed: 90%" with "+90" beside it; the total is taken
// from outcome.score and not added up here.
void QBLevelCompleteWindow::addTable(const Placement& layout, const QBLevelOutcome& outcome) {
    const std::string kills = std::to_string(outcome.killPercent);
    const std::string health = std::to_string(outcome.healthPercent);
    const std::string gold = std::to_string(outcome.levelGold);
    const std::array<std::pair<std::string, std::string>, kTableRows> rows{{
        {"Enemies killed: " + kills + "%", "+" + kills},
        {"Base hp saved: " + health + "%", "+" + health},
        {"Money saved: " + gold, "+" + gold},
        {"Total score: ", std::to_string(outcome.score)},
    }};
    const QBOutcomeWindowLayout::Complete& at = layout.at;
    for (int row = 0; row < kTableRows; ++row) {
        // Rows go downwards from firstRow: row 2 stands two row steps below it. Caption and value
        // share the same y, the caption anchored at its left edge and the value at its right, so
        // the numbers line up on the right.
        const float y = at.firstRow - static_cast<float>(row) * at.rowStep;
        m_captions[row] = Kit::label(rows[row].first, QBLevelGui::kWhite, 1, {0.f, 0.5f});
        m_values[row] = Kit::label(rows[row].second, QBLevelGui::kWhite, 1, {1.f, 0.5f},
                                   eng::TextAlignment::Right);
        if (m_captions[row]) {
            m_captions[row]->setPosition(at.captionLeft, y);
            addChild(m_captions[row]);
        }
        if (m_values[row]) {
            m_values[row]->setPosition(at.valueRight, y);
            addChild(m_values[row]);
        }
    }
}

void QBLevelCompleteWindow::addButtons(const eng::Rect& panel, bool hasNextLevel) {
    struct Item {
        const char* caption;
        int tag;
    };
    std::vector<Item> items = {{Kit::kCaptionLevels, TagLevels},
                               {Kit::kCaptionRestart, TagRestart}};
    if (hasNextLevel) {
        items.push_back({Kit::kCaptionNextLevel, TagNextLevel});
    }
    // The row is laid out for the number of buttons present, two or three, so the boxes match
    // items index by index.
    const std::vector<eng::Rect> boxes =
        Layout::bottomRow(panel, std::vector<eng::Size>(items.size(), Layout::kCompleteButton));
    for (size_t i = 0; i < items.size(); ++i) {
        QBTextButton* button =
            Kit::textButton(items[i].caption, Layout::kCompleteButton, items[i].tag,
                            [this](eng::Ref* sender, int event) { btnCallback(sender, event); });
        if (button) {
            button->setAnchorPoint({0.f, 0.f});
            button->setPosition(boxes[i].origin);
            addChild(button);
        }
    }
}

// Lays out the caption and the earned stocks as one row around the middle of the panel. Counts of
// 2, 0 and 1 give the caption, the meteor icon, "+2", the health icon and "+1", and leave two
// entries in m_earned.
void QBLevelCompleteWindow::addEarned(const eng::Rect& panel, const QBEarnedStocks& earned) {
    if (earned.empty()) {
        return;
    }
    // In QBPlayerInfoObserver::Stock order.
    static constexpr QBUiArt::Region kIcons[] = {QBUiArt::kMeteorIcon, QBUiArt::kMineIcon,
                                                 QBUiArt::kHealthIcon};
    eng::RefPtr<eng::Label> caption =
        Kit::label(kEarnedCaption, QBLevelGui::kWhite, 1, {0.f, 0.5f});
    // The row's pieces left to right: the caption, then each stock's icon and count.
    std::vector<eng::Node*> pieces;
    // These are plain pointers: until addChild below, the nodes are kept alive by caption and by
    // the items in m_earned. Moving an item into the vector moves its references, not the nodes.
    if (caption) {
        pieces.push_back(caption.get());
    }
    for (int stock = 0; stock < static_cast<int>(std::size(kIcons)); ++stock) {
        const int count = earned.counts[stock];
        if (count <= 0) {
            continue;
        }
        const std::string number = std::to_string(count);
        EarnedItem item{static_cast<QBPlayerInfoObserver::Stock>(stock),
                        QBUiArt::sprite(kIcons[stock]),
                        Kit::label("+" + number, QBLevelGui::kWhite, 1, {0.f, 0.5f})};
        for (eng::Node* piece : {static_cast<eng::Node*>(item.icon.get()),
                                 static_cast<eng::Node*>(item.count.get())}) {
            if (piece) {
                pieces.push_back(piece);
            }
        }
        m_earned.push_back(std::move(item));
    }
    std::vector<float> widths;
    for (const eng::Node* piece : pieces) {
        // contentSize leaves out the node's own scale, so it is multiplied in to get the width
        // seen on screen.
        widths.push_back(piece->contentSize().width * piece->scaleX());
    }
    const std::vector<float> lefts = QBTurretWindowLayout::rowLefts(widths, Layout::kEarnedGap);
    const float y = Layout::earnedRow(panel);
    for (size_t i = 0; i < pieces.size(); ++i) {
        pieces[i]->setAnchorPoint({0.f, 0.5f});
        pieces[i]->setPosition(panel.midX() + lefts[i], y);
        addChild(pieces[i]);
    }
}

QBButton* QBLevelCompleteWindow::button(int tag) const {
    // The cast also turns a missing child, or one that is not a button, into nullptr.
    return dynamic_cast<QBButton*>(getChildByTag(tag));
}

eng::Label* QBLevelCompleteWindow::tableCaption(int row) const {
    // A row outside the table gives nullptr, as does a label that could not be made.
    return row >= 0 && row < kTableRows ? m_captions[row].get() : nullptr;
}

eng::Label* QBLevelCompleteWindow::tableValue(int row) const {
    return row >= 0 && row < kTableRows ? m_values[row].get() : nullptr;
}

void QBLevelCompleteWindow::btnCallback(eng::Ref* sender, int) {
    const auto* pressed = dynamic_cast<QBButton*>(sender);
    if (!pressed) {
        return;
    }
    // Maps this window's tags to the exits the outcome windows share. A tag that is not listed
    // here leads nowhere.
    static constexpr Kit::ExitButton kExits[] = {{TagRestart, Kit::ExitRestart},
                                                 {TagLevels, Kit::ExitLevelSelect},
                                                 {TagNextLevel, Kit::ExitNextLevel}};
    if (const auto exit = Kit::exitOf(kExits, pressed->tag())) {
        // levelOf finds the level through the window's host and gives nullptr when that host is
        // not a QBLevelGui.
        Kit::leave(*exit, QBLevelGui::levelOf(this));
    }
}

void QBLevelCompleteWindow::shareBtnCallback(eng::Ref* sender, int) {
    const auto* pressed = dynamic_cast<QBButton*>(sender);
    if (!pressed) {
        return;
    }
    const QBServicesConfig& config = QBPlatformServices::config();
    // Uses the player's total over the levels, not the score of the level just won.
    const std::string text = shareText(QBPlayerInfo::instance()->getScoreTotal());
    switch (pressed->tag()) {
        case TagShareFacebook:
            ox::SWProfile::postFacebook(text, config.storePage, config.iconPicture);
            break;
        case TagShareTwitter:
            ox::SWProfile::postTwitter(text, config.storePage, true);
            break;
        case TagShareEmail:
            // The third icon opens the offer wall.
            ox::Ads::shared()->onEvent(kOfferWallEvent, false);
            break;
        default:
            break;
    }
}
