#pragma once
// The notice that this level makes a turret type available at some level: the title, the
// type and level ("Plasma " over "2 lvl") and a picture of that turret. Its only control is
// the close button.

#include "engine/base/Ref.h"
#include "game/ui/QBWindow.h"

class QBTurretPicture;

class QBNewTurretsWindow : public QBWindow {
public:
    static constexpr const char* kTitle = "New turret available!";

    static QBNewTurretsWindow* create(int turretType, int level);
    bool init(int turretType, int level);
    const char* className() const override { return "QBNewTurretsWindow"; }

    int turretType() const { return m_type; }
    int turretLevel() const { return m_level; }
    QBTurretPicture* picture() const { return m_picture.get(); }

protected:
    QBNewTurretsWindow() = default;
    template <typename T, typename... Args>
    friend T* eng::makeAutoreleased(Args&&... args);

private:
    int m_type = 0;
    int m_level = 0;
    eng::RefPtr<QBTurretPicture> m_picture;
};
