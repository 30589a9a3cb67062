// The window base: defaults, the standard furniture, and closing through the host.

#include <vector>

#include "game/ui/QBIconButton.h"
#include "game/ui/QBWindow.h"
#include "tests/game/ui/UiFixture.h"

using ui_test::UiTest;

namespace {

// A closable window as the real ones build it.
class PanelWindow : public QBWindow {
public:
    // Autoreleased: the pool holds the new window until a parent takes it, so a test must attach
    // it before the pool drains or hold its own reference.
    static PanelWindow* create() { return eng::makeAutoreleased<PanelWindow>(); }
    bool init() override {
        if (!QBWindow::init()) {
            return false;
        }
        // The base leaves a window untagged, so each concrete window names its own kind during
        // init.
        setTag(WindowShop);
        panel = addPanel({200, 130});
        close = addCloseButton(panel);
        // Fails init when either part is missing, so the tests can use both pointers without
        // checking them.
        return panel && close;
    }
    const char* className() const override { return "PanelWindow"; }

    eng::NineSliceSprite* panel = nullptr;
    QBIconButton* close = nullptr;
};

// Stands in for the level's interface: takes the window down when asked.
class Host : public eng::Node, public QBWindowHost {
public:
    static Host* create() { return eng::makeAutoreleased<Host>(); }
    void closeWindow(QBWindow* window, bool clearSelection) override {
        // Recorded before the removal, because taking the window off its parent may drop the last
        // reference. The stored pointer then serves only for comparison and must not be followed.
        closed.push_back({window, clearSelection});
        window->removeFromParent();
    }
    struct Close {
        QBWindow* window;
        bool clearSelection;
    };
    std::vector<Close> closed;
};

}  // namespace

using WindowTest = UiTest;

TEST_F(WindowTest, StartsCentredUntaggedAndWithoutOverlay) {
    QBWindow* w = QBWindow::create();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->relativePosition(), eng::Vec2(0.5f, 0.5f));
    EXPECT_EQ(w->overlay(), nullptr);
    EXPECT_EQ(w->tag(), QBWindow::WindowUntagged);
    EXPECT_EQ(w->childCount(), 0u) << "furniture is each window's own";
    EXPECT_EQ(w->host(), nullptr);
}

TEST_F(WindowTest, PanelIsCentredAndTheCloseButtonSitsInItsCorner) {
    PanelWindow* w = show(PanelWindow::create(), {240, 160});
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->panel->worldBoundingBox(), eng::Rect(140, 95, 200, 130));
    EXPECT_EQ(w->contentSize(), eng::Size(200, 130));
    EXPECT_EQ(w->close->contentSize(), eng::Size(45, 39));
    // Inside the panel, the frame's width in from its top and right edges.
    EXPECT_EQ(w->close->worldBoundingBox(), eng::Rect(340 - 4 - 45, 225 - 4 - 39, 45, 39));
    EXPECT_EQ(w->close->highlightedIcon()->isVisible(), false);
}

TEST_F(WindowTest, CloseButtonAsksTheHostToCloseAndClearTheSelection) {
    Host* host = show(Host::create(), {0, 0});
    PanelWindow* w = PanelWindow::create();
    w->setPosition(240, 160);
    host->addChild(w);
    w->setHost(host);  // as the host does when it opens a window

    tap(w->close);
    ASSERT_EQ(host->closed.size(), 1u);
    EXPECT_EQ(host->closed[0].window, w);
    EXPECT_TRUE(host->closed[0].clearSelection);
    EXPECT_EQ(clicks(), 1) << "the click plays even though the window is gone";
    frames(1);

    tap(eng::Vec2(313, 201));
    EXPECT_EQ(host->closed.size(), 1u) << "a closed window takes no more taps";
}

TEST_F(WindowTest, AWindowOutsideAnyHostIsLeftAlone) {
    PanelWindow* w = show(PanelWindow::create(), {240, 160});
    tap(w->close);
    EXPECT_EQ(w->parent(), scene.get());
    EXPECT_EQ(clicks(), 1);

    // Sitting under a host is not being shown by it: only the host that opened it closes it.
    Host* host = show(Host::create(), {0, 0});
    PanelWindow* stray = PanelWindow::create();
    stray->setPosition(240, 160);
    host->addChild(stray);
    tap(stray->close);
    EXPECT_TRUE(host->closed.empty());
}

TEST_F(WindowTest, OverlayIsOnlyRemembered) {
    eng::RefPtr<eng::Node> dimmer(eng::Node::create());
    QBWindow* w = QBWindow::create();
    w->setOverlay(dimmer);
    EXPECT_EQ(w->overlay(), dimmer.get());
    // Read before a frame runs, so the pool's reference still counts. A window that retained its
    // overlay would make it three.
    EXPECT_EQ(dimmer->referenceCount(), 2u) << "the pool and the test; the window holds none";
    EXPECT_EQ(dimmer->parent(), nullptr);
}
