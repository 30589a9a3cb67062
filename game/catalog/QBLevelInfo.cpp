/*
 * Stores the fixed values of one level and answers lookups on them: how many waves it has, how far
 * a turret type may be upgraded, and what rating a win earns.
 */
#include "game/catalog/QBLevelInfo.h"

#include "game/catalog/QBEnemyWave.h"

QBLevelInfo::QBLevelInfo(const std::string& name, std::shared_ptr<const Waves> waves, int money,
                         std::map<int, int> turretMaxLevels,
                         std::vector<PredefinedTurret> predefinedTurrets, int freeSlots,
                         int slotPrice, std::vector<TurretUnlock> newTurrets)
    : m_name(name),
      m_waves(std::move(waves)),
      m_money(money),
      m_turretMaxLevels(std::move(turretMaxLevels)),
      m_predefinedTurrets(std::move(predefinedTurrets)),
      m_freeSlots(freeSlots),
      m_slotPrice(slotPrice),
      m_newTurrets(std::move(newTurrets)) {}

QBLevelInfo::~QBLevelInfo() = default;

// A record without a wave list, as in survival, counts as zero waves.
int QBLevelInfo::wavesCount() const {
    return m_waves ? static_cast<int>(m_waves->size()) : 0;
}

int QBLevelInfo::maxTurretLevel(int turretType) const {
    auto it = m_turretMaxLevels.find(turretType);
    return it == m_turretMaxLevels.end() ? 0 : it->second;
}

// Tested from the highest threshold down, so the first match is the best rating: 0.9 gives
// ThreeStars, and exactly kTwoStarsHealth gives OneStar. Locked and Unlocked never come from here.
QBLevelInfo::LevelStatus QBLevelInfo::statusForHealth(float healthFraction) {
    if (healthFraction > kPerfectHealth) {
        return Perfect;
    }
    if (healthFraction > kThreeStarsHealth) {
        return ThreeStars;
    }
    if (healthFraction > kTwoStarsHealth) {
        return TwoStars;
    }
    return OneStar;
}
