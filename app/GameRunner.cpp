/*
 * Sets up the engine and game without a window system of its own, drives the frame loop to its end
 * and reports how it went. Boot must succeed before Run, which uses the engine it creates; Boot's
 * steps are ordered so that the save folder is locked first and services exist before the start-up
 * scenes are registered. During Run an optional autoplay or round of battles steps after each
 * frame, and either can end the loop. AutoplayFailed then gives the verdict.
 */
#include "app/GameRunner.h"

#include <chrono>
#include <cinttypes>
#include <cstdio>
#include <filesystem>

#include "app/Autoplay.h"
#include "app/BattlesRound.h"
#include "app/RemoteConfigFile.h"
#include "app/UiDump.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Application.h"
#include "engine/core/Exceptions.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "engine/localization/DeviceLanguage.h"
#include "engine/localization/Localization.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/PhysicsWorldRaycaster.h"
#include "engine/prefs/SqlitePrefsStore.h"
#include "engine/routine/RoutineScheduler.h"
#include "engine/scene/SceneManager.h"
#include "engine/sdk/HeadlessQuenkit.h"
#include "engine/time/FrameDriver.h"
#include "engine/time/FrameLoop.h"
#include "engine/tween/TweenManager.h"
#include "game/core/audio/GameAudioAssets.h"
#include "game/core/base/ScreenLog.h"
#include "game/core/services/GameServices.h"
#include "game/home/scenes/StartupScenes.h"
#include "game/progression/debug/GameProgressCustomDebugger.h"
#include "game/weapons/tools/ScreenshoterCameraController.h"

using engine::Str;

namespace {

const char* ModeName(engine::LoadSceneMode mode) {
    return mode == engine::LoadSceneMode::Additive ? "additive" : "single";
}

// Flushed per line, so that output sent to a pipe or file appears as it happens and is not lost if
// the process dies.
void PrintLine(const std::string& line) {
    std::printf("%s\n", line.c_str());
    std::fflush(stdout);
}

constexpr std::string_view FontsTerm = "fonts";

// Every font the term "fonts" names in some language, so that each language's labels get theirs.
void RegisterLocalizedFonts(engine::Localization& localization) {
    // Looking up a term in another language means switching to it, so the current language is
    // remembered and put back at the end.
    const std::string previous = localization.CurrentLanguage();
    for (const std::string& language : localization.Languages()) {
        // A language that cannot be selected is passed over, as the lookup would otherwise read
        // the font of the one selected before.
        if (!localization.SetCurrentLanguage(language).Ok()) continue;
        std::string font;
        // The term holds a font name and not text for display, so it must not be rearranged for
        // right-to-left reading.
        if (localization.TryGetTranslation(FontsTerm, font, engine::Localization::RightToLeftFix::Skip))
            localization.RegisterFont(font);
    }
    (void)localization.SetCurrentLanguage(previous);
}

} // namespace

// Owns everything that lives as long as a run. The order of members matters: the loop comes first
// because scenes, tweens and physics are built on it, and destruction runs in reverse, so autoplay
// and subscriptions go before the input, the SDK and the loop they use.
struct GameRunner::Engine {
    engine::FrameLoop loop;
    engine::SceneManager scenes{loop};
    engine::TweenManager tweens{loop};
    engine::PhysicsWorld physics{loop};
    engine::AudioSystem audio;
    engine::Input input;
    std::unique_ptr<engine::SqlitePrefsStore> prefs;
    engine::HeadlessQuenkit sdk;
    engine::Subscription sdkTick;
    engine::SubscriptionSet notices; // printed as they happen
    std::unique_ptr<Autoplay> autoplay;
    std::unique_ptr<BattlesRound> battlesRound; // --autoplay --battles N, in place of the autoplay
    engine::Log::Sink previousSink;
    bool sinkInstalled = false;

    // The body runs before any member is destroyed, so GameServices is reset while the SDK and
    // preferences it was given pointers to still exist. The old log sink goes back only if it was
    // replaced.
    ~Engine() {
        GameServices::Reset();
        engine::DeviceLanguage::Reset();
        if (sinkInstalled) engine::Log::SetSink(std::move(previousSink));
    }
};

GameRunner::GameRunner(RunnerOptions runnerOptions) : options(std::move(runnerOptions)) {
    saveDir = options.saveDir.empty() ? DefaultSaveDir() : options.saveDir;
}

// Defined here, where Engine is a complete type, since the header's unique_ptr could not delete it
// otherwise.
GameRunner::~GameRunner() = default;

// Returns a failure for whatever the game cannot run without, and only logs a warning for the
// remote configuration and the translation folder. After a failure the engine may exist only in
// part, so Run must not be called.
engine::Status GameRunner::Boot() {
    namespace fs = std::filesystem;
    std::error_code ec;
    // The error code overload reports problems without throwing, and a folder that already exists
    // is no error.
    fs::create_directories(saveDir, ec);
    if (ec) return engine::Status::Fail(Str("cannot create the save folder ", saveDir, ": ", ec.message()));
    // Before anything in the folder is read or written: a second flak on it stops here.
    engine::Result<SaveFolderLock> locked = SaveFolderLock::Acquire(saveDir);
    if (!locked) return engine::Status::Fail(locked.ErrorMessage());
    // Kept as a member, so the folder stays locked for as long as the runner lives and not just
    // during Boot.
    saveLock.emplace(std::move(locked).Value());

    engine = std::make_unique<Engine>();
    // Done before the other set-up steps, so that their warnings already go through the new sink.
    InstallNotices();
    engine::Application::SetPlatform(engine::RuntimePlatform::LinuxPlayer);
    // Without a seed the generator is left as it is; with one, the same sequence of random numbers
    // can be repeated.
    if (options.seed) engine::Random::InitState(*options.seed);

    auto prefs = engine::SqlitePrefsStore::Open(fs::path(saveDir) / "prefs.sqlite");
    if (!prefs.Ok()) return engine::Status::Fail(prefs.ErrorMessage());
    engine->prefs = std::move(prefs).Value();

    std::string remoteConfig = options.remoteConfigFile.empty()
                                   ? std::string(FLAK_ASSETS_DIR) + "/remote-config.json"
                                   : options.remoteConfigFile;
    // A default file that does not exist is skipped silently, while a file named in the options is
    // always tried, so that a mistyped path produces a warning.
    if (!options.remoteConfigFile.empty() || fs::exists(remoteConfig)) {
        // A configuration that cannot be used must not keep the game from starting.
        engine::Result<std::string> text = ReadRemoteConfigFile(remoteConfig);
        engine::Status loaded =
            text ? engine->sdk.LoadRemoteConfigText(text.Value()) : engine::Status::Fail(text.ErrorMessage());
        // Only a failure to load text that was read gets the file name added; a read failure is
        // passed on with its own message.
        if (!loaded && text)
            loaded = engine::Status::Fail(
                Str("Remote configuration \"", remoteConfig, "\": ", loaded.ErrorMessage()));
        if (!loaded) engine::Log::Warning(Str(loaded.ErrorMessage(), "; using the built-in defaults"));
    }
    if (auto s = engine->sdk.SetEventLogFile(fs::path(saveDir) / "events.jsonl"); !s.Ok()) return s;
    ScreenshoterCameraController::SetOutputFolder(
        options.screenshotDir.empty() ? fs::path(saveDir) : fs::path(options.screenshotDir));
    // The event log is the record of the SDK's requests: kept in memory too, they would only grow.
    engine->sdk.SetKeepHistory(false);
    engine->sdkTick = engine->loop.AddStep(engine::FramePhase::Update, engine::StepOrder::Components - 10,
                                           [this] { engine->sdk.Tick(); });

    // Taps that hit no UI go down a camera ray to the colliders of the physics world.
    engine->input.SetWorldRaycaster(std::make_shared<engine::PhysicsWorldRaycaster>());
    // Nothing of the runner reads the sounds' log: it would only grow, one record per sound.
    engine->audio.PlayLog().SetRecording(false);
    if (auto s = GameAudioAssets::LoadClipTable(engine->audio.Clips()); !s.Ok())
        return engine::Status::Fail(Str("the audio clip table cannot be read: ", s.ErrorMessage()));

    // The terms are in before the start scene applies the device language.
    auto& localization = engine::Localization::Instance();
    // A missing folder is accepted without a word; one that exists but cannot be loaded gives a
    // warning, and start-up goes on.
    if (fs::exists(engine::Localization::DefaultFolder())) {
        if (auto s = localization.LoadFolder(engine::Localization::DefaultFolder()); !s.Ok())
            engine::Log::Warning(s.ErrorMessage());
    }
    RegisterLocalizedFonts(localization);
    // The start scene applies the device language unless the settings panel saved a choice;
    // --language stands in for the device's.
    if (!options.language.empty()) {
        // Checked after the folder is loaded, because the set of known languages comes from the
        // localization itself. An unknown language stops the start instead of falling back
        // silently.
        if (!localization.HasLanguage(options.language))
            return engine::Status::Fail(Str("unknown language '", options.language, "'"));
        engine::DeviceLanguage::SetSource(std::make_shared<engine::FixedDeviceLanguage>(options.language));
    }

    // Passed as a plain pointer, as is the preferences store below; Engine keeps ownership of both
    // and resets GameServices before they go.
    GameServices::SetSdk(&engine->sdk);
    // The SDK's debug screen lists the game's own page.
    engine->sdk.AddDebugPage(std::make_unique<GameProgressCustomDebugger>());
    GameServices::SetPrefs(engine->prefs.get());
    // Turns an exception into a failed status, so that the caller has a single way to learn that
    // Boot did not succeed.
    try {
        StartupScenes::Register(engine->scenes);
    } catch (const std::exception& error) {
        return engine::Status::Fail(Str("the start-up scenes cannot be set up: ", error.what()));
    }
    // At most one of the two is created: a battle count selects the round, and it has no effect
    // unless autoplay is on.
    if (options.autoplay && options.battles)
        engine->battlesRound = std::make_unique<BattlesRound>(
            engine->input, *options.battles, [](const std::string& line) { PrintLine("flak: " + line); });
    else if (options.autoplay)
        engine->autoplay = std::make_unique<Autoplay>(
            engine->input, engine->scenes, [](const std::string& line) { PrintLine("flak: " + line); });
    // The language choice belongs to the plain autoplay; a round of battles ignores it.
    if (engine->autoplay && !options.autoplayLanguage.empty())
        engine->autoplay->ChooseLanguage(options.autoplayLanguage);
    return engine::Status::Success();
}

// Routes the engine's log and scene changes to the console. Information goes to standard output
// together with the runner's own lines, and every other level goes to standard error with its name
// in front.
void GameRunner::InstallNotices() {
    engine->previousSink = engine::Log::SetSink([](const engine::LogEntry& entry) {
        if (entry.level == engine::LogLevel::Info)
            PrintLine(entry.message);
        else
            std::fprintf(stderr, "%s: %s\n", engine::LogLevelName(entry.level), entry.message.c_str());
    });
    // Tells the destructor that there is a previous sink to put back; an engine destroyed before
    // this point leaves the log alone.
    engine->sinkInstalled = true;
    engine->notices +=
        engine->scenes.SceneLoaded().Subscribe([](engine::Scene& scene, engine::LoadSceneMode mode) {
            PrintLine(Str("flak: scene ", scene.Name(), " loaded (", ModeName(mode), ")"));
        });
    engine->notices += engine->scenes.SceneUnloaded().Subscribe(
        [](engine::Scene& scene) { PrintLine(Str("flak: scene ", scene.Name(), " unloaded")); });
    engine->notices += engine->scenes.ActiveSceneChanged().Subscribe(
        [](engine::Scene& scene) { PrintLine(Str("flak: active scene ", scene.Name())); });
    engine->notices +=
        ScreenLog::Changed().Subscribe([](const std::string& line) { PrintLine("flak: " + line); });
}

// Loads the first scene, runs frames until a limit or stop condition is met, then prints the
// summary and returns the number of frames run. The engine is used unchecked, so Boot must have
// succeeded.
std::int64_t GameRunner::Run() {
    engine->scenes.LoadScene(StartupScenes::PreloadSceneName, engine::LoadSceneMode::Single);

    engine::RunOptions run;
    run.fast = options.fast;
    // Limits are set only when given, so otherwise the defaults of RunOptions apply.
    if (options.frames) run.maxFrames = *options.frames;
    if (options.seconds) run.maxLoopSeconds = *options.seconds;
    Autoplay* autoplay = engine->autoplay.get();
    BattlesRound* battlesRound = engine->battlesRound.get();
    // Captured by reference in both callbacks below, which works because RunFrames is called while
    // this local is still in scope.
    bool hookDone = false;
    // With nothing to step or ask, the callbacks are left unset and the loop runs by its limits
    // alone.
    if (autoplay != nullptr || battlesRound != nullptr || frameHook) {
        run.stopWhen = [autoplay, battlesRound, &hookDone] {
            return hookDone || (autoplay != nullptr && autoplay->IsDone()) ||
                   (battlesRound != nullptr && battlesRound->IsDone());
        };
        run.afterFrame = [this, autoplay, battlesRound, &hookDone] {
            // Autoplay acts before the hook, so the hook sees the frame with those touches already
            // injected. A hook that returns false ends the run.
            if (autoplay != nullptr) autoplay->Step();
            if (battlesRound != nullptr) battlesRound->Step();
            if (frameHook && !frameHook(engine->scenes, engine->loop.FrameCount())) hookDone = true;
        };
    }
    // A steady clock is used because changes to the system time must not distort the measured
    // duration.
    const auto wallStart = std::chrono::steady_clock::now();
    const std::int64_t frames = engine::RunFrames(engine->loop, run);
    const double wallSeconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
    if (engine::Application::IsQuitRequested()) PrintLine("flak: the game asked to quit");

    // Taken after the last frame, so it lists the interface in the state the run left it.
    if (options.dumpUi) {
        PrintLine("flak: visible UI:");
        for (const std::string& line : VisibleUiLines(engine->scenes))
            PrintLine("flak: ui   " + line);
    }

    const double gameSeconds = static_cast<double>(engine->loop.TimeSinceStart());
    std::printf("flak: ran %" PRId64 " frames, %.2f s of game time; save in %s\n", frames, gameSeconds,
                saveDir.c_str());
    // Printed only for fast runs, and the second test avoids dividing by zero: 120 s of game time
    // in 4 s gives 30.0x.
    if (options.fast && wallSeconds > 0.0)
        std::printf("flak: game time / wall time: %.1fx (%.2f s of game time in %.3f s)\n",
                    gameSeconds / wallSeconds, gameSeconds, wallSeconds);
    if (int errors = engine::ReportedExceptionCount(); errors > 0)
        std::printf("flak: %d exceptions were reported (see the log)\n", errors);
    return frames;
}

// A run cut off by a frame or time limit counts as failed, because the autoplay must have finished
// as well as have no failures. Without any autoplay the answer is false.
bool GameRunner::AutoplayFailed() const {
    if (const BattlesRound* round = Battles()) return !round->Succeeded();
    const Autoplay* autoplay = engine ? engine->autoplay.get() : nullptr;
    return autoplay != nullptr && (!autoplay->IsDone() || !autoplay->Failures().empty());
}

// Null before Boot has created the engine and also when no round was asked for, so callers must
// check it.
const BattlesRound* GameRunner::Battles() const {
    return engine ? engine->battlesRound.get() : nullptr;
}
