#pragma once

#include "game/core/GameTypes.h"
#include "game/core/flow/GameManager.h"

namespace engine {
class Camera;
}

// What the shell needs from the game flow's battle road and from the battle scene, reached through
// hooks those set when they come up (the game flow in GameManager::Awake, the battle camera when
// it is created). Plain function pointers: a hook holds no object and resolves its manager
// (Instance()) each time it is called. An unset hook does nothing (and answers its default).
struct ShellHooks {
    // Stands in for GameManager::LastGameplayType when set (tools, tests).
    static inline GameplayType (*lastGameplayType)() = nullptr;
    // GameManager::OpenHomeAfterBattle, the end screen's way home.
    static inline void (*openHomeAfterBattle)() = nullptr;
    // GameManager::SetRenderingGameplayMode: home camera off, canvas drawn by its camera.
    static inline void (*setRenderingGameplayMode)() = nullptr;
    // GameManager::BattleSceneReady.
    static inline void (*battleSceneReady)() = nullptr;
    // The battle camera (BattleCameraController); nullptr while no battle scene is loaded.
    static inline engine::Camera* (*battleCamera)() = nullptr;

    // The type of the battle started last: the hook's answer, else GameManager's, else Defence.
    static GameplayType LastGameplayType() {
        if (lastGameplayType != nullptr) return lastGameplayType();
        const auto* flow = Modules::Home::Scripts::Managers::GameManager::Instance();
        return flow != nullptr ? flow->LastGameplayType() : GameplayType::Defence;
    }

    // Every hook unset; for test fixtures.
    static void Reset() {
        lastGameplayType = nullptr;
        openHomeAfterBattle = nullptr;
        setRenderingGameplayMode = nullptr;
        battleSceneReady = nullptr;
        battleCamera = nullptr;
    }
};
