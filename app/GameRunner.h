#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "app/RunnerOptions.h"
#include "app/SaveFolderLock.h"
#include "engine/core/Result.h"

namespace engine {
class SceneManager;
} // namespace engine

class BattlesRound;

// Boots the engine for the game: frame loop, scenes, tweens, physics, audio, input, preferences
// store, SDK stand-in and localization with its fonts; registers the game's scenes, then loads
// "Preload" and runs frames until a limit, a quit request or the end of the autoplay round. Info
// log lines and scene and screen changes are printed to stdout as they happen, one line each;
// warnings and errors go to stderr. With --dump-ui the visible widget tree is printed at the end.
class GameRunner {
public:
    explicit GameRunner(RunnerOptions options);
    ~GameRunner();
    GameRunner(const GameRunner&) = delete;
    GameRunner& operator=(const GameRunner&) = delete;

    // Locks the save folder, opens the save and the services; a failure (a save folder in use
    // by another flak or unusable, broken start-up assets) is an error for the caller to print,
    // and a folder in use is left untouched. A remote configuration that cannot be used is
    // replaced by the built-in defaults with a warning.
    engine::Status Boot();
    // Loads the start scene and runs frames; returns the number of frames run.
    std::int64_t Run();
    // With --autoplay: whether its round was cut short by the frame limit or a step failed.
    bool AutoplayFailed() const;
    // With --autoplay --battles N: its round (none otherwise).
    const BattlesRound* Battles() const;
    const std::string& SaveDir() const { return saveDir; }

    // Called after every frame (after the autoplay), with the scenes and the loop's frame count;
    // returning false ends the run. Tests and benchmarks measure a stretch of frames with it
    // (it may step the loop itself: FrameLoop::Current()). Set before Run.
    using FrameHook = std::function<bool(const engine::SceneManager& scenes, int frame)>;
    void SetFrameHook(FrameHook hook) { frameHook = std::move(hook); }

private:
    struct Engine;
    void InstallNotices();

    RunnerOptions options;
    std::string saveDir;
    std::optional<SaveFolderLock> saveLock; // released after the engine has closed the save
    FrameHook frameHook;
    std::unique_ptr<Engine> engine;
};
