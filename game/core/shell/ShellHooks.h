#pragma once

#include <functional>

#include "game/core/GameTypes.h"

namespace engine {
class Camera;
}

// What the shell needs from the game flow, the battle and the end screen, reached through hooks those set
// when they come up, so the shell includes neither. Plain function pointers: a hook holds no object and
// resolves its manager (Instance()) each time it is called. An unset hook does nothing (and answers its
// default).
struct ShellHooks {
    // GameManager::LastGameplayType; Defence without it.
    static inline GameplayType (*lastGameplayType)() = nullptr;
    // GameManager::OpenHomeAfterBattle, the end screen's way home.
    static inline void (*openHomeAfterBattle)() = nullptr;
    // GameManager::SetRenderingGameplayMode: home camera off, canvas drawn by its camera.
    static inline void (*setRenderingGameplayMode)() = nullptr;
    // GameManager::BattleSceneReady.
    static inline void (*battleSceneReady)() = nullptr;
    // The battle camera (BattleCameraController); nullptr while no battle scene is loaded.
    static inline engine::Camera* (*battleCamera)() = nullptr;

    // The battle end screen (OldBattleEndView): Show(time, onComplete), Hide(0), WinScreen,
    // LoseScreen and AnimateRankPoints.
    static inline void (*showBattleEndView)(float time, std::function<void()> onComplete) = nullptr;
    static inline void (*hideBattleEndView)() = nullptr;
    static inline void (*fillWinScreen)(GameplayType gameplayType) = nullptr;
    static inline void (*fillLoseScreen)(GameplayType gameplayType) = nullptr;
    static inline void (*animateRankPoints)() = nullptr;

    static GameplayType LastGameplayType() {
        return lastGameplayType != nullptr ? lastGameplayType() : GameplayType::Defence;
    }

    // Every hook unset; for test fixtures.
    static void Reset() {
        lastGameplayType = nullptr;
        openHomeAfterBattle = nullptr;
        setRenderingGameplayMode = nullptr;
        battleSceneReady = nullptr;
        battleCamera = nullptr;
        showBattleEndView = nullptr;
        hideBattleEndView = animateRankPoints = nullptr;
        fillWinScreen = fillLoseScreen = nullptr;
    }
};
