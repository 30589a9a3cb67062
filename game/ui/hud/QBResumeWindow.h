#pragma once
// The main menu's notice of a level the last run did not finish: what it was ("Level 4,
// zone 1" or "Survival"), how far it had gone ("wave 2, 01:04" of play) and two buttons,
// "Resume level" and "Discard". The menu decides what they do and adds the close button, as it
// does for the play window.

#include <functional>
#include <string>

#include "engine/base/Ref.h"
#include "game/ui/QBTextButton.h"
#include "game/ui/QBWindow.h"

class QBResumeWindow : public QBWindow {
public:
    enum ButtonTag : int { TagResume = 0, TagDiscard = 1 };
    static constexpr const char* kCaptionResume = "Resume level";
    static constexpr const char* kCaptionDiscard = "Discard";

    // "Level I+1, zone P+1", or "Survival" for survival.
    static std::string levelName(bool survival, int pack, int index);
    // "wave W, mm:ss".
    static std::string progress(int wave, double seconds);

    static QBResumeWindow* create(const std::string& name, const std::string& progress,
                                  std::function<void()> onResume, std::function<void()> onDiscard);
    bool init(const std::string& name, const std::string& progress, std::function<void()> onResume,
              std::function<void()> onDiscard);
    const char* className() const override { return "QBResumeWindow"; }

    float getWindowWidth() const { return m_panelSize.width; }
    float getWindowHeight() const { return m_panelSize.height; }
    QBTextButton* resumeButton() const { return m_resume.get(); }
    QBTextButton* discardButton() const { return m_discard.get(); }

    void btnCallback(eng::Ref* sender, int controlEvent);

protected:
    QBResumeWindow() = default;
    template <typename T, typename... Args>
    friend T* eng::makeAutoreleased(Args&&... args);

private:
    QBTextButton* addButton(const char* caption, ButtonTag tag);

    eng::Size m_panelSize;
    eng::RefPtr<QBTextButton> m_resume;
    eng::RefPtr<QBTextButton> m_discard;
    std::function<void()> m_onResume;
    std::function<void()> m_onDiscard;
};
