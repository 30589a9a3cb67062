/*
 * Builds a notice as one tagged node holding an optional frame and a label, and lets timed actions
 * take it away again. The tag is how a later call finds the notice still on the layer. The frame
 * and the label each run their own fade, while the parent node only times the removal, so nobody
 * has to keep the returned pointer.
 */
#include "game/menus/QBMenuNotice.h"

#include "engine/actions/DelayTime.h"
#include "engine/actions/FadeTo.h"
#include "engine/actions/RemoveSelf.h"
#include "engine/actions/Sequence.h"
#include "engine/text/Label.h"
#include "game/shell/QBAppSettings.h"
#include "game/ui/QBTextButton.h"
#include "game/ui/QBUiArt.h"

namespace {

constexpr float kPadding = 8;         // around the text, in GUI units
constexpr float kHeightShare = 0.3f;  // the notice's centre, from the bottom of the screen

void fadeAway(eng::Node* node) {
    node->runAction(eng::Sequence::create({eng::DelayTime::create(QBMenuNotice::kShownSeconds),
                                           eng::FadeTo::createOut(QBMenuNotice::kFadeSeconds)}));
}

}  // namespace

eng::Node* QBMenuNotice::show(eng::Node* layer, const std::string& text, eng::Size visible,
                              float g) {
    if (!layer) {
        return nullptr;
    }
    // The old notice goes before the new label is made, so it is gone even when that label fails
    // and nullptr is returned.
    if (eng::Node* shown = layer->getChildByTag(kTag)) {
        shown->removeFromParent(true);
    }
    eng::Label* label =
        eng::Label::create(text, QBAppSettings::m_fontPath, 0, eng::TextAlignment::Center);
    if (!label) {
        return nullptr;
    }
    const eng::Size textSize = label->contentSize();
    // Padding counts on both sides: a text of 100 x 20 gets a panel of 116 x 36. Both are
    // unscaled, since the scale g is set on the parent node.
    const eng::Size panel{textSize.width + 2 * kPadding, textSize.height + 2 * kPadding};
    eng::Node* notice = eng::Node::create();
    notice->setTag(kTag);
    notice->setScale(g);
    notice->setPosition(visible.width / 2, visible.height * kHeightShare);
    if (eng::NineSliceSprite* frame = QBUiArt::frame(QBUiArt::kWindowPanel, panel)) {
        fadeAway(frame);
        notice->addChild(frame);
    }
    label->setColor(QBTextButton::kPressedInk);
    fadeAway(label);
    // Added after the frame so that the text is drawn over it.
    notice->addChild(label);
    // Waits 2.5 + 0.5 = 3 seconds, the length of the children's wait and fade together; a shorter
    // wait would cut the fade off.
    notice->runAction(eng::Sequence::create(
        {eng::DelayTime::create(kShownSeconds + kFadeSeconds), eng::RemoveSelf::create()}));
    layer->addChild(notice);
    return notice;
}
