#pragma once

#include <string>

#include "engine/events/Signal.h"
#include "engine/routine/Routine.h"
#include "game/core/GameTypes.h"
#include "game/core/base/MonoManager.h"

// Runs one battle of "BattleScene" from the loaded scene to its end. When the scene starts it
// initialises the level, HUD, environment, turret, camera, waves and helper turret in a fixed
// order and starts the battle; a win or a loss ends it once, releases the pooled objects and is
// reported to the game flow (BattleEvents::BattleEnded). A battle whose authored data cannot be
// read does not start: the error is logged and the battle asks to go home.
//
//   not started -> started (StartGame) -> ended (LevelCompleted or LevelFailed; later calls do nothing)
class BattleManager : public MonoManager<BattleManager> {
public:
    static constexpr const char* StartSceneName = "Preload";

    engine::Signal<> OnGameCompleted; // once, when the battle ends, before anything else of the ending

    // State
    GameplayType GamePlayType() const { return _gameplayType; }
    bool IsGameStarted() const { return _isGameStarted; }
    bool BattleEnded() const { return !_isGameStarted; }
    bool AreHapticsAvailable() const;
    // The set-up failed on the battle's authored data; the reason is kept.
    bool StartFailed() const { return !startError.empty(); }
    const std::string& StartError() const { return startError; }
    // The gameplay type of the loaded battle, else of the upcoming battle's record, else Defence.
    static GameplayType CurrentGameplayType();

    // End
    void LevelCompleted(GameplayType gameplayType);
    void LevelFailed(GameplayType gameplayType);
    // The level-booster offer closed: the level starts.
    void LevelBoostersClosed();
    // The HUD's home button: releases the pooled objects, asks for an interstitial and goes home
    // when the SDK reports back. The battle is not ended and nothing is tallied.
    void HomeBtnClick();

protected:
    void Awake() override;
    void Start() override;

private:
    void InitGame();
    void StartGame();
    // Every receiver below the battle's root object is told, then the pool takes back what it
    // handed out.
    void ReleasePooledObjects();
    engine::Routine GoHomeAfterFailedStart();

    bool _isGameStarted = false;
    GameplayType _gameplayType = GameplayType::Defence;
    bool preloadRan = true;
    bool initialised = false; // the gameplay type was taken from the record
    std::string startError;
};
