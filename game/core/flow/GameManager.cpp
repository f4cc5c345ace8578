#include "game/core/flow/GameManager.h"

#include "engine/core/Log.h"
#include "engine/routine/Task.h"
#include "engine/scene/SceneManager.h"
#include "game/core/audio/AudioManager.h"
#include "game/core/base/GameExceptions.h"
#include "game/core/quality/QualityManager.h"
#include "game/core/save/DataManager.h"
#include "game/core/save/DataManagerHooks.h"
#include "game/core/settings/LevelRemoteSettings.h"
#include "game/core/settings/ShopRemoteSettings.h"
#include "game/core/startup/Preload.h"
#include "game/modes/AttackBattleManager.h"
#include "game/modes/DuelBattleManager.h"
#include "game/modes/HomeBaseManager.h"
#include "game/progression/DailyRewardsManager.h"
#include "game/progression/MapManager.h"
#include "game/progression/MapPageUI.h"
#include "game/progression/RankManager.h"
#include "game/progression/ShopManager.h"

namespace Modules::Home::Scripts::Managers {

namespace {

void OpenHomeHook() {
    if (GameManager* manager = GameManager::Instance()) manager->OpenHome();
}

} // namespace

void GameManager::Awake() {
    if (Preload::Instance() == nullptr) {
        // Opened without the start scene: start again through it, loading no saved game.
        engine::Log::Info("GameManager - no start scene ran; loading Preload");
        engine::SceneManager::Current().LoadScene(StartSceneName, engine::LoadSceneMode::Single);
        return;
    }
    _isBattling = false;
    _lastGameplayType = GameplayType::Defence;
    DataManager* data = DataManager::Instance();
    if (data == nullptr)
        throw GameLogicException("GameManager needs the DataManager made by the start scene");
    data->LoadGameData();
    waitForEndOfFrame = engine::EndOfFrame();
    waitForFixedUpdate = engine::NextFixedStep();
    debugMode = data->DebugData().DebugMode;
    DataManagerHooks::openHome = &OpenHomeHook;
    InitFeatures();
    started = true;
}

void GameManager::InitFeatures() {
    if (QualityManager* quality = QualityManager::Instance()) quality->Init();
    if (ShopManager* shop = ShopManager::Instance()) shop->Init();
    if (HomeBaseManager* homeBase = HomeBaseManager::Instance()) homeBase->InitHomeBase();

    using Brevanta::BattleGameplay::LevelRemoteSettings;
    if (LevelRemoteSettings::config.duelBattlesAvailable)
        if (DuelBattleManager* duel = DuelBattleManager::Instance()) duel->Init();
    AttackBattleManager* attack = AttackBattleManager::Instance();
    if (LevelRemoteSettings::config.pvpModeAvailable && attack != nullptr) attack->Init();

    const bool unlockPopupPending = attack != nullptr && attack->IsPendingToShowUnlockPopup;
    if (Brevanta::Shop::ShopRemoteSettings::config.dailyRewardsAvailable) {
        if (unlockPopupPending)
            dailyRewardsInitPending = true; // initialised by the menu-open tasks after the popup
        else if (DailyRewardsManager* daily = DailyRewardsManager::Instance())
            daily->Init();
    }
    if (unlockPopupPending) attack->ForceShowAttackModeUnlockPopup();
}

void GameManager::Start() {
    if (!started) return;
    _debugEndScreenMode = false;
    isOnboardingLevel = DataManager::Instance()->GetLevelNumber() == 0;
    OpenHome();
    if (isOnboardingLevel) {
        engine::Log::Info("GameManager - the onboarding battle is not built yet; staying home");
        return;
    }
    const DailyRewardsManager* daily = DailyRewardsManager::Instance();
    const bool dailyRewardPending = Brevanta::Shop::ShopRemoteSettings::config.dailyRewardsAvailable &&
                                    daily != nullptr && daily->IsPendingForReward();
    const AttackBattleManager* attack = AttackBattleManager::Instance();
    const bool inUnlockTutorial = attack != nullptr && attack->IsInAttackModeUnlockTutorial;
    if (!dailyRewardPending && !inUnlockTutorial)
        if (ShopManager* shop = ShopManager::Instance())
            engine::RunTask(shop->OnMenuOpen(true), "ShopManager");
}

void GameManager::OnDestroy() {
    if (DataManagerHooks::openHome == &OpenHomeHook) DataManagerHooks::openHome = nullptr;
}

void GameManager::OpenHome() {
    if (QualityManager* quality = QualityManager::Instance()) quality->TrySetTargetFps(HomeFrameRate);
    if (HomeBaseManager* homeBase = HomeBaseManager::Instance()) homeBase->InitHomeBase();
    if (MapManager* map = MapManager::Instance()) map->Initialize();
    if (RankManager* rank = RankManager::Instance()) rank->InitializeSimpleRankSystem();
    if (MapPageUI* mapPage = MapPageUI::Instance()) mapPage->UpdateStartButtonState();
    if (AudioManager* audio = AudioManager::Instance()) audio->PlayMenuTheme();
    engine::Log::Info("GameManager - OpenHome");
}

} // namespace Modules::Home::Scripts::Managers
