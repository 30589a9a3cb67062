#include "game/battle/QBLevelView.h"

#include <algorithm>
#include <vector>

#include "engine/actions/DelayTime.h"
#include "engine/actions/FadeTo.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/RemoveSelf.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Spawn.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/text/Label.h"
#include "game/battle/QBBaseDamageExplosion.h"
#include "game/battle/QBBountyFigure.h"
#include "game/battle/QBRandomDraw.h"
#include "game/shell/QBAppSettings.h"
#include "game/shell/QBSoundManager.h"

namespace {

constexpr float kBannerGrow = 0.5f;
constexpr float kBannerHold = 1.5f;
// With calm motion a banner does not grow or shrink: it fades in at its size, stays a shorter
// while and fades out.
constexpr float kCalmBannerFade = 0.15f;
constexpr float kCalmBannerHold = 1.f;
constexpr float kShakeStep = 0.1f;
const char* const kBackgroundImage = "background_up.png";

}  // namespace

QBLevelView::QBLevelView(eng::Node& field, eng::Node& actors, int levelScale)
    : m_field(field), m_actors(actors), m_levelScale(levelScale) {}

void QBLevelView::addBackground(eng::Node& field) {
    const eng::Size win = eng::Director::instance().visibleSize();
    eng::Texture* texture = eng::TextureCache::instance().addImage(kBackgroundImage);
    const eng::Size tex = texture ? texture->pixelSize() : eng::Size{};
    if (tex.width <= 0.f || tex.height <= 0.f) {
        return;
    }
    // The smallest whole scale that covers the window.
    int e = std::min(static_cast<int>(tex.width / win.width),
                     static_cast<int>(tex.height / win.height));
    while (e * tex.width < win.width || e * tex.height < win.height) {
        ++e;
    }
    const float scale = static_cast<float>(e);
    const eng::Size drawn{tex.width * scale, tex.height * scale};
    const eng::Vec2 centre{win.width / 2.f, win.height / 2.f};
    // The picture itself, then its mirror images to the left, below, and below-left: each meets
    // the picture at an edge that matches it pixel for pixel, and one whole picture is wider
    // and higher than the window, so more than any shake.
    const struct {
        bool flipX;
        bool flipY;
    } copies[] = {{false, false}, {true, false}, {false, true}, {true, true}};
    for (const auto& copy : copies) {
        eng::Sprite* bg = eng::Sprite::create(kBackgroundImage);
        if (!bg) {
            return;
        }
        bg->setScale(scale);
        bg->setAnchorPoint({0.5f, 0.5f});
        bg->setFlippedX(copy.flipX);
        bg->setFlippedY(copy.flipY);
        bg->setPosition(centre.x - (copy.flipX ? drawn.width : 0.f),
                        centre.y - (copy.flipY ? drawn.height : 0.f));
        field.addChild(bg);
    }
}

eng::Label* QBLevelView::showBanner(const std::string& text, eng::Vec2 at, float startScale) {
    eng::Label* label = eng::Label::create(text, QBAppSettings::m_fontPath);
    if (!label) {
        return nullptr;
    }
    const float ls = static_cast<float>(m_levelScale);
    label->setColor({255, 255, 255});
    label->setOpacity(0);
    label->setPosition(at);
    m_actors.addChild(label);
    // Gone once faded out, so finished banners do not pile up on the field.
    if (QBAppSettings::instance()->calmMotion()) {
        label->setScale(2.f * ls);
        label->runAction(eng::Sequence::make(
            eng::FadeTo::create(kCalmBannerFade, 255), eng::DelayTime::create(kCalmBannerHold),
            eng::FadeTo::create(kCalmBannerFade, 0), eng::RemoveSelf::create()));
        return label;
    }
    label->setScale(startScale);
    label->runAction(
        eng::Sequence::make(eng::Spawn::make(eng::ScaleTo::create(kBannerGrow, 2.f * ls),
                                             eng::FadeTo::create(kBannerGrow, 255)),
                            eng::DelayTime::create(kBannerHold),
                            eng::Spawn::make(eng::ScaleTo::create(kBannerGrow, 2.f * ls - 1.f),
                                             eng::FadeTo::create(kBannerGrow, 0)),
                            eng::RemoveSelf::create()));
    return label;
}

void QBLevelView::showLevelInfoOnStart(int levelIndex) {
    if (m_levelInfoShown) {
        return;
    }
    m_levelInfoShown = true;
    const eng::Size v = eng::Director::instance().visibleSize();
    showBanner("Level " + std::to_string(levelIndex + 1), {v.width / 2.f, v.height / 2.f},
               2.f * m_levelScale + 1.f);
}

void QBLevelView::showWaveInfo(int wavesStarted) {
    const eng::Size v = eng::Director::instance().visibleSize();
    showBanner("Wave " + std::to_string(wavesStarted), {0.5f * v.width, 0.66f * v.height},
               static_cast<float>(m_levelScale));
}

void QBLevelView::showBounty(eng::Vec2 position, int amount) {
    if (QBBountyFigure* figure = QBBountyFigure::create(amount, QBAppSettings::guiScale())) {
        figure->setPosition(position);
        // Over every layer of the field, so the wreck's explosions do not hide it; the layers
        // share one space, so the actors' position holds there too.
        m_field.addChild(figure);
    }
}

float QBLevelView::getMaxShakeOffset() const {
    return 0.1f * eng::Director::instance().visibleSize().width;
}

void QBLevelView::shakeLevel(float k) {
    const float M = getMaxShakeOffset();
    // A hit worth more than the whole base shakes no harder than one worth all of it: the
    // background reaches M beyond the edges, no further.
    k = std::clamp(k, 0.f, 1.f);
    const int range = std::max(1, static_cast<int>(M));
    // The offsets are drawn even with calm motion: the battle's choices share the generator,
    // and a setting of the view must leave them as they are.
    std::vector<eng::Vec2> offsets;
    for (int n = 5; n >= 1; --n) {
        const float x = (M - QBRandomDraw::below(range)) * k * n / 5.f;
        const float y = (M - QBRandomDraw::below(range)) * k * n / 5.f;
        offsets.push_back({x, y});
    }
    offsets.push_back({0.f, 0.f});
    if (m_shakeActions) {
        m_field.stopAction(m_shakeActions);
        m_shakeActions = nullptr;
    }
    if (QBAppSettings::instance()->calmMotion()) {
        m_field.setPosition(0.f, 0.f);
        return;
    }
    std::vector<eng::FiniteTimeAction*> steps;
    for (const eng::Vec2& at : offsets) {
        steps.push_back(eng::MoveTo::create(kShakeStep, at));
    }
    m_shakeActions = m_field.runAction(eng::Sequence::create(steps));
}

void QBLevelView::showExplosion(eng::Vec2 position, float scale) {
    QBBaseDamageExplosion* explosion = QBBaseDamageExplosion::create();
    if (!explosion) {
        return;
    }
    explosion->setScale(scale);
    explosion->setPosition(position);
    m_actors.addChild(explosion);
    explosion->play(QBSoundManager::SoundExplosion);
}

void QBLevelView::stop() {
    m_shakeActions = nullptr;
}
