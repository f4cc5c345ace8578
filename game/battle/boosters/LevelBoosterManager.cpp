/*
 * Decides whether the booster offer opens, holds the booster taken from it and creates that
 * booster's effect on demand. ShowBoosters opens or hides the offer screen; a reel's take button
 * comes back through OnBoosterClick to ApplyBooster, which records the choice, reveals the battle
 * button and closes the screen. That button later calls one of the three public effect methods,
 * which share the private Execute. ContinueGameplay tells the battle that the offer is over.
 */
#include "game/battle/boosters/LevelBoosterManager.h"

#include "engine/core/Log.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/battle/BattleManager.h"
#include "game/battle/boosters/BoosterButtonsPanel.h"
#include "game/battle/boosters/LevelBoosterUI.h"
#include "game/battle/levels/BattleLevelController.h"
#include "game/battle/levels/BattleLevelManager.h"
#include "game/battle/player/BattleGunSystemManager.h"
#include "game/core/save/DataManager.h"
#include "game/core/services/GameServices.h"
#include "game/core/settings/BoostersRemoteSettings.h"

void LevelBoosterManager::Awake() {
    GameServices::Register<ILevelBoosters>(*this);
}

void LevelBoosterManager::OnDestroy() {
    GameServices::Unregister<ILevelBoosters>(*this);
}

// Offer

void LevelBoosterManager::Init() {
    // ApplyBooster refuses while a choice is held, so this must run before another booster can be
    // taken.
    _currentBoosterConfig.reset();
    _playerWatchedBoosterRv = false;
}

bool LevelBoosterManager::CanShowBoosters() const {
    const DataManager* data = DataManager::Instance();
    // Strictly more: level number 3 gives no offer, 4 does.
    return Brevanta::Armory::BoostersRemoteSettings::config.boostersAvailable && data != nullptr &&
           data->GetLevelNumber() > LevelsBeforeOffer;
}

void LevelBoosterManager::ShowBoosters() {
    LevelBoosterUI* ui = levelBoosterUI.Get();
    bool show = CanShowBoosters();
    if (show && boosterConfigs.empty()) {
        // Nothing to put on the reels: the level must not wait for a skip.
        engine::Log::Error("LevelBoosterManager: no booster configs; the offer is not shown");
        show = false;
    }
    if (show && ui == nullptr) {
        engine::Log::Error("LevelBoosterManager: no offer screen; the offer is not shown");
        show = false;
    }
    // Set before the screen is called, so code run from there reads the current value.
    areBoostersShown = show;
    if (show)
        ui->ShowOffer();
    else if (ui != nullptr)
        ui->ForceHide();
}

void LevelBoosterManager::OnBoosterClick(const LevelBoosterConfig& config) {
    ApplyBooster(config);
}

void LevelBoosterManager::ApplyBooster(const LevelBoosterConfig& config) {
    // One booster per battle: a second take button tapped during the close does nothing.
    if (_currentBoosterConfig) return;
    // Stored before the signal is raised, so listeners already find the choice in
    // CurrentBoosterConfig.
    _currentBoosterConfig = config;
    if (BoosterButtonsPanel* buttons = boosterButtons.Get()) buttons->ApplyBooster(config);
    OnBoosterApplied.Emit(config.boosterType);
    if (LevelBoosterUI* ui = levelBoosterUI.Get()) ui->Close();
}

void LevelBoosterManager::ContinueGameplay() {
    if (BattleManager* battle = BattleManager::Instance()) battle->LevelBoostersClosed();
}

// Effects

void LevelBoosterManager::ExecuteShockwaveBooster() {
    Execute(shockwaveControllerPrefab, BoosterType::shockWave);
}

void LevelBoosterManager::ExecuteLighningBooster() {
    Execute(lightningControllerPrefab, BoosterType::lightning);
}

void LevelBoosterManager::ExecuteBombRainBooster() {
    Execute(bombRainLauncherPrefab, BoosterType::bombRain);
}

void LevelBoosterManager::Execute(const std::string& effectTemplate, BoosterType type) {
    const BattleGunSystemManager* turret = BattleGunSystemManager::Instance();
    engine::SceneManager& scenes = engine::SceneManager::Current();
    // A failure is logged and returns before the signal, so listeners hear only of effects that
    // passed these checks.
    if (turret == nullptr || effectTemplate.empty() || !scenes.HasTemplate(effectTemplate)) {
        engine::Log::Error(
            engine::Str("LevelBoosterManager: cannot create the booster effect \"", effectTemplate, "\""));
        return;
    }
    BattleLevelController* level = BattleLevelManager::CurrentLevelContainer();
    // The effect takes the turret's pose at the moment of the press; a bomb-rain launcher lays out
    // its grid from that position and heading.
    const engine::Transform& at = turret->GetTransform();
    scenes.Instantiate(effectTemplate, at.Position(), at.Rotation(),
                       level != nullptr ? &level->Owner() : nullptr);
    OnBoosterExecuted.Emit(type);
}
