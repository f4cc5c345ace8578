/*
 * Turns the equipped helper card's fire rate into the legacy gun's shooting interval, reading the
 * card afresh on each call.
 */
#include "game/weapons/legacy/GunSystemBuilder.h"

#include "engine/core/Log.h"
#include "game/armory/ArmoryManager.h"
#include "game/armory/cards/ArmoryCardController.h"
#include "game/weapons/legacy/GunController.h"

void GunSystemBuilder::LoadHelperSystem() {
    GunController* gun = gunController.Get();
    const ArmoryManager* armory = ArmoryManager::Instance();
    const ArmoryCardController* card = armory != nullptr ? armory->GetEquippedHelperCard() : nullptr;
    if (gun == nullptr || card == nullptr) return;
    const std::vector<CardConfig::FeatureValues> values = card->GetCurrentFeatureUpgrades();
    // An empty value list counts as rate 0, so it takes the warning path below and never reaches
    // the division. A rate of 4 gives an interval of 0.25.
    const float rate = values.empty() ? 0.0f : values.front().originalValue;
    if (rate <= 0.0f) {
        engine::Log::Warning(engine::Str("GunSystemBuilder: the helper card's fire rate ", rate,
                                         " is not positive; the gun's interval is kept"));
        return;
    }
    gun->SetShootingInterval(1.0f / rate);
}
