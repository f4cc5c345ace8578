/*
 * Forwards the index to the QualityManager and does nothing when there is none.
 */
#include "game/core/quality/SetQualityLevel.h"

#include "game/core/quality/QualityManager.h"

void SetQualityLevel::SetQualityLevelByIndex(int index) {
    if (QualityManager* manager = QualityManager::Instance()) manager->SetQualityTierByIndex(index);
}
