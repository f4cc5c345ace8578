/*
 * Decides at scene start whether the battle has a drone, then sets it up from the equipped card or
 * switches it and its indicator off. InitializeWith does the actual setup and can also be called
 * directly with a model and damage; StartDrone must follow it.
 */
#include "game/battle/support/DroneManager.h"

#include "engine/scene/SceneObject.h"
#include "game/armory/ArmoryManager.h"
#include "game/armory/cards/ArmoryCardController.h"
#include "game/battle/support/DroneController.h"
#include "game/battle/support/DroneUIIndicator.h"
#include "game/core/settings/ArmoryRemoteSettings.h"

bool DroneManager::AreDronesAvailable() {
    if (!Brevanta::Armory::ArmoryRemoteSettings::config.dronesAvailable) return false;
    const ArmoryManager* armory = ArmoryManager::Instance();
    // No armory counts as no drone equipped.
    return armory != nullptr && armory->isDroneEquipped();
}

void DroneManager::Start() {
    if (AreDronesAvailable()) {
        Initialize();
        StartDrone();
        return;
    }
    if (DroneController* drone = droneController.Get()) drone->Owner().SetActive(false);
    if (DroneUIIndicator* indicator = droneUIIndicator.Get()) indicator->Owner().SetActive(false);
}

void DroneManager::Initialize() {
    const ArmoryManager* armory = ArmoryManager::Instance();
    const ArmoryCardController* card = armory != nullptr ? armory->GetEquippedDroneCard() : nullptr;
    if (card == nullptr) return;
    const std::vector<CardConfig::FeatureValues> values = card->GetCurrentFeatureUpgrades();
    // The damage is the original value of the card's first feature, or 1 when the card has none.
    // Further features are ignored: first values of 12 and 5 pass on 12.
    InitializeWith(card->cardConfig->prefab, values.empty() ? 1.0f : values.front().originalValue);
}

void DroneManager::InitializeWith(const std::string& cardModel, float damageUpgrade) {
    if (DroneUIIndicator* indicator = droneUIIndicator.Get()) {
        // Switched on again because Start may have switched it off, then hidden until something
        // shows it.
        indicator->Owner().SetActive(true);
        indicator->Hide();
    }
    DroneController* drone = droneController.Get();
    if (drone == nullptr) return;
    drone->Owner().SetActive(true);
    drone->Initialize(cardModel, damageUpgrade);
}

void DroneManager::StartDrone() {
    if (DroneController* drone = droneController.Get()) drone->StartDrone();
}
