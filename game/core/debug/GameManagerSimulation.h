#pragma once

#include <string>

#include "engine/scene/Component.h"

// Stands in for a game manager in the kit's own test scene: builds the debug panel when it
// starts and restarts the first scene.
class GameManagerSimulation : public engine::Component {
public:
    void Init() {}
    void LevelSet(int value) { level = value; }
    void RestartScene();

    int level = 0;
    std::string firstSceneName = "Preload"; // the scene of build index 0

protected:
    void Start() override;
};
