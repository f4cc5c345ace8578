#pragma once

#include "engine/events/Signal.h"
#include "engine/routine/Routine.h"
#include "game/core/GameTypes.h"
#include "game/core/base/MonoManager.h"

namespace Modules::Home::Scripts::Managers {

// The game's top-level flow in "MainScene". So far it covers the start of the scene and the
// opening of the home screen: when created it loads the saved game (or sends the game back
// through "Preload" when that has not run) and starts the feature managers that are loaded, as
// the remote settings allow; when it starts it opens home. Every feature manager is called
// only when its object is loaded.
// FIXME: the battle road (StartBattle, the battle scene, the end screens, the return home with
// its menu-open tasks), the onboarding battle and the home screen's canvas, camera and menu
// come with the battle and the home shell.
class GameManager : public MonoManager<GameManager> {
public:
    static constexpr const char* StartSceneName = "Preload";
    static constexpr int HomeFrameRate = 30;

    bool isOnboardingLevel = false; // no ordinary defence level completed yet
    engine::Signal<> OnBattleFinished;
    engine::Signal<> OnOpenHomeAfterBattle;

    // Flow
    void OpenHome();

    // State
    bool IsBattling() const { return _isBattling; }
    GameplayType LastGameplayType() const { return _lastGameplayType; }
    bool DebugMode() const { return debugMode; }
    // Whether the start of "MainScene" loaded the saved game (false when it went back to "Preload").
    bool IsStarted() const { return started; }
    // Whether the daily rewards wait for the return home to be initialised (the attack mode's
    // unlock popup comes first).
    bool IsDailyRewardsInitPending() const { return dailyRewardsInitPending; }
    // Shared waits of the frame-stepped routines of other features, made once at start.
    const engine::EndOfFrameAwaiter& WaitForEndOfFrame() const { return waitForEndOfFrame; }
    const engine::FixedStepAwaiter& WaitForFixedUpdate() const { return waitForFixedUpdate; }

    static bool IsAppInTestingVersion() { return false; }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void InitFeatures();

    bool started = false;
    bool _isBattling = false;
    GameplayType _lastGameplayType = GameplayType::Defence;
    bool _debugEndScreenMode = false;
    bool debugMode = false; // the saved developer switch, copied at start
    bool dailyRewardsInitPending = false;
    engine::EndOfFrameAwaiter waitForEndOfFrame;
    engine::FixedStepAwaiter waitForFixedUpdate;
};

} // namespace Modules::Home::Scripts::Managers
