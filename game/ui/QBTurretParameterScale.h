#pragma once
// One row of a parameter table in the info windows: a white caption with a thin 78 x 8 bar
// under it, and optionally the figure the bar stands for to its right. The node's origin is
// the caption's top-left corner; values above 1 show a full bar.

#include <string>

#include "engine/base/Ref.h"
#include "engine/scene/Node.h"
#include "engine/text/Label.h"
#include "game/ui/QBProgressBar.h"

class QBTurretParameterScale : public eng::Node {
public:
    static constexpr eng::Size kBarSize{78, 8};

    static QBTurretParameterScale* create(const std::string& caption, float value);
    bool init(const std::string& caption, float value);

    // Space between the bar's right end and its figure.
    static constexpr float kFigureGap = 6;

    // Shows `text` right of the bar, on its middle line; an empty text takes it away.
    void setFigure(const std::string& text);
    // nullptr until a figure is set.
    eng::Label* figure() const { return m_figure.get(); }

    eng::Label* label() const { return m_label.get(); }
    QBProgressBar* bar() const { return m_bar.get(); }

private:
    eng::RefPtr<eng::Label> m_label;
    eng::RefPtr<QBProgressBar> m_bar;
    eng::RefPtr<eng::Label> m_figure;
};
