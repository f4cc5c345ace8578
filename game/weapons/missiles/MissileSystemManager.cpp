/*
 * Stands between the HUD buttons and the launcher objects they create. Start reads the equipped
 * card and the remote settings into flags that decide which button is shown. A press only creates
 * a launcher; if that launcher finds targets it calls back RocketLaunched, which spends the
 * missile and empties the fill, and in either case LauncherReported, which frees the next press.
 * The fill grows through IncreaseFills, fed by a per-frame routine and by hits.
 */
#include "game/weapons/missiles/MissileSystemManager.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/armory/ArmoryManager.h"
#include "game/armory/cards/ArmoryCardController.h"
#include "game/core/settings/ArmoryRemoteSettings.h"
#include "game/records/ArmoryRecords.h"
#include "game/weapons/missiles/ConsumableMissileLauncherButton.h"
#include "game/weapons/missiles/SelfGuidedRocketLauncher.h"
#include "game/weapons/missiles/SelfGuidedRocketLauncherButtonController.h"

using Brevanta::Armory::ArmoryRemoteSettings;

// Set-up

void MissileSystemManager::Start() {
    Initialize();
}

void MissileSystemManager::Initialize() {
    ArmoryManager* armory = ArmoryManager::Instance();
    missilesAvailable =
        armory != nullptr && armory->isMissleEquipped() && ArmoryRemoteSettings::config.missilesAvailable;
    consumableMode = ArmoryRemoteSettings::config.consumableMissiles;
    // True implies a non-null armory, so the pointer is used here without another test.
    if (missilesAvailable) {
        ArmoryCardController* card = armory->GetEquippedMissileCard();
        ++card->cardData().numberOfBattlesPlayed; // saved with the next save of the game data
        missileLauncherPrefab = armory->GetEquippedMissileConfig().prefab;
        if (!consumableMode) ResetFillAmount();
    }
    if (SelfGuidedRocketLauncherButtonController* button = selfGuidedButton.Get())
        button->ToggleButton(missilesAvailable && !consumableMode);
    if (ConsumableMissileLauncherButton* button = consumableButton.Get())
        button->ToggleButton(missilesAvailable && consumableMode);
}

// Button fill

void MissileSystemManager::StartShootingButtonFill() {
    // Stopping first keeps a single routine however often this is called; two would fill the
    // button twice as fast.
    if (FillRoutineC) StopRoutine(FillRoutineC);
    if (IsActiveAndEnabled()) FillRoutineC = StartRoutine(FillRoutine());
}

void MissileSystemManager::StopShootingButtonFill() {
    if (FillRoutineC) StopRoutine(FillRoutineC);
}

engine::Routine MissileSystemManager::FillRoutine() {
    for (;;) {
        co_await engine::EndOfFrame();
        IncreaseFills(fillIncreaseAmountDelta);
    }
}

void MissileSystemManager::OnBulletEnemyHit(float bulletDamage) {
    IncreaseFills(fillIncreaseOnHit * bulletDamage);
}

void MissileSystemManager::IncreaseFills(float deltaAmount) {
    currentFillAmount = std::clamp(currentFillAmount + deltaAmount, 0.0f, 1.0f);
    SelfGuidedRocketLauncherButtonController* button = selfGuidedButton.Get();
    if (button != nullptr) button->SetFills(currentFillAmount);
    // isEnabled lets EnableInput run once per filling, although frames and hits may keep adding at
    // 1.0; ResetFillAmount clears it for the next filling.
    if (currentFillAmount >= 1.0f && !isEnabled) {
        isEnabled = true;
        if (button != nullptr) button->EnableInput();
    }
}

void MissileSystemManager::ResetFillAmount() {
    isEnabled = false;
    currentFillAmount = 0.0f;
    if (SelfGuidedRocketLauncherButtonController* button = selfGuidedButton.Get()) {
        button->SetFills(0.0f);
        button->DisableInput();
    }
}

// Launch

void MissileSystemManager::SelfGuidedRocketBtnClick() {
    // The fill is not spent here: a launcher that finds no targets leaves the button full, ready
    // to be pressed again.
    if (isEnabled) LaunchMissileSystem();
}

void MissileSystemManager::ConsumableMissleBtnClicked() {
    LaunchMissileSystem();
}

// A launcher stops being pending once it has looked for targets or once its handle is empty, so
// one destroyed early does not block later presses.
bool MissileSystemManager::IsLaunchPending() const {
    const SelfGuidedRocketLauncher* launcher = pendingLauncher.Get();
    return launcher != nullptr && !launcher->HasLookedForTargets();
}

void MissileSystemManager::LaunchMissileSystem() {
    // A second press before the first launcher looked for its targets would spend a second
    // missile on the same launch.
    if (IsLaunchPending()) return;
    engine::SceneManager& scenes = engine::SceneManager::Current();
    // Nothing has been spent at this point, so a missing model costs no missile.
    if (missileLauncherPrefab.empty() || !scenes.HasTemplate(missileLauncherPrefab)) {
        engine::Log::Error(
            engine::Str("MissileSystemManager: no launcher model \"", missileLauncherPrefab, "\""));
        return;
    }
    const engine::Transform* at = spawnPos.Get();
    const engine::Transform& origin = at != nullptr ? *at : GetTransform();
    engine::SceneObject& model =
        scenes.Instantiate(missileLauncherPrefab, origin.Position(), origin.Rotation(), &Owner());
    pendingLauncher =
        engine::Handle<SelfGuidedRocketLauncher>(model.GetComponentInChildren<SelfGuidedRocketLauncher>());
}

void MissileSystemManager::LauncherReported(const SelfGuidedRocketLauncher& launcher) {
    // Compared by address, so a report from another launcher leaves the pending one in place.
    if (pendingLauncher.Get() == &launcher) pendingLauncher = {};
}

void MissileSystemManager::RocketLaunched() {
    // The stock has to change before UpdateButton, which reads it again for the label. At a stock
    // of 0 the launch still counts and the stock stays at 0.
    if (ArmoryManager* armory = ArmoryManager::Instance(); armory != nullptr && armory->MissilesAmount() > 0)
        armory->UpdateMissilesAmount(-1);
    if (ConsumableMissileLauncherButton* button = consumableButton.Get()) button->UpdateButton();
    ResetFillAmount();
    OnMissileLaunched.Emit();
}
