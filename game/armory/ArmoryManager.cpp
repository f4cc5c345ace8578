#include "game/armory/ArmoryManager.h"

#include "game/core/save/DataManager.h"
#include "game/records/ArmoryRecords.h"
#include "game/records/GameData.h"

namespace {

// Fire rate per upgrade level of the default gun.
constexpr float FireRateStep = 0.5f;

} // namespace

ArmoryManager::ArmoryCardInfo ArmoryManager::GetEquippedSystemCard() {
    ArmoryCardInfo card;
    card.cardId = DefaultGunCardId;
    card.gunModelTemplate = DefaultGunModelTemplate;
    if (const CardData* data = GetEquippedSystemCardData()) card.upgradeLevel = data->currentUpgradeLevel;
    return card;
}

std::vector<ArmoryManager::FeatureValues> ArmoryManager::GetEquippedSystemUpgrade() {
    const float rate =
        DefaultGunFireRate + FireRateStep * static_cast<float>(GetEquippedSystemCard().upgradeLevel);
    return {FeatureValues{rate, rate}};
}

CardData* ArmoryManager::GetEquippedSystemCardData() {
    DataManager* data = DataManager::Instance();
    if (data == nullptr || !data->IsGameDataLoaded()) return nullptr;
    return &data->GameData().armoryData.ciws_data;
}
