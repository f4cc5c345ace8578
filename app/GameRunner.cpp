#include "app/GameRunner.h"

#include <cstdio>
#include <filesystem>

#include "engine/core/Application.h"
#include "engine/core/Exceptions.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/localization/Localization.h"
#include "engine/prefs/SqlitePrefsStore.h"
#include "engine/routine/RoutineScheduler.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneManager.h"
#include "engine/sdk/HeadlessQuenkit.h"
#include "engine/time/FrameDriver.h"
#include "engine/time/FrameLoop.h"

using engine::Str;

namespace {

constexpr const char* StartScene = "Preload";

// Stands in for the start scene until the game's own start-up exists.
class StartPlaceholder final : public engine::Component {
protected:
    void Start() override { engine::Log::Info("Start scene placeholder running"); }
};

} // namespace

struct GameRunner::Engine {
    engine::FrameLoop loop;
    engine::SceneManager scenes{loop};
    std::unique_ptr<engine::SqlitePrefsStore> prefs;
    engine::HeadlessQuenkit sdk;
    engine::Subscription sdkTick;
};

GameRunner::GameRunner(RunnerOptions runnerOptions) : options(std::move(runnerOptions)) {
    saveDir = options.saveDir.empty() ? DefaultSaveDir() : options.saveDir;
}

GameRunner::~GameRunner() = default;

engine::Status GameRunner::Boot() {
    namespace fs = std::filesystem;
    std::error_code ec;
    fs::create_directories(saveDir, ec);
    if (ec) return engine::Status::Fail(Str("cannot create the save folder ", saveDir, ": ", ec.message()));

    engine = std::make_unique<Engine>();
    engine::Application::SetPlatform(engine::RuntimePlatform::LinuxPlayer);
    if (options.seed) engine::Random::InitState(*options.seed);

    auto prefs = engine::SqlitePrefsStore::Open(fs::path(saveDir) / "prefs.sqlite");
    if (!prefs.Ok()) return engine::Status::Fail(prefs.ErrorMessage());
    engine->prefs = std::move(prefs).Value();

    std::string remoteConfig =
        options.remoteConfigFile.empty() ? std::string(FLAK_ASSETS_DIR) + "/remote-config.json" : options.remoteConfigFile;
    if (!options.remoteConfigFile.empty() || fs::exists(remoteConfig)) {
        if (auto s = engine->sdk.LoadRemoteConfigFile(remoteConfig); !s.Ok()) return s;
    }
    if (auto s = engine->sdk.SetEventLogFile(fs::path(saveDir) / "events.jsonl"); !s.Ok()) return s;
    engine->sdkTick = engine->loop.AddStep(engine::FramePhase::Update, engine::StepOrder::Components - 10,
                                           [this] { engine->sdk.Tick(); });

    auto& localization = engine::Localization::Instance();
    if (fs::exists(engine::Localization::DefaultFolder())) {
        if (auto s = localization.LoadFolder(engine::Localization::DefaultFolder()); !s.Ok())
            engine::Log::Warning(s.ErrorMessage());
    }
    if (!options.language.empty()) {
        if (auto s = localization.SetCurrentLanguage(options.language); !s.Ok()) return s;
    }

    engine->scenes.RegisterScene(StartScene, [](engine::Scene& scene) { scene.Spawn<StartPlaceholder>("Preload"); });
    return engine::Status::Success();
}

int GameRunner::Run() {
    engine->scenes.LoadScene(StartScene, engine::LoadSceneMode::Single);
    std::printf("flak: loaded scene %s\n", StartScene);

    engine::RunOptions run;
    run.fast = options.fast;
    if (options.frames) run.maxFrames = static_cast<int>(*options.frames);
    if (options.seconds) run.maxLoopSeconds = *options.seconds;
    int frames = engine::RunFrames(engine->loop, run);

    std::printf("flak: ran %d frames, %.2f s of game time; save in %s\n", frames,
                static_cast<double>(engine->loop.TimeSinceStart()), saveDir.c_str());
    if (int errors = engine::ReportedExceptionCount(); errors > 0)
        std::printf("flak: %d exceptions were reported (see the log)\n", errors);
    return frames;
}
