#pragma once

#include "engine/routine/Task.h"
#include "engine/scene/Component.h"

// The battle scene's handle for the game flow: when it starts it hands itself to GameManager, which
// unloads the scene through it.
class SceneController : public engine::Component {
public:
    static constexpr const char* BattleSceneName = "BattleScene";

    // Switches the battle camera off and unloads "BattleScene" behind the loading screen; the task
    // completes when the scene loader reports the unload finished. The unload starts at the call.
    engine::Task<void> UnloadScene();

protected:
    void Start() override;
};
