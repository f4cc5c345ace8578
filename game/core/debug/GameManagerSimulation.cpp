/*
 * Has the debug manager, when there is one, set itself up on start, and loads the first scene by
 * name on request.
 */
#include "game/core/debug/GameManagerSimulation.h"

#include "engine/scene/SceneManager.h"
#include "game/core/debug/DebugManager.h"

void GameManagerSimulation::Start() {
    if (DebugManager* manager = DebugManager::Instance()) manager->InitDebug();
}

void GameManagerSimulation::RestartScene() {
    engine::SceneManager::Current().LoadScene(firstSceneName, engine::LoadSceneMode::Single);
}
