#pragma once

#include <memory>
#include <string>

#include "app/RunnerOptions.h"
#include "engine/core/Result.h"

// Boots the engine for the game: frame loop, scenes, preferences store, SDK stand-in and
// localization, then runs frames until a limit or a quit request.
class GameRunner {
public:
    explicit GameRunner(RunnerOptions options);
    ~GameRunner();
    GameRunner(const GameRunner&) = delete;
    GameRunner& operator=(const GameRunner&) = delete;

    // Opens the save and the services; a failure (unusable save folder, broken remote
    // configuration) is an error for the caller to print.
    engine::Status Boot();
    // Loads the start scene and runs frames; returns the number of frames run.
    int Run();
    const std::string& SaveDir() const { return saveDir; }

private:
    struct Engine;
    RunnerOptions options;
    std::string saveDir;
    std::unique_ptr<Engine> engine;
};
