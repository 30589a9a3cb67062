/*
 * Assembles a still turret from a catalogue row and its images. The platform hangs directly under
 * this node, while the head and the cannons share a child node raised up the platform. An invalid
 * type or level, or a platform or head image that cannot be made, fails init, whereas a cannon
 * that cannot be made is just skipped.
 */
#include "game/ui/hud/QBTurretPicture.h"

#include <string>

#include "game/battle/QBFrameStrip.h"
#include "game/catalog/QBTurretTypes.h"
#include "game/catalog/QBTurretsDB.h"
#include "game/ui/QBUiArt.h"

namespace {

constexpr float kPictureRise = 2.f / 3.f;  // of the platform's height
constexpr int kHeadZ = 1;                  // over the cannons

}  // namespace

QBTurretPicture* QBTurretPicture::create(int type, int level) {
    return eng::makeAutoreleased<QBTurretPicture>(type, level);
}

eng::Sprite* QBTurretPicture::firstFrame(const std::string& file) {
    eng::Sprite* rest = QBFrameStrip::restSprite(file.c_str());
    if (rest) {
        rest->setAnchorPoint({0.5f, 0.f});
    }
    return rest;
}

bool QBTurretPicture::init(int type, int level) {
    if (!eng::Node::init() || !QBTurretsDB::isValid(type, level)) {
        return false;
    }
    const QBTurretTypeInfo& row = QBTurretsDB::instance()->getTurretInfo(type, level);
    m_platform = QBUiArt::sprite(kPlatformImage);
    m_head = firstFrame(row.headSprite);
    if (!m_platform || !m_head) {
        return false;
    }
    m_platform->setAnchorPoint({0.5f, 0.f});
    addChild(m_platform);
    const float platformHeight = m_platform->contentSize().height;
    const float headHeight = m_head->contentSize().height;

    eng::Node* picture = eng::Node::create();
    // A platform 30 high puts the head's foot at 20, so the head overlaps the platform's top
    // third.
    picture->setPosition(0.f, platformHeight * kPictureRise);
    addChild(picture);
    picture->addChild(m_head, kHeadZ);
    // A row that names no cannon image also ends here, as a success with m_cannons still null.
    if (row.homing || row.cannonSprite.empty()) {
        return true;
    }
    m_cannons = eng::Node::create();
    m_cannons->setPosition(0.f, platformHeight * QBTurretsDB::batteryRise(type, level));
    picture->addChild(m_cannons);
    // Heights of 30 and 20 with a cannonLift of 0.5 give 25.
    const float lift = (platformHeight + headHeight) * QBTurretsDB::cannonLift(type, level);
    for (int i = 0; i < row.cannons; ++i) {
        if (eng::Sprite* cannon = firstFrame(row.cannonSprite)) {
            cannon->setPosition(row.cannonPositionX(i), lift);
            cannon->setRotation(row.cannonRotation);
            m_cannons->addChild(cannon);
        }
    }
    return true;
}
