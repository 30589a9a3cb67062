#pragma once
// The base's health as the HUD shows it along the top of the screen: the bar where the base's
// layout puts it and, under the bar's left end, the base's icon with the health as a figure
// ("35/50"). In a catalogued level the bar carries the marks of the two- and three-star
// thresholds; in survival, where stars mean nothing, it carries none.
//
// Only a view: the base keeps its health and tells the HUD when it changes.

#include <string>

#include "engine/base/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Node.h"
#include "engine/text/Label.h"
#include "game/battle/QBBaseLayout.h"

class QBProgressBar;

class QBBaseGauge : public eng::Node {
public:
    static constexpr const char* kBaseIcon = "gui/base_icon.png";

    // The gauge for the bar of `layout`, drawn at the layout's pixel scale, the icon and the
    // figure at `guiScale`; `starMarks` for a catalogued level.
    static QBBaseGauge* create(const QBBaseLayout& layout, float guiScale, bool starMarks);
    bool init(const QBBaseLayout& layout, float guiScale, bool starMarks);

    // Shows `health` of `maxHealth`: a rise sweeps the bar up (a repair), a fall shows at once.
    void show(float health, float maxHealth);
    // The bar's fill as the colour-blind aid wants it, shown or not.
    void showAid(bool shown);
    // "35/50": the health rounded up, so that a base still standing never reads 0.
    static std::string figure(float health, float maxHealth);

    QBProgressBar* bar() const { return m_bar.get(); }
    eng::Sprite* icon() const { return m_icon.get(); }
    eng::Label* figureLabel() const { return m_figure.get(); }
    bool hasStarMarks() const { return m_starMarks; }

protected:
    QBBaseGauge() = default;
    template <typename T, typename... Args>
    friend T* eng::makeAutoreleased(Args&&... args);

private:
    void addStarMarks();
    // The icon and the figure, left-aligned under the bar's fill.
    void addFigure(const QBBaseLayout& layout, float guiScale);

    bool m_starMarks = false;
    eng::RefPtr<QBProgressBar> m_bar;
    eng::RefPtr<eng::Sprite> m_icon;
    eng::RefPtr<eng::Label> m_figure;
};
