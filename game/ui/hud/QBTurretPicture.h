#pragma once
// A still picture of a turret of one type and level, for windows: the launch platform, the
// head and, unless the turret homes in, its cannons, all cut from the catalogue row's images
// as on the field (the left of the three frames of each sheet), without any of a turret's
// behaviour. The node's origin is the foot of the platform.

#include "engine/base/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Node.h"

class QBTurretPicture : public eng::Node {
public:
    static constexpr const char* kPlatformImage = "turrets/platform_1.png";

    static QBTurretPicture* create(int type, int level);
    bool init(int type, int level);

    eng::Sprite* platform() const { return m_platform.get(); }
    eng::Sprite* head() const { return m_head.get(); }
    // nullptr for a homing turret, whose cannons are not drawn.
    eng::Node* cannons() const { return m_cannons.get(); }

protected:
    QBTurretPicture() = default;
    template <typename T, typename... Args>
    friend T* eng::makeAutoreleased(Args&&... args);

private:
    // The left third of a sheet of three frames side by side, anchored at its bottom centre.
    static eng::Sprite* firstFrame(const std::string& file);

    eng::RefPtr<eng::Sprite> m_platform;
    eng::RefPtr<eng::Sprite> m_head;
    eng::RefPtr<eng::Node> m_cannons;
};
