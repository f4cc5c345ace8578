#include "game/home/flow/SceneController.h"

#include <memory>

#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneManager.h"
#include "game/core/services/GameServices.h"
#include "game/core/services/IBattleCamera.h"
#include "game/home/flow/GameManager.h"
#include "game/home/shell/SceneManager.h"

namespace {

// Without the home scene's loader the engine unloads the scene itself, without a loading screen.
engine::Task<void> UnloadDirectly(std::shared_ptr<engine::AsyncOperation> operation) {
    // A named wait: GCC 12 destroys the captures of a temporary co_await operand twice.
    const engine::ConditionAwaiter done = engine::WaitUntil([operation] { return operation->IsDone(); });
    co_await done;
}

} // namespace

void SceneController::Start() {
    if (auto* game = Modules::Home::Scripts::Managers::GameManager::Instance()) game->GameSceneLoaded(*this);
}

engine::Task<void> SceneController::UnloadScene() {
    if (engine::Camera* camera = GameServices::Get<IBattleCamera>().BattleCamera()) camera->SetEnabled(false);
    ::SceneManager* loader = ::SceneManager::Instance();
    if (loader == nullptr) {
        engine::Log::Warning(
            "SceneController: no scene loader in the home scene; unloading BattleScene directly");
        return UnloadDirectly(engine::SceneManager::Current().UnloadSceneAsync(BattleSceneName));
    }
    return loader->UnloadSceneProgressivelyByName(BattleSceneName, true);
}
