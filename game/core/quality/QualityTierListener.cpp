/*
 * Pulls the manager's current tier once at Start; without a manager or a matching tier, nothing is
 * applied.
 */
#include "game/core/quality/QualityTierListener.h"

#include "game/core/quality/QualityManager.h"

void QualityTierListener::Start() {
    const QualityManager* manager = QualityManager::Instance();
    if (manager == nullptr) return;
    if (const QualityTier* tier = manager->FindTier(manager->CurrentTierIndex())) OnQualityTierChanged(*tier);
}
