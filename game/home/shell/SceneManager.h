#pragma once

#include <memory>
#include <string>

#include "engine/routine/Routine.h"
#include "engine/routine/Task.h"
#include "game/core/base/MonoManager.h"

namespace engine {
class AsyncOperation;
}

// The home scene's loader of the battle scene: loads a scene additively and unloads it again
// behind an optional loading screen whose bar follows the engine operation's progress. One
// loader routine runs at a time; starting a load or unload stops the running one.
class SceneManager : public MonoManager<SceneManager> {
public:
    enum class SceneLoadType { Load = 0, Unload = 1 };

    static constexpr float ActivationProgress = 0.9f; // where the engine holds a load back
    static constexpr float LoadingScreenLeadSeconds = 0.1f;

    // Loading
    // Starts loading the scene additively and returns at once; the scene's own components
    // announce that it is ready.
    void LoadSceneProgressivelyByName(std::string sceneName, bool showLoadingScreen,
                                      float delayBeforeLoading);
    // Starts unloading the scene at once; the task completes when the loader routine running last
    // has finished (checked once per frame), so two overlapping unloads both complete when the
    // second one does. Awaiting the task is optional.
    engine::Task<void> UnloadSceneProgressivelyByName(std::string sceneName, bool showLoadingScreen);
    // Allows the running operation's scene activation, when there is one.
    void ActivateScene();
    // The loaded scene reports that it is ready; nothing more happens.
    static void SceneReady();

    // State
    bool IsLoaderRunning() const { return _sceneLoaderRoutineC.IsRunning(); }
    bool SceneLoadUnloadFinished() const { return _sceneLoadUnloadFinished; }
    // The engine operation started last (load or unload), if any.
    std::shared_ptr<const engine::AsyncOperation> SceneAsyncOperation() const { return _sceneAsyncOperation; }

private:
    using Self = engine::Handle<SceneManager>;

    void StartLoader(std::string sceneName, bool showLoadingScreen, SceneLoadType type, float delay);
    engine::Routine SceneLoaderRoutine(std::string sceneName, bool showLoadingScreen, SceneLoadType type,
                                       float delay);
    static engine::Task<void> WaitForLoaderFinished(Self self);

    std::shared_ptr<engine::AsyncOperation> _sceneAsyncOperation;
    engine::RoutineHandle _sceneLoaderRoutineC;
    bool _sceneLoadUnloadFinished = false;
};
