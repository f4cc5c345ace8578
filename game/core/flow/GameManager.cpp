/*
 * Brings the game up in two steps and connects it to code that must not depend on this class.
 * Awake loads the saved game, installs the hooks, initialises the feature managers and only then
 * sets started. Start relies on that flag: it opens home and goes on to the onboarding battle or
 * the shop's menu-open task. Outside callers come in through plain function hooks or the
 * registered flow object, which look up the manager on each call and hold no pointer to it.
 * OnDestroy withdraws both.
 */
#include "game/core/flow/GameManager.h"

#include "engine/core/Log.h"
#include "engine/routine/Task.h"
#include "engine/scene/SceneManager.h"
#include "game/armory/ArmoryManager.h"
#include "game/core/base/GameExceptions.h"
#include "game/core/flow/GameFlowEvents.h"
#include "game/core/quality/QualityManager.h"
#include "game/core/save/DataManager.h"
#include "game/core/save/DataManagerHooks.h"
#include "game/core/settings/LevelRemoteSettings.h"
#include "game/core/settings/ShopRemoteSettings.h"
#include "game/core/shell/ShellHooks.h"
#include "game/core/startup/Preload.h"
#include "game/modes/AttackBattleManager.h"
#include "game/modes/DuelBattleManager.h"
#include "game/modes/HomeBaseManager.h"
#include "game/progression/DailyRewardsManager.h"
#include "game/progression/ShopManager.h"

namespace Modules::Home::Scripts::Managers {

namespace {

// The hooks through which the saved game and the shell reach the flow; each resolves the
// manager when it is called.
void OpenHomeHook() {
    // A call made while no manager exists is dropped, as in the other hooks below.
    if (GameManager* manager = GameManager::Instance()) manager->OpenHome();
}

void OpenHomeAfterBattleHook() {
    if (GameManager* manager = GameManager::Instance()) manager->OpenHomeAfterBattle();
}

void SetRenderingGameplayModeHook() {
    if (GameManager* manager = GameManager::Instance()) manager->SetRenderingGameplayMode();
}

void BattleSceneReadyHook() {
    if (GameManager* manager = GameManager::Instance()) manager->BattleSceneReady();
}

// The flow as the features reach it (GameFlowEvents), resolving the manager on each call.
class GameManagerFlowEvents final : public IGameFlowEvents {
public:
    // Without a manager the caller gets the idle signal, which nothing here raises. A subscription
    // made then stays on it and does not move to a manager created later, so subscribe once the
    // manager exists.
    engine::Signal<>& BattleFinishedEvent() override {
        GameManager* manager = GameManager::Instance();
        return manager != nullptr ? manager->OnBattleFinished : idle;
    }
    engine::Signal<>& OpenHomeAfterBattleEvent() override {
        GameManager* manager = GameManager::Instance();
        return manager != nullptr ? manager->OnOpenHomeAfterBattle : idle;
    }
    bool IsBattling() const override {
        const GameManager* manager = GameManager::Instance();
        return manager != nullptr && manager->IsBattling();
    }
    void StartBattle(GameplayType gameplayType) override {
        if (GameManager* manager = GameManager::Instance()) manager->StartBattle(gameplayType);
    }

private:
    engine::Signal<> idle;
};

GameManagerFlowEvents& FlowEvents() {
    // Register and Unregister compare addresses, so both have to be given this one object.
    static GameManagerFlowEvents events;
    return events;
}

template <class Hook> void ResetIfOurs(Hook& hook, Hook ours) {
    // A hook that someone else has since replaced is left in place.
    if (hook == ours) hook = nullptr;
}

} // namespace

void GameManager::Awake() {
    if (Preload::Instance() == nullptr) {
        // Opened without the start scene: start again through it, loading no saved game.
        engine::Log::Info("GameManager - no start scene ran; loading Preload");
        // Returning here leaves out the line that sets started, so Start does nothing while the
        // start scene is being loaded.
        engine::SceneManager::Current().LoadScene(StartSceneName, engine::LoadSceneMode::Single);
        return;
    }
    _isBattling = false;
    _lastGameplayType = GameplayType::Defence;
    DataManager* data = DataManager::Instance();
    if (data == nullptr)
        throw GameLogicException("GameManager needs the DataManager made by the start scene");
    // Loaded before the debug flag is read from the data and before the features are initialised.
    data->LoadGameData();
    waitForEndOfFrame = engine::EndOfFrame();
    waitForFixedUpdate = engine::NextFixedStep();
    debugMode = data->DebugData().DebugMode;
    // Comes before InitFeatures so that a feature finds the hooks and the flow registered during
    // its own initialisation.
    InstallHooks();
    InitFeatures();
    // Set last, so an exception thrown above keeps Start from running on a half-built manager.
    started = true;
}

// Overwrites whatever was installed before. A hook added here also needs its line in RemoveHooks,
// or it would stay set after this manager is gone.
void GameManager::InstallHooks() {
    DataManagerHooks::openHome = &OpenHomeHook;
    ShellHooks::openHomeAfterBattle = &OpenHomeAfterBattleHook;
    ShellHooks::setRenderingGameplayMode = &SetRenderingGameplayModeHook;
    ShellHooks::battleSceneReady = &BattleSceneReadyHook;
    GameFlowEvents::Register(&FlowEvents());
}

void GameManager::RemoveHooks() {
    ResetIfOurs(DataManagerHooks::openHome, &OpenHomeHook);
    ResetIfOurs(ShellHooks::openHomeAfterBattle, &OpenHomeAfterBattleHook);
    ResetIfOurs(ShellHooks::setRenderingGameplayMode, &SetRenderingGameplayModeHook);
    ResetIfOurs(ShellHooks::battleSceneReady, &BattleSceneReadyHook);
    GameFlowEvents::Unregister(&FlowEvents());
}

// Each manager is optional and is skipped when absent. Duel battles, attack battles and daily
// rewards also depend on their remote switches, so a manager that is present may still stay
// uninitialised.
void GameManager::InitFeatures() {
    if (QualityManager* quality = QualityManager::Instance()) quality->Init();
    if (ArmoryManager* armory = ArmoryManager::Instance()) armory->Initialize();
    // FIXME: SkillManager.Initialize once the skills land.
    if (ShopManager* shop = ShopManager::Instance()) shop->Init();
    if (HomeBaseManager* homeBase = HomeBaseManager::Instance()) homeBase->InitHomeBase();

    using Brevanta::BattleGameplay::LevelRemoteSettings;
    if (LevelRemoteSettings::config.duelBattlesAvailable)
        if (DuelBattleManager* duel = DuelBattleManager::Instance()) duel->Init();
    AttackBattleManager* attack = AttackBattleManager::Instance();
    if (LevelRemoteSettings::config.pvpModeAvailable && attack != nullptr) attack->Init();

    // Read after attack->Init, so a popup requested during that call is seen. It can be true only
    // when attack is not null, which is why the last line of this method uses the pointer without
    // a check.
    const bool unlockPopupPending = attack != nullptr && attack->IsPendingToShowUnlockPopup;
    if (Brevanta::Shop::ShopRemoteSettings::config.dailyRewardsAvailable) {
        if (DailyRewardsManager* daily = DailyRewardsManager::Instance()) {
            // After the unlock popup the daily rewards wait for the menu-open tasks of the next return home.
            if (unlockPopupPending)
                daily->IsPendingForInitialization = true;
            else
                daily->Init();
        }
    }
    // Shown after the daily rewards have been put on hold, so their own initialisation does not
    // run ahead of the popup.
    if (unlockPopupPending) attack->ForceShowAttackModeUnlockPopup();
}

void GameManager::Start() {
    if (!started) return;
    _debugEndScreenMode = false;
    // The data manager needs no null check, because Awake throws without one and started would not
    // be set. Level number 0 marks a new player, and it is read before home opens.
    isOnboardingLevel = DataManager::Instance()->GetLevelNumber() == 0;
    // Home is opened in the onboarding case too, so the battle starts from an opened home.
    OpenHome();
    if (isOnboardingLevel) {
        // A new player goes straight into the onboarding battle.
        StartBattle(GameplayType::Defence);
        return;
    }
    const DailyRewardsManager* daily = DailyRewardsManager::Instance();
    // A waiting daily reward or a running unlock tutorial holds back the shop's menu-open task.
    // With daily rewards switched off remotely, the reward is not even asked for and only the
    // tutorial can hold the shop back.
    const bool dailyRewardPending = Brevanta::Shop::ShopRemoteSettings::config.dailyRewardsAvailable &&
                                    daily != nullptr && daily->IsPendingForReward();
    const AttackBattleManager* attack = AttackBattleManager::Instance();
    const bool inUnlockTutorial = attack != nullptr && attack->IsInAttackModeUnlockTutorial;
    if (!dailyRewardPending && !inUnlockTutorial)
        if (ShopManager* shop = ShopManager::Instance())
            engine::RunTask(shop->OnMenuOpen(true), "ShopManager");
    // FIXME: outside debug mode the on-screen debug console's object is destroyed here, once it exists.
}

void GameManager::OnDestroy() {
    RemoveHooks();
}

void GameManager::BuildProcessFinished() {
    engine::Log::Info("build process finished");
}

} // namespace Modules::Home::Scripts::Managers
