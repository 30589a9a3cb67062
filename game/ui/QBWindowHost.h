#pragma once
// Whoever shows modal windows (the level's interface, a menu) and knows how to take one down
// again: removing its overlay, resuming what the window paused, forgetting a selection.
//
// A window never knows its host's class. The host hands itself to the window when it opens it
// (QBWindow::setHost) and takes itself back when it closes it; QBWindow::closeBtn_onPress asks
// that host to close the window. A window that no host shows (a menu adds it directly and gives
// its close button its own action) is simply left alone.

class QBWindow;

class QBWindowHost {
public:
    virtual ~QBWindowHost() = default;
    virtual void closeWindow(QBWindow* window, bool clearSelection) = 0;
};
