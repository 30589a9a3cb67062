#pragma once
// A stock count on its button: the number, white, on a small dark frame that keeps it legible
// over the button's light art. The badge hangs from its top-right corner (its position), so
// it stays in the button's corner however many digits the count has; it is drawn at the GUI
// scale like every counter.

#include <string>

#include "engine/base/Ref.h"
#include "engine/render/NineSliceSprite.h"
#include "engine/scene/Node.h"
#include "engine/text/Label.h"

class QBCountBadge : public eng::Node {
public:
    // Around the number inside the frame, in unscaled units: each side, and below and above.
    static constexpr float kPaddingX = 3;
    static constexpr float kPaddingY = 2;

    static QBCountBadge* create(const std::string& text);
    bool init(const std::string& text);

    void setText(const std::string& text);
    eng::Label* label() const { return m_label.get(); }

protected:
    QBCountBadge() = default;
    template <typename T, typename... Args>
    friend T* eng::makeAutoreleased(Args&&... args);

private:
    // Fits the frame (and the badge's size) around the number.
    void layout();

    eng::RefPtr<eng::NineSliceSprite> m_frame;
    eng::RefPtr<eng::Label> m_label;
};
