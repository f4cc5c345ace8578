/*
 * Runs scene loads and unloads as a routine that drives the loading bar. Both public entry points
 * go through StartLoader, which stops the previous routine before starting the next, so the
 * operation, routine handle and finished flag kept in the object describe the latest request. The
 * routine clears the flag at its start and sets it at its very end, and the task returned for an
 * unload polls it.
 */
#include "game/home/shell/SceneManager.h"

#include <stdexcept>

#include "engine/scene/SceneManager.h"
#include "game/core/base/ScreenLog.h"
#include "game/core/services/GameServices.h"
#include "game/core/services/IGameFlow.h"
#include "game/core/startup/Preload.h"
#include "game/home/shell/UIManager.h"

namespace {

// Without a Preload instance the answer is false and the bar uses its full range.
bool LoadBattleProgressFromHalf() {
    const Preload* preload = Preload::Instance();
    return preload != nullptr && preload->LoadBattleProgressFromHalf();
}

void UpdateLoaderSlider(float value, bool force) {
    // Without a UIManager the call is skipped, so scenes can load with no loading screen present.
    if (UIManager* ui = UIManager::Instance()) ui->UpdateLoaderSlider(value, force);
}

void ToggleLoaderScreen(bool activate) {
    if (UIManager* ui = UIManager::Instance()) ui->ToggleLoaderScreen(activate);
}

} // namespace

void SceneManager::LoadSceneProgressivelyByName(std::string sceneName, bool showLoadingScreen,
                                                float delayBeforeLoading) {
    StartLoader(std::move(sceneName), showLoadingScreen, SceneLoadType::Load, delayBeforeLoading);
}

engine::Task<void> SceneManager::UnloadSceneProgressivelyByName(std::string sceneName,
                                                                bool showLoadingScreen) {
    // The loader starts before the wait because its first step clears the finished flag; a true
    // left by an earlier run would end the wait at once.
    StartLoader(std::move(sceneName), showLoadingScreen, SceneLoadType::Unload, 0.0f);
    return WaitForLoaderFinished(Self(this));
}

engine::Task<void> SceneManager::WaitForLoaderFinished(Self self) {
    // A loader whose object went away never finishes; the wait ends with it.
    co_await engine::WaitUntil([self] {
        const SceneManager* manager = self.Get();
        return manager == nullptr || manager->_sceneLoadUnloadFinished;
    });
}

void SceneManager::ActivateScene() {
    if (_sceneAsyncOperation) _sceneAsyncOperation->SetAllowSceneActivation(true);
}

void SceneManager::SceneReady() {
    GameServices::Get<IGameFlow>().BattleSceneReady();
}

void SceneManager::StartLoader(std::string sceneName, bool showLoadingScreen, SceneLoadType type,
                               float delay) {
    // A stopped loader never reaches its closing lines: the flag stays false and a screen it
    // showed stays up until the next loader finishes.
    if (!_sceneLoaderRoutineC.IsEmpty()) StopRoutine(_sceneLoaderRoutineC);
    // A load stopped while its activation is held would hold back every later scene operation
    // of the engine; it is let through instead.
    if (_sceneAsyncOperation && !_sceneAsyncOperation->IsDone() &&
        !_sceneAsyncOperation->AllowSceneActivation())
        _sceneAsyncOperation->SetAllowSceneActivation(true);
    _sceneLoaderRoutineC =
        StartRoutine(SceneLoaderRoutine(std::move(sceneName), showLoadingScreen, type, delay));
}

engine::Routine SceneManager::SceneLoaderRoutine(std::string sceneName, bool showLoadingScreen,
                                                 SceneLoadType type, float delay) {
    _sceneLoadUnloadFinished = false;
    if (delay != 0.0f) co_await engine::WaitSeconds(delay);

    const bool fromHalf = LoadBattleProgressFromHalf();
    if (showLoadingScreen) {
        UpdateLoaderSlider(fromHalf ? 0.5f : 0.0f, true);
        ToggleLoaderScreen(true);
    }
    // This wait applies even when no loading screen was requested.
    co_await engine::WaitSeconds(LoadingScreenLeadSeconds);

    engine::SceneManager& scenes = engine::SceneManager::Current();
    // Read before the operation starts, because an unload removes the scene; it decides whether
    // the unload is reported.
    const bool wasLoaded = scenes.GetSceneByName(sceneName) != nullptr;
    switch (type) {
    case SceneLoadType::Load:
        _sceneAsyncOperation = scenes.LoadSceneAsync(sceneName, engine::LoadSceneMode::Additive);
        break;
    case SceneLoadType::Unload:
        _sceneAsyncOperation = scenes.UnloadSceneAsync(sceneName);
        break;
    default:
        throw std::out_of_range("sceneLoadType");
    }
    const std::shared_ptr<engine::AsyncOperation> operation = _sceneAsyncOperation;
    // Activation is held back so that the loop below can follow progress up to 0.9; a load is then
    // released explicitly.
    operation->SetAllowSceneActivation(false);

    while (operation->Progress() < ActivationProgress) {
        const float progress = operation->Progress();
        // When starting from half, progress is squeezed into the upper half of the bar: 0.4 shows
        // as 0.7 and 0.8 as 0.9.
        UpdateLoaderSlider(fromHalf ? 0.5f + progress * 0.5f : progress, false);
        co_await engine::NextFixedStep();
    }

    if (type == SceneLoadType::Load) {
        operation->SetAllowSceneActivation(true);
        while (!operation->IsDone()) {
            UpdateLoaderSlider(operation->Progress(), false);
            co_await engine::NextFixedStep();
        }
        ScreenLog::Report("scene " + sceneName + " loaded");
    } else if (wasLoaded) {
        ScreenLog::Report("scene " + sceneName + " unloaded");
    }

    UpdateLoaderSlider(1.0f, false);
    // The screen is hidden whether or not this run showed it, which also clears one left by a
    // stopped loader. The flag comes last, so waiters resume only after that.
    ToggleLoaderScreen(false);
    _sceneLoadUnloadFinished = true;
}
