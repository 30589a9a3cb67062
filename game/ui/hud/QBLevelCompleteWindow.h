#pragma once
// The window of a won level: its rating (one to three stars, or the perfect picture), the score
// table and the ways on (Restart, Levels, and Next level while the pack has one), with three
// share icons.
//
// The table shows the figures the level computed when it saved the win (the QBLevelOutcome),
// never a second computation of its own, so its total is always the score that was stored.
// Every way on is taken at most once (QBOutcomeWindowKit::leave). A win that earned stocks
// (QBStockRewards) shows each, its icon and "+N", in a row over the buttons.
//
// A rating that is not perfect shows three star places, unearned grey, and fills the earned
// ones one after another (kFirstFill, then every kFillStep, real time: the window's own
// actions, which the level's pause does not stop), so the rating is read as it is given; it is
// over in little more than a second.

#include <array>
#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/text/Label.h"
#include "game/battle/QBLevelOutcome.h"
#include "game/progress/QBStockRewards.h"
#include "game/ui/QBButton.h"
#include "game/ui/QBWindow.h"

class QBLevelCompleteWindow : public QBWindow {
public:
    enum ButtonTag : int {
        TagRestart = 0,
        TagLevels = 1,
        TagNextLevel = 2,
        TagShareFacebook = 3,
        TagShareTwitter = 4,
        TagShareEmail = 5,
    };
    static constexpr const char* kCaptionFacebook = "share facebook";
    static constexpr const char* kCaptionTwitter = "share twitter";
    static constexpr const char* kCaptionEmail = "share email";
    static constexpr int kTableRows = 4;
    static constexpr int kStarPlaces = 3;
    static constexpr float kFirstFill = 0.4f;  // seconds after opening
    static constexpr float kFillStep = 0.3f;   // between two stars
    static constexpr float kFillTime = 0.15f;  // a star's tint from grey to full colour

    // The share post for a player whose best scores add up to `scoreTotal`.
    static std::string shareText(int scoreTotal);

    static constexpr const char* kEarnedCaption = "Earned:";

    // One stock earned, as the window shows it.
    struct EarnedItem {
        QBPlayerInfoObserver::Stock stock;
        eng::RefPtr<eng::Sprite> icon;
        eng::RefPtr<eng::Label> count;  // "+N"
    };

    // `pack` and `index` name the level won (whether a next one follows in its pack);
    // `earned` is what the win added to the stocks.
    static QBLevelCompleteWindow* create(const QBLevelOutcome& outcome, int pack, int index,
                                         const QBEarnedStocks& earned = {});
    bool init(const QBLevelOutcome& outcome, int pack, int index, const QBEarnedStocks& earned);
    const char* className() const override { return "QBLevelCompleteWindow"; }

    bool isPerfect() const { return m_perfect; }
    // The stars earned (0 for a perfect result), and how many have been filled so far.
    int starsShown() const { return m_stars; }
    int starsFilled() const { return m_filled; }
    // The star places, left to right (none for a perfect result).
    const std::vector<eng::RefPtr<eng::Sprite>>& starPlaces() const { return m_starPlaces; }
    // A button by its tag, or nullptr.
    QBButton* button(int tag) const;
    // Row 0 to 3 of the table: kills, base, gold, total.
    eng::Label* tableCaption(int row) const;
    eng::Label* tableValue(int row) const;
    // The stocks earned, in stock order; empty when the win earned none.
    const std::vector<EarnedItem>& earned() const { return m_earned; }

    void btnCallback(eng::Ref* sender, int controlEvent);
    void shareBtnCallback(eng::Ref* sender, int controlEvent);

protected:
    QBLevelCompleteWindow() = default;
    template <typename T, typename... Args>
    friend T* eng::makeAutoreleased(Args&&... args);

private:
    struct Placement;
    void addPerfectDecorations(const eng::Rect& panel);
    void addResult(const Placement& layout);
    void addShareIcons(const Placement& layout);
    void addTable(const Placement& layout, const QBLevelOutcome& outcome);
    void addButtons(const eng::Rect& panel, bool hasNextLevel);
    void addEarned(const eng::Rect& panel, const QBEarnedStocks& earned);
    void fillStars();
    void fillNextStar();

    bool m_perfect = false;
    int m_stars = 0;
    int m_filled = 0;
    std::vector<eng::RefPtr<eng::Sprite>> m_starPlaces;
    std::array<eng::RefPtr<eng::Label>, kTableRows> m_captions;
    std::array<eng::RefPtr<eng::Label>, kTableRows> m_values;
    std::vector<EarnedItem> m_earned;
};
