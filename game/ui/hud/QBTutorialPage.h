#pragma once
// What the five tutorial pages share: each is this template over its own class and page
// number, so a page class only names itself and its rows stay in QBTutorialWindow's table.

#include "game/ui/hud/QBTutorialWindow.h"

template <class Page, int Number>
class QBTutorialPage : public QBTutorialWindow {
    static_assert(Number >= kFirstPage && Number <= kLastPage);

public:
    static constexpr int kPage = Number;

    static Page* create() { return eng::makeAutoreleased<Page>(); }
    bool init() override { return initPage(Number); }

protected:
    QBTutorialPage() = default;
};
