/*
 * Keeps the consumable missile stock in the saved game's armory block and adds to it through coin
 * purchases and rewarded videos. Both go through UpdateMissilesAmount, which clamps, saves and
 * then signals, so listeners run after the save call.
 */
#include "game/armory/ArmoryManager.h"

#include <algorithm>

#include "engine/sdk/Quenkit.h"
#include "game/core/save/DataManager.h"
#include "game/core/services/GameServices.h"
#include "game/records/ArmoryData.h"
#include "game/records/GameData.h"

namespace {

ArmoryData& Armory() {
    return DataManager::Instance()->GameData().armoryData;
}

} // namespace

int ArmoryManager::MissilesAmount() const {
    return Armory().missilesAmount;
}

void ArmoryManager::UpdateMissilesAmount(int delta) {
    ArmoryData& armory = Armory();
    // From the unset value -1, a delta of 6 gives 5, which is why Initialize passes
    // defaultMissilesAmount + 1.
    const int previous = armory.missilesAmount;
    // The stock never goes below 0, whatever is spent.
    armory.missilesAmount = std::max(previous + delta, 0);
    DataManager::Instance()->SaveGameData();
    OnMissilesAmountUpdated.Emit(previous, armory.missilesAmount);
}

int ArmoryManager::GetCostForMissilePurchase() const {
    // Purchases cost 0 until MarkMissilesTutorialCompleted is called; BuyMissiles does not set the
    // flag itself.
    return Armory().missileTutorialCompleted ? missilePurchaseCost : 0;
}

bool ArmoryManager::BuyMissiles() {
    DataManager* data = DataManager::Instance();
    const int cost = GetCostForMissilePurchase();
    if (data->GetCoinsAmount() < cost) return false;
    UpdateMissilesAmount(missilesBuyAmount);
    data->UpdateCoinsAmount(-cost);
    return true;
}

void ArmoryManager::GetMissilesFromRV(std::string placement) {
    engine::Quenkit& sdk = GameServices::Sdk();
    if (!sdk.IsRewardedVideoAvailable(engine::ShowLogs::Yes)) return;
    const Self self(this);
    sdk.ShowRewardedVideo(
        [self](bool rewarded) {
            // The manager may be gone when the video ends, in which case no missiles are added.
            ArmoryManager* manager = self.Get();
            if (rewarded && manager != nullptr) manager->UpdateMissilesAmount(manager->missilesRVAmount);
        },
        placement);
}

void ArmoryManager::MarkMissilesTutorialCompleted() {
    Armory().missileTutorialCompleted = true;
    DataManager::Instance()->SaveGameData();
}
