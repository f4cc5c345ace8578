#pragma once

#include "engine/events/Signal.h"
#include "engine/routine/Routine.h"
#include "game/core/GameTypes.h"
#include "game/core/base/MonoManager.h"

namespace Modules::Home::Scripts::Managers {

// The game's top-level flow in "MainScene". So far it does what exists of it: loads the saved
// game when the scene is created (or sends the game back through "Preload" when that has not
// run) and opens the home screen as far as the home screen's managers exist.
// FIXME: the feature managers' start-up, the battle road (StartBattle, the battle scene, the end
// screens) and the menu-open tasks come with those features.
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
    // Shared waits of the frame-stepped routines of other features, made once at start.
    const engine::EndOfFrameAwaiter& WaitForEndOfFrame() const { return waitForEndOfFrame; }
    const engine::FixedStepAwaiter& WaitForFixedUpdate() const { return waitForFixedUpdate; }

    static bool IsAppInTestingVersion() { return false; }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    bool started = false;
    bool _isBattling = false;
    GameplayType _lastGameplayType = GameplayType::Defence;
    bool _debugEndScreenMode = false;
    bool debugMode = false; // the saved developer switch, copied at start
    engine::EndOfFrameAwaiter waitForEndOfFrame;
    engine::FixedStepAwaiter waitForFixedUpdate;
};

} // namespace Modules::Home::Scripts::Managers
