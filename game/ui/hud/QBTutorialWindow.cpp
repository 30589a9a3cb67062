#include "game/ui/hud/QBTutorialWindow.h"

#include <algorithm>
#include <array>
#include <string>

#include "game/battle/QBLevel.h"
#include "game/ui/QBUiArt.h"
#include "game/ui/hud/QBLevelGui.h"
#include "game/ui/hud/QBTutorialWindow1.h"
#include "game/ui/hud/QBTutorialWindow2.h"
#include "game/ui/hud/QBTutorialWindow3.h"
#include "game/ui/hud/QBTutorialWindow4.h"
#include "game/ui/hud/QBTutorialWindow5.h"

namespace {

using Placement = QBTutorialWindow::Placement;

enum class Action { Back, Next, Close };

struct ButtonRow {
    const char* caption;
    eng::Size size;  // 0 x 0: automatic
    Placement at;
    Action action;
};

struct PageRow {
    const char* picture;
    std::vector<ButtonRow> buttons;  // left to right
    bool showsBanner;                // closing it ends the level's start sequence (which
                                     // its close button may do before the last page)
};

constexpr eng::Size kSmallButton{50, 30};
constexpr eng::Size kAutomatic{0, 0};
// Flush with the picture's right / left edge one button width in, the middle, and the wide
// last button a little further in from the right.
constexpr Placement kRight{0.5f, -1.f, 0.f};
// With a picture 400 wide and a button 50 wide the centre lands at -200 + 50 = -150, so half a
// button's width stays free at the edge.
constexpr Placement kLeft{-0.5f, 1.f, 0.f};
constexpr Placement kMiddle{0.f, 0.f, 0.f};
// For a button 100 wide on a 400 wide picture this is 200 - 50 - 15 = 135, leaving 15 units to the
// right edge.
constexpr Placement kRightInset{0.5f, -0.5f, -15.f};

const PageRow& pageRow(int page) {
    using W = QBTutorialWindow;
    static const std::array<PageRow, W::kLastPage> kPages = {{
        {"tutorial_1.png", {{W::kCaptionNext, kSmallButton, kRight, Action::Next}}, true},
        {"tutorial_2.png",
         {{W::kCaptionBack, kSmallButton, kLeft, Action::Back},
          {W::kCaptionNext, kSmallButton, kRight, Action::Next}},
         true},
        {"tutorial_3.png", {{W::kCaptionToBattle, kAutomatic, kRightInset, Action::Close}}, true},
        {"tutorial_4.png", {{W::kCaptionOk, kSmallButton, kMiddle, Action::Close}}, false},
        {"tutorial_5.png", {{W::kCaptionOk, kSmallButton, kMiddle, Action::Close}}, true},
    }};
    return kPages[static_cast<size_t>(page - W::kFirstPage)];
}

// Which levels teach what: (pack, index) and the page.
struct LevelPage {
    int pack;
    int levelIndex;
    int page;
};
// Both numbers count from 0: the first level of pack 0 starts with page 1 and the second with page
// 5.
constexpr LevelPage kPagesOnStart[] = {{0, 0, 1}, {0, 1, 5}};
constexpr LevelPage kPagesAfterFirstWave[] = {{0, 0, 4}};

template <size_t N>
int pageFor(const LevelPage (&table)[N], int pack, int levelIndex) {
    for (const LevelPage& row : table) {
        if (row.pack == pack && row.levelIndex == levelIndex) {
            return row.page;
        }
    }
    // 0 lies below kFirstPage, so it cannot be mistaken for a page.
    return 0;
}

}  // namespace

QBTutorialWindow* QBTutorialWindow::createPage(int page) {
    switch (page) {
        case QBTutorialWindow1::kPage:
            return QBTutorialWindow1::create();
        case QBTutorialWindow2::kPage:
            return QBTutorialWindow2::create();
        case QBTutorialWindow3::kPage:
            return QBTutorialWindow3::create();
        case QBTutorialWindow4::kPage:
            return QBTutorialWindow4::create();
        case QBTutorialWindow5::kPage:
            return QBTutorialWindow5::create();
        default:
            return nullptr;
    }
}

int QBTutorialWindow::pageOnStart(int pack, int levelIndex) {
    return pageFor(kPagesOnStart, pack, levelIndex);
}

int QBTutorialWindow::pageAfterFirstWave(int pack, int levelIndex) {
    return pageFor(kPagesAfterFirstWave, pack, levelIndex);
}

eng::Vec2 QBTutorialWindow::buttonCentre(const Placement& placement, eng::Size picture,
                                         eng::Size button) {
    return {placement.pictureWidths * picture.width + placement.buttonWidths * button.width +
                placement.offset,
            -picture.height / 2.f + button.height};
}

bool QBTutorialWindow::initPage(int page) {
    if (!QBWindow::init() || page < kFirstPage || page > kLastPage) {
        return false;
    }
    setTag(WindowUntagged);
    m_page = page;
    const PageRow& row = pageRow(page);
    m_picture = QBUiArt::sprite(row.picture);
    if (!m_picture) {
        return false;
    }
    const eng::Size picture = m_picture->contentSize();
    m_picture->setAnchorPoint({0.5f, 0.5f});
    m_picture->setPosition(0.f, 0.f);
    addChild(m_picture);
    setContentSize(picture);
    for (const ButtonRow& b : row.buttons) {
        void (QBTutorialWindow::*action)(eng::Ref*, int) = nullptr;
        switch (b.action) {
            case Action::Back:
                action = &QBTutorialWindow::backBtnCallback;
                break;
            case Action::Next:
                action = &QBTutorialWindow::nextBtnCallback;
                break;
            case Action::Close:
                action = &QBTutorialWindow::closeBtnCallback;
                break;
        }
        QBTextButton* button = QBTextButton::createInked(
            b.caption, b.size,
            [this, action](eng::Ref* sender, int event) { (this->*action)(sender, event); });
        if (!button) {
            return false;
        }
        button->setPosition(buttonCentre(b.at, picture, button->contentSize()));
        addChild(button);
        m_buttons.emplace_back(button);
    }
    // In the picture's top-right corner, as on every window.
    m_closeButton = addCloseButton(m_picture.get());
    return true;
}

void QBTutorialWindow::closeBtn_onPress(eng::Ref*, int) {
    close(pageRow(m_page).showsBanner);
}

void QBTutorialWindow::nextBtnCallback(eng::Ref*, int) {
    // The table gives Next to pages 1 and 2 and Back to page 2, so the number stays between 1 and
    // 3.
    turnTo(m_page + 1);
}

void QBTutorialWindow::backBtnCallback(eng::Ref*, int) {
    turnTo(m_page - 1);
}

void QBTutorialWindow::turnTo(int page) {
    QBLevelGui* gui = QBLevelGui::hostOf(this);
    if (!gui) {
        return;
    }
    // The other page takes this one's slot; opening it closes this page (which may let go of
    // the last reference to it) within the same call.
    const eng::RefPtr<QBTutorialWindow> self(this);
    // createPage gives null both for a number outside the table and for a page whose init failed.
    if (QBTutorialWindow* next = createPage(page)) {
        gui->openWindow(next);
    } else {
        // Without that page the tutorial ends here rather than leave the level unstarted.
        close(true);
    }
}

void QBTutorialWindow::closeBtnCallback(eng::Ref*, int) {
    close(pageRow(m_page).showsBanner);
}

void QBTutorialWindow::close(bool showBanner) {
    QBLevelGui* gui = QBLevelGui::hostOf(this);
    if (!gui) {
        return;
    }
    const eng::RefPtr<QBTutorialWindow> self(this);
    // Found before closing: the closed page no longer sits in the level.
    QBLevel* level = QBLevelGui::levelOf(this);
    gui->closeWindow(this, true);
    if (level && showBanner) {
        level->showLevelInfoOnStart();
    }
}
