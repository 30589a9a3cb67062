#pragma once
// Whoever shows modal windows (the level's interface, a menu) and knows how to take one down
// again: removing its overlay, resuming what the window paused, forgetting a selection.
//
// A window never knows its host's class. QBWindow::closeBtn_onPress walks up from the window
// through its ancestors and asks the first one that is a QBWindowHost to close it, so a window
// opened inside the level's interface finds that interface without a global, and a window
// that sits in no host (a menu adds it directly and gives its close button its own action)
// is simply left alone.

class QBWindow;

class QBWindowHost {
public:
    virtual ~QBWindowHost() = default;
    virtual void closeWindow(QBWindow* window, bool clearSelection) = 0;
};
