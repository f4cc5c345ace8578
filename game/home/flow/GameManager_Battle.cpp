/*
 * Carries a battle from the start request to its end screen. StartBattle prepares the level data
 * and loads the battle scene, either at once or after the versus screen; BattleSceneLoaded then
 * switches the display to gameplay, and BattleCompleted or BattleFailed settles the result and
 * raises the finished event. These steps share _lastGameplayType, isOnboardingLevel and
 * _debugEndScreenMode, so StartBattle has to come before BattleSceneLoaded. Features are looked up
 * at each use and passed over when absent, but without a scene loader no battle scene is loaded.
 */
#include "game/home/flow/GameManager.h"

#include <cmath>
#include <cstdint>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/sdk/Quenkit.h"
#include "engine/time/DateTime.h"
#include "engine/time/DeviceClock.h"
#include "engine/ui/RectTransform.h"
#include "game/armory/ArmoryManager.h"
#include "game/battle/BattleGameDataManager.h"
#include "game/battle/BattleManager.h"
#include "game/core/audio/AudioManager.h"
#include "game/core/quality/QualityManager.h"
#include "game/core/save/DataManager.h"
#include "game/core/services/GameServices.h"
#include "game/core/settings/AdRemoteSettings.h"
#include "game/core/ui/menu/UI_Menu.h"
#include "game/home/shell/SceneManager.h"
#include "game/home/shell/UIManager.h"
#include "game/home/versus/StartScreenUI.h"
#include "game/modes/AttackBattleManager.h"
#include "game/modes/DuelBattleManager.h"
#include "game/progression/RewardManager.h"
#include "game/progression/endscreen/GunUnlockProgress.h"
#include "game/progression/ranks/RankManager.h"

namespace Modules::Home::Scripts::Managers {

using Modules::Home::StartScreen::StartScreenUI;

namespace {

void RequireGameplayType(GameplayType gameplayType) {
    // An empty name marks a value outside the known types. Callers check this before they change
    // anything, so a bad type throws with the flow's state untouched.
    if (GameplayTypeName(gameplayType)[0] == '\0') throw std::out_of_range("gameplayType");
}

void ShowBattleCompletedScreen(GameplayType gameplayType) {
    if (UIManager* ui = UIManager::Instance()) ui->ShowBattleCompletedScreen(gameplayType);
}

void ShowBattleFailedScreen(GameplayType gameplayType) {
    if (UIManager* ui = UIManager::Instance()) ui->ShowBattleFailedScreen(gameplayType);
}

void MakeCanvasScreenSpaceOverlay() {
    if (UIManager* ui = UIManager::Instance()) ui->MakeCanvasScreenSpaceOverlay();
}

} // namespace

// Battle start

void GameManager::StartBattle(GameplayType gameplayType) {
    RequireGameplayType(gameplayType);
    BattleGameDataManager* battleData = BattleGameDataManager::Instance();
    if (battleData != nullptr) battleData->InitializeUpcomingLevelData(gameplayType);
    _lastGameplayType = gameplayType;
    DataManager* data = DataManager::Instance();
    // BattleCompleted raises the level number for Defence only, so it can still be 0 after duels
    // or attacks. Without a DataManager the battle counts as an ordinary one.
    isOnboardingLevel = data != nullptr && data->GetLevelNumber() == 0;

    if (battleData != nullptr) battleData->BattleGameStarted();
    if (RewardManager* rewards = RewardManager::Instance()) rewards->BattleStarted();
    if (GunUnlockProgress* gunProgress = GunUnlockProgress::Instance()) gunProgress->Initialize();
    if (ArmoryManager* armory = ArmoryManager::Instance()) armory->OnBattleStarted();
    engine::Log::Info(engine::Str("GameManager - StartBattle ", GameplayTypeName(gameplayType),
                                  isOnboardingLevel ? " (onboarding)" : ""));

    if (isOnboardingLevel || gameplayType == GameplayType::Defence) {
        // The onboarding battle always loads at once behind the loading screen, whatever its type.
        LoadBattleScene(true, 0.0f);
    } else {
        DuelBattleManager* duel = DuelBattleManager::Instance();
        const ActorManager::ProfileData player =
            duel != nullptr ? duel->playerProfileData : ActorManager::ProfileData{};
        // Only Duel and Attack get here, as Defence took the branch above, so the else-if below
        // stands for Attack. A missing mode manager leaves a default profile, and the versus
        // screen is still shown.
        ActorManager::ProfileData opponent;
        if (gameplayType == GameplayType::Duel) {
            if (duel != nullptr) opponent = duel->chosenOpponentProfileData;
        } else if (const AttackBattleManager* attack = AttackBattleManager::Instance()) {
            opponent = attack->chosenEnemyProfileData;
        }
        // The battle scene loads 2 s after the versus screen reports ready, without the loading screen.
        const Self self(this);
        // The versus screen may call back long after this method has returned. The handle is
        // resolved at that moment, so the callback does nothing if the manager has been destroyed
        // meanwhile.
        auto loadAfterVersus = [self] {
            if (GameManager* game = self.Get()) game->LoadBattleScene(false, VersusLoadDelaySeconds);
        };
        if (StartScreenUI* screen = StartScreenUI::Instance()) {
            screen->Show(0.0f);
            screen->ShowStartScreen(player, opponent, loadAfterVersus, gameplayType == GameplayType::Duel);
        } else {
            engine::Log::Warning("GameManager - no versus screen in the home scene; loading the battle");
            // Even without a versus screen the load keeps its 2 s delay and shows no loading
            // screen.
            loadAfterVersus();
        }
    }
    _isBattling = true;
}

void GameManager::StartAttackBattle(bool isRevenge) {
    StartBattle(GameplayType::Attack);
    // This has to follow StartBattle, which initialises the upcoming level data; the revenge
    // setting is then applied on top of the data for this battle.
    if (BattleGameDataManager* battleData = BattleGameDataManager::Instance())
        battleData->SetUpcomingLevelAttackData(isRevenge);
}

void GameManager::LoadBattleScene(bool showLoadingScreen, float delayBeforeLoad) {
    // OpenHome lowers the target frame rate to 30 for the menu, so the quality tier's own rate is
    // restored before the battle scene starts loading.
    if (QualityManager* quality = QualityManager::Instance()) quality->ResetCurrentQualityTierFPS();
    ::SceneManager* loader = ::SceneManager::Instance();
    if (loader == nullptr) {
        engine::Log::Error("GameManager - no scene loader in the home scene; the battle cannot load");
        return;
    }
    loader->LoadSceneProgressivelyByName(BattleSceneName, showLoadingScreen, delayBeforeLoad);
}

void GameManager::BattleSceneLoaded() {
    // The battle record's type takes precedence; the type remembered by StartBattle serves only
    // when there is no battle data manager.
    const GameplayType gameplayType = EndingGameplayType(_lastGameplayType);
    RequireGameplayType(gameplayType);
    if (UI_Menu* menu = UI_Menu::Instance()) menu->OpenPage(MenuPage::MapPage, true);
    UIManager* ui = UIManager::Instance();
    if (ui != nullptr) ui->HideMenuScreen();

    StartScreenUI* screen = StartScreenUI::Instance();
    const bool versus = gameplayType == GameplayType::Attack || gameplayType == GameplayType::Duel;
    // This mirrors the choice made in StartBattle. A duel or attack was loaded behind the versus
    // screen, so the gameplay camera waits until that screen has been hidden. An onboarding battle
    // was loaded behind the loading screen whatever its type, so even an onboarding duel takes the
    // other branch, which switches at once and removes the loader.
    if (!isOnboardingLevel && versus && screen != nullptr) {
        const Self self(this);
        screen->HideStartScreen([self] {
            if (GameManager* game = self.Get()) game->SetRenderingGameplayMode();
        });
    } else {
        SetRenderingGameplayMode();
        if (ui != nullptr) ui->ToggleLoaderScreen(false);
    }
    if (_debugEndScreenMode) StartRoutine(DebugCompleteBattle());
    if (AudioManager* audio = AudioManager::Instance()) audio->StopMenuTheme();
}

engine::Routine GameManager::DebugCompleteBattle() {
    co_await engine::WaitSeconds(DebugEndScreenSeconds);
    // The developer mode only starts defence battles. A running battle is ended through itself,
    // so that it reports its end once and stops; the flow completes a scene without a battle.
    if (BattleManager* battle = BattleManager::Instance(); battle != nullptr && battle->IsGameStarted())
        battle->LevelCompleted(GameplayType::Defence);
    else
        BattleCompleted(GameplayType::Defence);
}

void GameManager::DebugLevelEndScreen() {
    // The flag must be set before the battle starts, because BattleSceneLoaded reads it to decide
    // whether to start the timed completion. It stays set until the battle has completed or
    // failed.
    _debugEndScreenMode = true;
    StartBattle(GameplayType::Defence);
}

// Battle end

GameplayType GameManager::EndingGameplayType(GameplayType fallback) const {
    const BattleGameDataManager* battleData = BattleGameDataManager::Instance();
    return battleData != nullptr ? battleData->currentBattleGameData.gameplayType : fallback;
}

bool GameManager::InterstitialBeforeEndScreen(GameplayType endingType) {
    if (endingType == GameplayType::Duel) return true;
    using Brevanta::Monetization::AdRemoteSettings;
    using Brevanta::Monetization::FSOrder;
    if (AdRemoteSettings::config.fSOrder != FSOrder::FsWinscreen) return false;
    DataManager* data = DataManager::Instance();
    // The total still counts the levels before this battle.
    const int totalLevel = data != nullptr ? data->GetTotalLevelNumber() : 0;
    // With firstFSLevel at 3, a total of 1 gives 1 >= 2, so the second level ends without an
    // interstitial; a total of 2 gives 2 >= 2, so the third level is the first to have one. A
    // missing DataManager counts as a total of 0.
    return totalLevel >= AdRemoteSettings::config.firstFSLevel - 1;
}

void GameManager::ShowEndScreenAfterInterstitialRule(GameplayType endingType,
                                                     void (*showEndScreen)(GameplayType),
                                                     GameplayType gameplayType) {
    // The two types have separate jobs: endingType decides about the interstitial, while
    // gameplayType is what the end screen receives. The callback below captures just a function
    // pointer and a value, so it does not depend on this manager still being alive.
    if (!InterstitialBeforeEndScreen(endingType)) {
        showEndScreen(gameplayType);
        return;
    }
    // The end screen follows when the SDK reports the interstitial over, shown or not.
    GameServices::Sdk().ShowInterstitial(
        [showEndScreen, gameplayType](bool /*shown*/) { showEndScreen(gameplayType); },
        engine::IgnoreConditions::No, "");
}

void GameManager::BattleCompleted(GameplayType gameplayType) {
    RequireGameplayType(gameplayType);
    BattleGameDataManager* battleData = BattleGameDataManager::Instance();
    if (battleData != nullptr) {
        // The debug values have to be in the battle data before the resources are calculated from
        // it.
        if (_debugEndScreenMode) battleData->AddDebugValues();
        battleData->CalculateBattleCollectedResources();
    }
    MakeCanvasScreenSpaceOverlay();
    // The interstitial rule reads the total level number, so it has to be evaluated before
    // IncreaseLevelNumber below; otherwise the first interstitial would come one level early.
    ShowEndScreenAfterInterstitialRule(EndingGameplayType(gameplayType), &ShowBattleCompletedScreen,
                                       gameplayType);
    // Rank points and level progress belong to defence battles. Winning a duel or an attack leaves
    // both as they were.
    if (gameplayType == GameplayType::Defence) {
        if (RankManager* rank = RankManager::Instance()) rank->DoRankPointUpdate();
        if (DataManager* data = DataManager::Instance()) data->IncreaseLevelNumber();
    }
    _debugEndScreenMode = false;
    RaiseBattleFinished();
}

// A defeat changes neither rank points nor level number here, whatever the type. It goes through
// the same interstitial rule as a victory.
void GameManager::BattleFailed(GameplayType gameplayType) {
    MakeCanvasScreenSpaceOverlay();
    const GameplayType endingType = EndingGameplayType(gameplayType);
    // Only a lost duel is tallied.
    if (endingType == GameplayType::Duel)
        if (BattleGameDataManager* battleData = BattleGameDataManager::Instance())
            battleData->CalculateBattleCollectedResources();
    ShowEndScreenAfterInterstitialRule(endingType, &ShowBattleFailedScreen, gameplayType);
    RaiseBattleFinished();
    _debugEndScreenMode = false;
}

int GameManager::GetGoldAmountWithBossNumber(int bossLevelNumber) const {
    // Seeding the shared generator with the level number makes the single draw repeatable: the
    // same number and the same interval give the same gold. With the default interval the result
    // lies between 40 and 80; a draw of 52.5 becomes 52 and one of 53.5 becomes 54.
    engine::Random::InitState(static_cast<std::uint32_t>(bossLevelNumber));
    const float drawn = engine::Random::Range(bossGoldEarnInterval.x, bossGoldEarnInterval.y);
    // The default rounding mode takes halves to the even neighbour.
    const int gold = static_cast<int>(std::nearbyint(drawn));
    const auto ticks = static_cast<std::uint64_t>(engine::DeviceClock::Current().Now().ToUnixSeconds());
    // The generator is shared, so it is reseeded from the clock. Otherwise the random draws that
    // follow anywhere in the game would continue the fixed sequence of this boss level. The value
    // is in seconds, and its low 32 bits form the seed.
    engine::Random::InitState(static_cast<std::uint32_t>(ticks & 0xffffffffu));
    return gold;
}

} // namespace Modules::Home::Scripts::Managers
