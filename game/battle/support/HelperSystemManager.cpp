/*
 * Builds the helper turret and counts its kills. Initialize reads the model and fire rate from the
 * equipped card and hands them to InitializeWith, which places the helper, creates the model under
 * it, sets up its weapons, subscribes to aircraft kills and finally starts the aim. AircraftKilled
 * later uses the stored wrapper to pick out kills made by the model's weapons and passes them on
 * through OnHelperKill.
 */
#include "game/battle/support/HelperSystemManager.h"

#include <exception>

#include "engine/core/Log.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/armory/ArmoryManager.h"
#include "game/armory/cards/ArmoryCardController.h"
#include "game/battle/enemies/AircraftController.h"
#include "game/battle/environment/BattleEnvironmentController.h"
#include "game/battle/environment/BattleEnvironmentManager.h"
#include "game/battle/support/HelperSystemMovement.h"
#include "game/core/base/GameExceptions.h"
#include "game/core/combat/IDamageDealer.h"
#include "game/core/combat/IWeaponItem.h"
#include "game/core/settings/ArmoryRemoteSettings.h"
#include "game/weapons/core/Weapon.h"
#include "game/weapons/core/WeaponXYRotationWrapper.h"

bool HelperSystemManager::AreHelpersAvailable() {
    if (!Brevanta::Armory::ArmoryRemoteSettings::config.helpersAvailable) return false;
    const ArmoryManager* armory = ArmoryManager::Instance();
    return armory != nullptr && armory->isHelperEquipped();
}

WeaponXYRotationWrapper* HelperSystemManager::HelperSystemWrapper() const {
    return _helperSystemWrapper.Get();
}

void HelperSystemManager::Initialize() {
    if (!AreHelpersAvailable()) return;
    // Instance() needs no null check here: AreHelpersAvailable has just found the manager and an
    // equipped card.
    const ArmoryCardController* card = ArmoryManager::Instance()->GetEquippedHelperCard();
    const std::vector<CardConfig::FeatureValues> values = card->GetCurrentFeatureUpgrades();
    // The first feature upgrade is taken as the fire rate, so the order of the card's features
    // matters; a card with none gives 0.
    InitializeWith(card->cardConfig->prefab, values.empty() ? 0.0f : values.front().originalValue);
}

void HelperSystemManager::InitializeWith(const std::string& cardModel, float shotsPerSecond) {
    // Done before the model is created, since the model is instantiated at this transform's
    // position. Without an environment the helper stays where it is.
    if (const BattleEnvironmentController* environment = BattleEnvironmentManager::CurrentEnvironment())
        GetTransform().SetPosition(environment->GetHelperPositionInEnvironment());

    engine::SceneManager& scenes = engine::SceneManager::Current();
    // Tested before the previous model is destroyed, so an unknown name leaves the existing helper
    // in place.
    if (!scenes.HasTemplate(cardModel))
        throw InspectorInitializationException(
            engine::Str("HelperSystemManager: the helper model ", cardModel, " is not a template"));
    if (WeaponXYRotationWrapper* previous = _helperSystemWrapper.Get()) previous->Owner().Destroy();
    engine::SceneObject& model =
        scenes.Instantiate(cardModel, GetTransform().Position(), GetTransform().Rotation(), &Owner());
    WeaponXYRotationWrapper* wrapper = model.GetComponent<WeaponXYRotationWrapper>();
    if (wrapper == nullptr) {
        // The copy is already in the scene, so it is removed before the exception leaves.
        model.Destroy();
        throw InspectorInitializationException(
            engine::Str("HelperSystemManager: the root of the helper model ", cardModel,
                        " is no WeaponXYRotationWrapper"));
    }
    _helperSystemWrapper = engine::Handle<WeaponXYRotationWrapper>(wrapper);

    for (const engine::Handle<Weapon>& handle : wrapper->WrappedWeapons()) {
        Weapon* weapon = handle.Get();
        if (weapon == nullptr) continue;
        weapon->PassUpgradeValueExternally(shotsPerSecond);
        // The try sits inside the loop so that one failing weapon does not end the set-up of the
        // rest.
        try {
            // The null argument is the missing owner: the helper's weapons belong to no gun owner.
            weapon->InitWeapon(nullptr);
        } catch (const std::exception& error) {
            engine::Log::Error(engine::Str("HelperSystemManager: the weapon ", weapon->Name(),
                                           " was not set up: ", error.what()));
        }
    }

    kills = AircraftController::OnAnyAircraftKilled().Subscribe(
        [this](AircraftController& unit, Modules::Common::Scripts::IDamageDealer* dealer) {
            AircraftKilled(unit, dealer);
        });
    // Comes last because StartAILogic can choose a target and open fire at once, which needs
    // weapons that are set up.
    if (HelperSystemMovement* movement = helperSystemMovement.Get()) {
        movement->Init(*wrapper);
        movement->StartAILogic();
    }
}

void HelperSystemManager::AircraftKilled(AircraftController& unit,
                                         Modules::Common::Scripts::IDamageDealer* dealer) {
    // The dealer is any damage source or null; one that is no weapon item yields a null weapon and
    // is ignored below.
    const auto* item = dynamic_cast<const Modules::Common::Scripts::IWeaponItem*>(dealer);
    const Weapon* weapon = item != nullptr ? item->Weapon() : nullptr;
    const WeaponXYRotationWrapper* wrapper = _helperSystemWrapper.Get();
    // With no owner to compare, a helper weapon is recognised by its place in the hierarchy, under
    // the current model.
    if (weapon == nullptr || wrapper == nullptr || !weapon->GetTransform().IsChildOf(wrapper->GetTransform()))
        return;
    OnHelperKill().Emit(unit.enemyType);
}
