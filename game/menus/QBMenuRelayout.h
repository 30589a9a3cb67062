#pragma once
// A menu lays itself out once, when it is made, for the visible size of that moment. Where the
// visible size changes under a running menu (a phone turned, a browser window resized) the menu
// is made again for the new size; a battle keeps its layout (its picture is fitted instead).

class QBMenuRelayout {
public:
    // Replaces the running menu by a new one of its kind when it was laid out for another size
    // than the visible one and no other scene is on its way; true when it did.
    static bool follow();
};
