#pragma once

#include "engine/core/Math.h"
#include "engine/events/Signal.h"
#include "engine/routine/Routine.h"
#include "engine/routine/Task.h"
#include "engine/scene/Object.h"
#include "game/core/GameTypes.h"
#include "game/core/base/AuthoredJson.h"
#include "game/core/base/MonoManager.h"
#include "game/core/services/IGameFlow.h"

class SceneController;

namespace Modules::Home::Scripts::Managers {

// The game's top-level flow in "MainScene": the first opening of the home screen, the start of a
// battle, the hand-over to "BattleScene", the end of a battle with its interstitial and end
// screen, and the return home with its menu-open tasks. Each step calls the feature concerned;
// a feature whose object is not loaded is skipped.
//
// When created it loads the saved game (or sends the game back through "Preload" when that has
// not run) and starts the feature managers as the remote settings allow; when it starts it opens
// home and sends a new player straight into the onboarding battle.
//
// One battle: StartBattle -> (versus screen) -> scene load -> BattleSceneLoaded -> BattleCompleted
// or BattleFailed (OnBattleFinished) -> end screen -> OpenHomeAfterBattle -> unload -> menu-open
// tasks -> OnOpenHomeAfterBattle.
//
// Once started it is the game's IGameFlow (GameServices), through which the layers below reach
// the flow and its two events, and it registers the modes' and the progression's rules for the
// battle (IBattleModes, IBattleProgression); it follows the battle's start, end and way home
// through the battle's events (BattleEvents).
//
//   Start of the scene   Awake, Start (GameManager.cpp)
//   Battle               StartBattle, StartAttackBattle, BattleSceneLoaded, BattleCompleted,
//                        BattleFailed, DebugLevelEndScreen, GetGoldAmountWithBossNumber
//                        (GameManager_Battle.cpp)
//   Home                 OpenHome, OpenHomeAfterBattle, rendering modes (GameManager_Home.cpp)
class GameManager : public MonoManager<GameManager>, public IGameFlow {
public:
    static constexpr const char* StartSceneName = "Preload";
    static constexpr const char* BattleSceneName = "BattleScene";
    static constexpr int HomeFrameRate = 30;
    static constexpr float VersusLoadDelaySeconds = 2.0f; // from the versus screen's ready to the load
    static constexpr float DebugEndScreenSeconds = 4.0f;  // the developer mode's battle lasts this long

    // Authored: lower and upper bound of a boss level's gold.
    engine::Vector2 bossGoldEarnInterval{40.0f, 80.0f};
    static constexpr auto Fields() {
        return engine::JsonFields<GameManager>(
            "GameManager", engine::Field("bossGoldEarnInterval", &GameManager::bossGoldEarnInterval));
    }

    bool isOnboardingLevel = false; // no ordinary defence level completed yet

    // Battle
    // Starts a battle; std::out_of_range naming "gameplayType" (and nothing changed) for a type
    // outside the three.
    void StartBattle(GameplayType gameplayType) override;
    void StartAttackBattle(bool isRevenge);
    // The battle scene has started.
    void BattleSceneLoaded();
    void BattleCompleted(GameplayType gameplayType);
    void BattleFailed(GameplayType gameplayType);
    // Developer mode: the defence battle it starts completes on its own once loaded.
    void DebugLevelEndScreen();
    // Gold of a boss level: the same boss level number always gives the same amount.
    int GetGoldAmountWithBossNumber(int bossLevelNumber) const override;
    bool IsOnboardingLevel() const override { return isOnboardingLevel; }

    // Home
    void OpenHome() override;
    // The way home from a battle; asynchronous, nothing waits for it. A call while the previous
    // return home is still running is ignored.
    void OpenHomeAfterBattle() override;
    bool IsReturningHome() const { return returningHome; }
    void GameSceneLoaded(SceneController& sceneController);
    // Home camera off, canvas drawn by a camera.
    void SetRenderingGameplayMode() override;
    // Canvas over everything, then the held scene load may activate.
    void SetRenderingHomeMode();

    // Notices
    void BuildProcessFinished();
    void RewardAnimationsFinished() {}
    void BattleSceneReady() override {}

    // State
    bool IsBattling() const override { return _isBattling; }
    GameplayType LastGameplayType() const override { return _lastGameplayType; }
    bool DebugMode() const { return debugMode; }
    bool IsDebugEndScreenMode() const { return _debugEndScreenMode; }
    // The battle scene's controller, nullptr while none is loaded.
    SceneController* BattleScene() const;
    // Whether the start of "MainScene" loaded the saved game (false when it went back to "Preload").
    bool IsStarted() const { return started; }
    // Shared waits of the frame-stepped routines of other features, made once at start.
    const engine::EndOfFrameAwaiter& WaitForEndOfFrame() const { return waitForEndOfFrame; }
    const engine::FixedStepAwaiter& WaitForFixedUpdate() const { return waitForFixedUpdate; }

    static bool IsAppInTestingVersion() { return false; }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    using Self = engine::Handle<GameManager>;
    // Clears returningHome when the way home ends, also by an exception or a stop.
    struct ReturnHomeGuard {
        Self self;
        ~ReturnHomeGuard();
    };

    void InitFeatures();
    void SubscribeToBattle();
    void LoadBattleScene(bool showLoadingScreen, float delayBeforeLoad);
    // The gameplay type of the battle being ended: the running battle record's, else the argument.
    GameplayType EndingGameplayType(GameplayType fallback) const;
    // Shows the end screen at once, or after an interstitial when the rule asks for one first.
    void ShowEndScreenAfterInterstitialRule(GameplayType endingType, void (*showEndScreen)(GameplayType),
                                            GameplayType gameplayType);
    static bool InterstitialBeforeEndScreen(GameplayType endingType);
    static engine::Task<void> UnloadBattleScene(Self self);
    static engine::Task<void> OpenHomeAfterBattleTask(Self self);
    engine::Routine DebugCompleteBattle();

    bool started = false;
    bool returningHome = false;
    engine::Handle<SceneController> _battleScene;
    bool _isBattling = false;
    GameplayType _lastGameplayType = GameplayType::Defence;
    bool _debugEndScreenMode = false;
    bool debugMode = false; // the saved developer switch, copied at start
    engine::EndOfFrameAwaiter waitForEndOfFrame;
    engine::FixedStepAwaiter waitForFixedUpdate;
    engine::SubscriptionSet battleEvents; // the battle's start and end, its way home
};

} // namespace Modules::Home::Scripts::Managers
