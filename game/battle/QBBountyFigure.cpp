/*
 * Builds a short-lived label node: init puts the text over an optional plate and starts one action
 * sequence that moves, fades and then removes the node, so the caller only places it and adds it
 * to a parent.
 */
#include "game/battle/QBBountyFigure.h"

#include "engine/actions/DelayTime.h"
#include "engine/actions/FadeTo.h"
#include "engine/actions/MoveBy.h"
#include "engine/actions/RemoveSelf.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Spawn.h"
#include "game/shell/QBAppSettings.h"
#include "game/ui/QBUiArt.h"

QBBountyFigure* QBBountyFigure::create(int amount, float guiScale) {
    return eng::makeAutoreleased<QBBountyFigure>(amount, guiScale);
}

std::string QBBountyFigure::text(int amount) {
    std::string text(1, '+');
    text += std::to_string(amount);
    return text;
}

bool QBBountyFigure::init(int amount, float guiScale) {
    if (!Node::init()) {
        return false;
    }
    m_label = eng::Label::create(text(amount), QBAppSettings::m_fontPath);
    if (!m_label) {
        return false;
    }
    m_label->setColor(kInk);
    m_label->setScale(guiScale);
    // One font pixel of plate around the figure.
    m_plate = QBUiArt::sprite(QBUiArt::kRect);
    // The sizes are divisors below; without a usable plate the figure shows its text alone.
    if (m_plate && m_plate->contentSize().width > 0.f && m_plate->contentSize().height > 0.f) {
        const eng::Size text = m_label->contentSize();
        const eng::Size rect = m_plate->contentSize();
        m_plate->setColor(kPlateInk);
        m_plate->setOpacity(kPlateOpacity);
        // A 20 wide label at guiScale 3 needs 22 * 3 = 66, so an 11 wide plate image is scaled by
        // 6.
        m_plate->setScaleX((text.width + 2.f) * guiScale / rect.width);
        m_plate->setScaleY((text.height + 2.f) * guiScale / rect.height);
        addChild(m_plate);
    }
    // Added after the plate so the text draws over it.
    addChild(m_label);
    // Opacity multiplies down the tree: the figure and its plate fade together.
    runAction(eng::Sequence::make(
        eng::Spawn::make(
            eng::MoveBy::create(kHold + kFade, {0.f, kRise * guiScale}),
            eng::Sequence::make(eng::DelayTime::create(kHold), eng::FadeTo::create(kFade, 0))),
        eng::RemoveSelf::create()));
    return true;
}
