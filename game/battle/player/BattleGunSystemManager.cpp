/*
 * Mounts the equipped gun under the turret and runs it through a battle, from the first shot to a
 * lost level. InitPlayer has to come first: it stores the model's wrapper, and until then the fire
 * commands do nothing and the look direction is zero. Fire commands go through that wrapper to
 * each live weapon, and aiming is left to the movement component. Hits lower the health, update
 * the slider and the hit event, and at zero lead to Die, which stops the turret and fails the
 * level after a delay. Other layers reach the turret through WeaponServices, registered in Awake.
 */
#include "game/battle/player/BattleGunSystemManager.h"

#include <stdexcept>

#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/armory/ArmoryManager.h"
#include "game/armory/cards/ArmoryCardController.h"
#include "game/armory/skins/CardSkinConfig.h"
#include "game/armory/skins/WeaponSkinHandler.h"
#include "game/battle/BattleEvents.h"
#include "game/battle/BattleManager.h"
#include "game/battle/hud/BattleGameView.h"
#include "game/battle/player/BattleGunSystemMovement.h"
#include "game/core/audio/AudioManager.h"
#include "game/core/base/GameExceptions.h"
#include "game/core/save/DataManager.h"
#include "game/core/services/GameServices.h"
#include "game/core/services/IBattleModes.h"
#include "game/records/ArmoryData.h"
#include "game/records/ArmoryRecords.h"
#include "game/records/GameData.h"
#include "game/weapons/core/AmmoConfig.h"
#include "game/weapons/core/SkinMaterialHandler.h"
#include "game/weapons/core/Weapon.h"
#include "game/weapons/core/WeaponXYRotationWrapper.h"
#include "game/weapons/services/WeaponServices.h"

namespace {

// Throws for a value outside the three known types, so a newly added type has to be placed here
// before a battle can run with it.
bool IsDefenceOrDuel(GameplayType type) {
    switch (type) {
    case GameplayType::Defence:
    case GameplayType::Duel:
        return true;
    case GameplayType::Attack:
        return false;
    }
    throw std::out_of_range("gameplayType");
}

} // namespace

void BattleGunSystemManager::Awake() {
    instance = engine::Handle<BattleGunSystemManager>(this);
    WeaponServices::SetPlayerTurret(this);
    WeaponServices::SetEquippedAmmo(this);
}

void BattleGunSystemManager::OnDestroy() {
    // The slots are cleared only while they still hold this turret, so the late destruction of an
    // old one does not unregister a turret that has since taken its place.
    if (&WeaponServices::PlayerTurret() == this) WeaponServices::SetPlayerTurret(nullptr);
    if (&WeaponServices::EquippedAmmo() == this) WeaponServices::SetEquippedAmmo(nullptr);
}

// The copy is cached by template name: repeated calls with the same card return the same object,
// and equipping another card destroys the old copy and makes a new one. A copy that was destroyed
// elsewhere leaves an empty handle and is rebuilt.
const AmmoConfig* BattleGunSystemManager::GetEquippedAmmoConfig() const {
    const ArmoryManager* armory = ArmoryManager::Instance();
    const ArmoryCardController* card = armory != nullptr ? armory->GetEquippedAmmoCard() : nullptr;
    if (card == nullptr || card->cardConfig == nullptr) return nullptr;
    const std::string& prefab = card->cardConfig->prefab;
    if (AmmoConfig* cached = ammoCopy.Get(); cached != nullptr && ammoCopyTemplate == prefab) return cached;
    if (AmmoConfig* old = ammoCopy.Get()) old->Owner().Destroy();
    // The handle is emptied before the template check, so a failed lookup returns nullptr instead
    // of the previous card's ammunition.
    ammoCopy = {};
    ammoCopyTemplate = prefab;
    engine::SceneManager& scenes = engine::SceneManager::Current();
    if (!scenes.HasTemplate(prefab)) {
        engine::Log::Error(engine::Str("BattleGunSystemManager: the ammunition ", prefab, " of the card ",
                                       card->cardConfig->cardID, " is not a template"));
        return nullptr;
    }
    engine::SceneObject& copy = scenes.Instantiate(prefab, &Owner());
    // The copy serves only as a source of settings, so it is kept inactive and does not take part
    // in the scene.
    copy.SetActive(false);
    ammoCopy = engine::Handle<AmmoConfig>(copy.GetComponent<AmmoConfig>());
    return ammoCopy.Get();
}

bool BattleGunSystemManager::IsPlayerTurretExpected() const {
    // Compares directly instead of calling IsDefenceOrDuel, so an unknown type answers false here
    // and does not throw.
    const GameplayType type = BattleManager::CurrentGameplayType();
    return type == GameplayType::Defence || type == GameplayType::Duel;
}

// Battle

BattleGunSystemManager::EquippedGun BattleGunSystemManager::FindEquippedGun() {
    // The armory's card wins whenever there is one. The starter card is the fallback, with its
    // saved record if game data is loaded, otherwise with no record and level 0.
    EquippedGun gun;
    if (const ArmoryManager* armory = ArmoryManager::Instance())
        if (ArmoryCardController* card = armory->GetEquippedSystemCard()) {
            gun.card = card;
            gun.config = card->cardConfig;
            // The record points into the card's own data, not to a copy, so the battle count
            // raised in InitPlayer reaches the saved game.
            gun.record = &card->cardData();
            gun.level = gun.record->currentUpgradeLevel;
            return gun;
        }
    // A battle scene opened without the home scene (tools, tests) mounts the starter gun card.
    auto starter = CardConfig::Load(StarterGunCardId);
    if (!starter) throw InspectorInitializationException(starter.ErrorMessage());
    gun.config = std::move(starter).Value();
    if (DataManager* data = DataManager::Instance(); data != nullptr && data->IsGameDataLoaded()) {
        gun.record = data->GameData().armoryData.FindCardData(StarterGunCardId);
        if (gun.record != nullptr) gun.level = gun.record->currentUpgradeLevel;
    }
    return gun;
}

void BattleGunSystemManager::InitPlayer() {
    // State left from an earlier battle is reset before anything is built, so the same turret
    // object can be initialised again for the next battle.
    warriorItems.clear();
    isAlive = true;
    _passByAmount = 0;
    _currentHealth = static_cast<float>(maxHealth);
    UpdatePlayerHealth(_currentHealth);

    const EquippedGun card = FindEquippedGun();
    if (card.record != nullptr) {
        // The battle is counted and saved before the model is built, so it stays counted even if a
        // missing template makes the rest of this method throw.
        ++card.record->numberOfBattlesPlayed;
        DataManager::Instance()->SaveGameData();
    }

    // The gun of the previous battle goes first; otherwise two models would stand under the
    // turret, with only the newer one receiving commands.
    if (WeaponXYRotationWrapper* previous = _systemWeaponWrapper.Get()) previous->Owner().Destroy();
    engine::SceneManager& scenes = engine::SceneManager::Current();
    if (!scenes.HasTemplate(card.config->prefab))
        throw InspectorInitializationException(engine::Str("BattleGunSystemManager: the gun model ",
                                                           card.config->prefab, " of the card ",
                                                           card.config->cardID, " is not a template"));
    engine::SceneObject& model = scenes.Instantiate(card.config->prefab, GetTransform().Position(),
                                                    GetTransform().Rotation(), &Owner());
    WeaponXYRotationWrapper* wrapper = model.GetComponent<WeaponXYRotationWrapper>();
    if (wrapper == nullptr) {
        // The model is already in the scene at this point, so it is destroyed before the throw to
        // leave no gun behind that nothing controls.
        model.Destroy();
        throw GameLogicException("WeaponWrapper that BattleGunSystemManager is tries to instantiate is not "
                                 "is not WeaponXYRotationWrapper");
    }
    _systemWeaponWrapper = wrapper;

    if (engine::SceneObject* container = cameraContainer.Get())
        if (engine::Transform* modelCamera = wrapper->CameraContainer()) {
            container->GetTransform().SetParent(modelCamera, true);
            // Zeroed after the change of parent, so the zero counts from the model's camera point;
            // set earlier, it would count from the old parent.
            container->GetTransform().SetLocalPosition(engine::Vector3::Zero());
        }
    if (SkinMaterialHandler* materials = wrapper->skinMaterialHandler.Get()) {
        // Without the armory the starter gun wears its first skin.
        WeaponSkinHandler* skins = card.card != nullptr ? card.card->weaponSkinHandler.Get() : nullptr;
        // When there is a skin handler its answer is final, even a null one, which leaves the
        // model's materials as they are. The card's first skin is used only without a handler.
        const CardSkinConfig* skin = skins != nullptr ? skins->GetCurrentSkinConfig()
                                     : card.config->cardSkinConfigs.empty()
                                         ? nullptr
                                         : &card.config->cardSkinConfigs.front();
        if (skin != nullptr) materials->SetCurrentCardSkinConfig(*skin);
    }
    // The launch point follows the yaw of the first body that has its own rotation bodies. The
    // search ends there even if that body has no yaw container, and the launch point then keeps
    // its parent.
    if (engine::Transform* launch = selfGuidedLaunchPos.Get())
        for (const RotationBodyWeapon& body : wrapper->RotationBodyWeapons())
            if (body.HasOwnRotationBodies) {
                if (engine::Transform* yaw = body.yRotContainer.Get()) launch->SetParent(yaw, true);
                break;
            }

    const std::vector<CardConfig::FeatureValues> upgrade =
        card.config->GetFeatureValuesForUpgrade(card.level);
    // Each weapon receives the upgrade value before InitWeapon, and only the first feature of the
    // level is used. A level without feature values leaves the weapon's own value in place.
    for (const engine::Handle<Weapon>& handle : wrapper->WrappedWeapons()) {
        Weapon* weapon = handle.Get();
        if (weapon == nullptr) continue;
        if (!upgrade.empty()) weapon->PassUpgradeValueExternally(upgrade.front().originalValue);
        weapon->InitWeapon(this);
    }

    // Movement copies the rotation bodies from the new wrapper, so this has to follow the mounting
    // of the model; aiming starts only with StartPlayerMovement.
    if (BattleGunSystemMovement* movement = battleGunSystemMovement.Get()) movement->InitMovement(*wrapper);
    if (engine::SceneObject* effects = destroyedEffects.Get()) effects->SetActive(false);
    if (engine::SceneObject* container = cameraContainer.Get())
        container->SetActive(IsDefenceOrDuel(BattleManager::CurrentGameplayType()));
}

void BattleGunSystemManager::StartPlayerMovement() {
    if (BattleGunSystemMovement* movement = battleGunSystemMovement.Get()) movement->StartMovement();
}

void BattleGunSystemManager::StopPlayer() {
    if (BattleGunSystemMovement* movement = battleGunSystemMovement.Get()) movement->StopMovement();
    PropagateStopShootingCommand();
}

// Fire button

void BattleGunSystemManager::PropagateShootCommand() {
    // A finished duel blocks only new fire. The stop command has no such check, so releasing the
    // button after the end still silences the weapons.
    if (BattleManager::CurrentGameplayType() == GameplayType::Duel &&
        GameServices::Get<IBattleModes>().IsDuelBattleEnded())
        return;
    WeaponXYRotationWrapper* wrapper = _systemWeaponWrapper.Get();
    if (wrapper == nullptr) return;
    for (const engine::Handle<Weapon>& handle : wrapper->WrappedWeapons())
        if (Weapon* weapon = handle.Get()) weapon->StartShooting();
}

void BattleGunSystemManager::PropagateStopShootingCommand() {
    WeaponXYRotationWrapper* wrapper = _systemWeaponWrapper.Get();
    if (wrapper == nullptr) return;
    for (const engine::Handle<Weapon>& handle : wrapper->WrappedWeapons())
        if (Weapon* weapon = handle.Get()) weapon->StopShooting();
}

// Enemy fire

void BattleGunSystemManager::UpdatePlayerHealth(float health) {
    if (!IsDefenceOrDuel(BattleManager::CurrentGameplayType())) return;
    // The slider takes a fraction: 75 health of 100 gives 0.75. A maximum of zero gives 0 instead
    // of a division by zero.
    if (BattleGameView* view = BattleGameView::Instance())
        view->UpdateHealthSlider(maxHealth != 0 ? health / static_cast<float>(maxHealth) : 0.0f);
}

void BattleGunSystemManager::BulletHit(float damage) {
    // Hits after death are dropped, which keeps Die from running twice and scheduling a second
    // failure. Duels do not take damage through this path. With 100 health, rocket hits of 25
    // leave 75, 50, 25 and 0, so the fourth one kills.
    if (!isAlive || BattleManager::CurrentGameplayType() == GameplayType::Duel) return;
    _currentHealth -= damage;
    UpdatePlayerHealth(_currentHealth);
    // Listeners hear of the fatal hit before Die runs, so IsAlive still answers true while they
    // handle it.
    BattleEvents::TurretHit().Emit(damage, _currentHealth);
    if (_currentHealth <= 0.0f) Die();
}

void BattleGunSystemManager::Die() {
    isAlive = false;
    const GameplayType gameplayType = BattleManager::CurrentGameplayType();
    (void)IsDefenceOrDuel(gameplayType); // a type outside the three is an error here too
    PropagateStopShootingCommand();
    if (BattleGunSystemMovement* movement = battleGunSystemMovement.Get()) movement->StopMovement();
    if (engine::SceneObject* effects = destroyedEffects.Get()) effects->SetActive(true);
    // Started last, once weapons and aiming have stopped, so the destroyed effects have the delay
    // to play before the level fails.
    StartRoutine(FailLevelLater());
}

engine::Routine BattleGunSystemManager::FailLevelLater() {
    co_await engine::WaitSeconds(LevelFailedDelay);
    // The battle is looked up after the wait because it may have gone during the delay; then there
    // is no level left to fail.
    if (BattleManager* battle = BattleManager::Instance()) battle->LevelFailed(battle->GamePlayType());
}

void BattleGunSystemManager::BulletPassedBy() {
    const bool played = IsDefenceOrDuel(BattleManager::CurrentGameplayType());
    // The sound plays when the counter is 0, and the counter runs 0, 1, 2, 0, so the first, fourth
    // and seventh bullets are heard. It advances even when audio is off or the battle is an
    // attack.
    if (_passByAmount == 0 && played) {
        const AudioManager* audio = AudioManager::Instance();
        if (audio != nullptr && audio->isAudioEnabled)
            if (engine::AudioSource* sound = bulletPassBySound.Get())
                if (const engine::AudioClip* clip = sound->Clip()) sound->PlayOneShot(*clip);
    }
    _passByAmount = (_passByAmount + 1) % PassBySoundEvery;
}

// Aim

engine::Vector3 BattleGunSystemManager::GetLookDirection() const {
    // Averages the barrels' forward directions: one along (0, 0, 1) and one along (0, 1, 0) sum to
    // length 1.41 and give about (0, 0.71, 0.71).
    const WeaponXYRotationWrapper* wrapper = _systemWeaponWrapper.Get();
    if (wrapper == nullptr) return engine::Vector3::Zero();
    engine::Vector3 sum;
    for (const RotationBodyWeapon& body : wrapper->RotationBodyWeapons())
        if (body.HasOwnRotationBodies)
            if (const engine::Transform* pitch = body.xRotContainer.Get()) sum = sum + pitch->Forward();
    // Barrels that cancel out, or a model without pitch containers, leave a sum too short to
    // normalise, so callers must expect a zero vector as well as a unit one.
    if (sum.Magnitude() < ShortLookDirection) return engine::Vector3::Zero();
    return sum.Normalized();
}

engine::Vector3 BattleGunSystemManager::GetGunPosition() const {
    const BattleGunSystemMovement* movement = battleGunSystemMovement.Get();
    // The movement component's position is preferred, with the turret's own as the fallback, so an
    // answer exists even before InitPlayer.
    return movement != nullptr ? movement->GetTransform().Position() : GetTransform().Position();
}

WeaponXYRotationWrapper* BattleGunSystemManager::SystemWeaponWrapper() const {
    return _systemWeaponWrapper.Get();
}
