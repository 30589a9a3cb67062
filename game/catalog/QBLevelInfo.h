#pragma once
// One level of the catalogue: starting gold, turret caps, slots, turrets already standing,
// turret unlocks to announce, and the wave schedule. Records never change once built; only
// the wave objects carry runtime state while a level is played.

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/Ref.h"

class QBEnemyWave;

class QBLevelInfo {
public:
    enum LevelStatus : int {
        Locked = 0,
        Unlocked = 1,
        OneStar = 2,
        TwoStars = 3,
        ThreeStars = 4,
        Perfect = 5,
    };

    struct PredefinedTurret {
        int type = 0;   // QBTurretTypes
        int slot = 0;   // 0-based slot on the level's map
        int level = 1;  // upgrade level, from 1
        bool operator==(const PredefinedTurret&) const = default;
    };

    using Waves = std::vector<eng::RefPtr<QBEnemyWave>>;
    using TurretUnlock = std::pair<int, int>;  // (QBTurretTypes, level)

    QBLevelInfo(const std::string& name, std::shared_ptr<const Waves> waves, int money,
                std::map<int, int> turretMaxLevels, std::vector<PredefinedTurret> predefinedTurrets,
                int freeSlots, int slotPrice, std::vector<TurretUnlock> newTurrets);
    ~QBLevelInfo();
    QBLevelInfo(const QBLevelInfo&) = delete;
    QBLevelInfo& operator=(const QBLevelInfo&) = delete;

    const std::string& name() const { return m_name; }
    // Null for the survival record, whose enemies come from the survival director.
    const std::shared_ptr<const Waves>& waves() const { return m_waves; }
    int wavesCount() const;
    int money() const { return m_money; }
    const std::map<int, int>& turretMaxLevels() const { return m_turretMaxLevels; }
    // Highest level a turret of this type may reach here; 0 (not buildable) when absent.
    int maxTurretLevel(int turretType) const;
    const std::vector<PredefinedTurret>& predefinedTurrets() const { return m_predefinedTurrets; }
    int freeSlots() const { return m_freeSlots; }
    int slotPrice() const { return m_slotPrice; }
    const std::vector<TurretUnlock>& newTurrets() const { return m_newTurrets; }

    // Rating of a won level from the fraction of base health left (comparisons are strict).
    static LevelStatus statusForHealth(float healthFraction);
    // The shares of the base's health a won level must keep for each rating (more than).
    static constexpr float kPerfectHealth = 0.99f;
    static constexpr float kThreeStarsHealth = 0.85f;
    static constexpr float kTwoStarsHealth = 0.55f;
    static bool isValidStatus(int status) { return status >= Locked && status <= Perfect; }

private:
    std::string m_name;
    std::shared_ptr<const Waves> m_waves;
    int m_money;
    std::map<int, int> m_turretMaxLevels;
    std::vector<PredefinedTurret> m_predefinedTurrets;
    int m_freeSlots;
    int m_slotPrice;
    std::vector<TurretUnlock> m_newTurrets;
};
