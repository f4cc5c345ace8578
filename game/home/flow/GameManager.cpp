/*
 * Starts up the home scene and links it to the battle. Awake loads the saved game, registers the
 * services, subscribes to the battle events and initializes the features, in that order; Start
 * then opens home and, for a new player, the first battle. The started flag joins the two, so that
 * Start does nothing when Awake gave up early. Battle events later lead back into this object's
 * own flow methods.
 */
#include "game/home/flow/GameManager.h"

#include "engine/core/Log.h"
#include "engine/routine/Task.h"
#include "engine/scene/SceneManager.h"
#include "game/armory/ArmoryManager.h"
#include "game/armory/skills/SkillManager.h"
#include "game/battle/BattleEvents.h"
#include "game/core/base/GameExceptions.h"
#include "game/core/quality/QualityManager.h"
#include "game/core/save/DataManager.h"
#include "game/core/services/GameServices.h"
#include "game/core/services/IBattleModes.h"
#include "game/core/services/IBattleProgression.h"
#include "game/core/settings/LevelRemoteSettings.h"
#include "game/core/settings/ShopRemoteSettings.h"
#include "game/core/startup/Preload.h"
#include "game/modes/AttackBattleManager.h"
#include "game/modes/DuelBattleManager.h"
#include "game/modes/HomeBaseManager.h"
#include "game/modes/ModesBattleRules.h"
#include "game/progression/DailyRewardsManager.h"
#include "game/progression/ProgressionBattleRules.h"
#include "game/progression/ShopManager.h"
#include "game/records/SmallRecords.h"

namespace Modules::Home::Scripts::Managers {

namespace {

// What home plugs into the battle besides the flow: the modes' rules and the reward services.
ModesBattleRules modesBattleRules;
// Both rule objects live as long as the program, so the services registered from them never
// outlive the objects; OnDestroy still withdraws them.
ProgressionBattleRules progressionBattleRules;

} // namespace

void GameManager::Awake() {
    if (Preload::Instance() == nullptr) {
        // Opened without the start scene: start again through it, loading no saved game.
        engine::Log::Info("GameManager - no start scene ran; loading Preload");
        engine::SceneManager::Current().LoadScene(StartSceneName, engine::LoadSceneMode::Single);
        // Leaves started unset and registers nothing, since the start scene is about to replace
        // this one.
        return;
    }
    _isBattling = false;
    _lastGameplayType = GameplayType::Defence;
    DataManager* data = DataManager::Instance();
    if (data == nullptr)
        throw GameLogicException("GameManager needs the DataManager made by the start scene");
    // Comes before the debug flag is read and before the features are initialized, so both see the
    // loaded game.
    data->LoadGameData();
    waitForEndOfFrame = engine::EndOfFrame();
    waitForFixedUpdate = engine::NextFixedStep();
    debugMode = data->DebugData().DebugMode;
    GameServices::Register<IGameFlow>(*this);
    GameServices::Register<IBattleModes>(modesBattleRules);
    GameServices::Register<IBattleProgression>(progressionBattleRules);
    SubscribeToBattle();
    InitFeatures();
    // Set last, so an exception in any step above leaves Start idle.
    started = true;
}

void GameManager::SubscribeToBattle() {
    // The battle reports its start and its end; the flow takes it from there.
    const Self self(this);
    // The callbacks hold a handle instead of a bare pointer, so an event that arrives after this
    // object is gone does nothing.
    battleEvents += BattleEvents::SceneStarted().Subscribe([self] {
        if (GameManager* game = self.Get()) game->BattleSceneLoaded();
    });
    battleEvents += BattleEvents::BattleEnded().Subscribe([self](GameplayType type, BattleResult result) {
        GameManager* game = self.Get();
        if (game == nullptr) return;
        // Any result other than Won is treated as a failure.
        if (result == BattleResult::Won)
            game->BattleCompleted(type);
        else
            game->BattleFailed(type);
    });
    battleEvents += BattleEvents::HomeRequested().Subscribe([self] {
        if (GameManager* game = self.Get()) game->OpenHomeAfterBattle();
    });
}

// Missing managers are skipped. The order matters towards the end: attack mode comes first,
// because its pending unlock popup decides whether the daily rewards start now or later.
void GameManager::InitFeatures() {
    if (QualityManager* quality = QualityManager::Instance()) quality->Init();
    if (ArmoryManager* armory = ArmoryManager::Instance()) armory->Initialize();
    if (SkillManager* skills = SkillManager::Instance()) skills->Initialize();
    if (ShopManager* shop = ShopManager::Instance()) shop->Init();
    if (HomeBaseManager* homeBase = HomeBaseManager::Instance()) homeBase->InitHomeBase();

    using Brevanta::BattleGameplay::LevelRemoteSettings;
    if (LevelRemoteSettings::config.duelBattlesAvailable)
        if (DuelBattleManager* duel = DuelBattleManager::Instance()) duel->Init();
    AttackBattleManager* attack = AttackBattleManager::Instance();
    // The manager is fetched whatever the setting says, because its popup flag is consulted below
    // even when the mode is not available.
    if (LevelRemoteSettings::config.pvpModeAvailable && attack != nullptr) attack->Init();

    // Read after Init above, so a change made there still counts.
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
    // No null check is needed: the flag can be true only if attack exists. The popup comes last,
    // when the daily rewards have already been told to wait.
    if (unlockPopupPending) attack->ForceShowAttackModeUnlockPopup();
}

void GameManager::Start() {
    if (!started) return;
    _debugEndScreenMode = false;
    // Level number 0 marks a player who has not got past onboarding. DataManager needs no check,
    // as Awake throws without it.
    isOnboardingLevel = DataManager::Instance()->GetLevelNumber() == 0;
    // Home is opened even when the onboarding battle follows at once.
    OpenHome();
    if (isOnboardingLevel) {
        // A new player goes straight into the onboarding battle.
        StartBattle(GameplayType::Defence);
        return;
    }
    const DailyRewardsManager* daily = DailyRewardsManager::Instance();
    const bool dailyRewardPending = Brevanta::Shop::ShopRemoteSettings::config.dailyRewardsAvailable &&
                                    daily != nullptr && daily->IsPendingForReward();
    const AttackBattleManager* attack = AttackBattleManager::Instance();
    const bool inUnlockTutorial = attack != nullptr && attack->IsInAttackModeUnlockTutorial;
    // The shop's menu task runs only when neither a daily reward nor the attack mode tutorial is
    // waiting, so they do not compete for the screen. The onboarding path has returned before this
    // point.
    if (!dailyRewardPending && !inUnlockTutorial)
        if (ShopManager* shop = ShopManager::Instance())
            engine::RunTask(shop->OnMenuOpen(true), "ShopManager");
    // FIXME: outside debug mode the on-screen debug console's object is destroyed here, once it exists.
}

void GameManager::OnDestroy() {
    GameServices::Unregister<IGameFlow>(*this);
    GameServices::Unregister<IBattleModes>(modesBattleRules);
    GameServices::Unregister<IBattleProgression>(progressionBattleRules);
    // Drops the subscriptions made in SubscribeToBattle, so a later home scene does not add to old
    // ones.
    battleEvents.Clear();
}

void GameManager::BuildProcessFinished() {
    engine::Log::Info("build process finished");
}

} // namespace Modules::Home::Scripts::Managers
