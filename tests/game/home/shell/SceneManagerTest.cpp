/*
 * Watches the game's scene loader frame by frame while it loads and unloads scenes: when the
 * loading screen opens and closes, how the bar moves, when activation is held and when completion
 * is reported. RunLoader steps until the loader says it is finished and returns a sample per
 * frame. TakeLines yields the view and scene lines since the last call, so tests empty it after
 * their preparation. The results are checked against the engine's own scene manager, which the
 * fixture exposes as sceneManager.
 */
#include "game/home/shell/SceneManager.h"

#include <algorithm>

#include <gtest/gtest.h>

#include "engine/routine/Task.h"
#include "engine/scene/SceneManager.h"
#include "game/core/startup/Preload.h"
#include "game/home/scenes/StartupScenes.h"
#include "tests/game/home/shell/ShellFixture.h"

using namespace shell_test;

namespace {

constexpr const char* OtherSceneName = "OtherScene";

class SceneManagerTest : public ShellTest {
protected:
    SceneManagerTest() {
        sceneManager.RegisterScene(
            OtherSceneName, [](engine::Scene& scene) { scene.CreateObject("OtherRoot"); }, 2);
        Step(1); // the shell has started
        // Drops the lines written while the shell started, because the tests compare the complete
        // list.
        TakeLines();
    }

    engine::Scene* Battle() const { return sceneManager.GetSceneByName(BattleSceneName); }

    // One frame's view of a running load.
    struct Sample {
        float slider = 0.0f;
        bool loaderOpen = false;
        bool operationStarted = false;
        float progress = 0.0f;
        bool activationAllowed = true;
        bool sceneLoaded = false;
    };
    Sample Observe() const {
        Sample s;
        s.slider = slider->Value();
        s.loaderOpen = IsLoaderOpen();
        if (const auto operation = loader->SceneAsyncOperation()) {
            s.operationStarted = true;
            s.progress = operation->Progress();
            s.activationAllowed = operation->AllowSceneActivation();
        }
        s.sceneLoaded = Battle() != nullptr;
        return s;
    }
    // Runs frames until the loader has finished (at most `limit`), sampling after each.
    std::vector<Sample> RunLoader(int limit = 600) {
        std::vector<Sample> samples;
        // Tests for the end before stepping, so the last sample shows the frame in which the load
        // finished and the screen may already be closed. A load that never ends stops at the
        // limit, so callers check the outcome themselves.
        for (int i = 0; i < limit && !loader->SceneLoadUnloadFinished(); ++i) {
            Step(1);
            samples.push_back(Observe());
        }
        return samples;
    }
    void LoadBattle() {
        loader->LoadSceneProgressivelyByName(BattleSceneName, false, 0.0f);
        RunLoader();
        ASSERT_NE(Battle(), nullptr);
        Step(20); // the slider's last tween
        TakeLines();
    }
};

} // namespace

TEST_F(SceneManagerTest, LoadsTheSceneAdditivelyBehindTheLoadingScreen) {
    // Stands for a leftover value from an earlier load, to show that the start sets the bar back
    // to 0.
    slider->SetValue(0.7f);
    loader->LoadSceneProgressivelyByName(BattleSceneName, true, 0.0f);
    EXPECT_TRUE(IsLoaderOpen());
    EXPECT_FLOAT_EQ(slider->Value(), 0.0f);
    EXPECT_FALSE(loader->SceneLoadUnloadFinished());

    const std::vector<Sample> samples = RunLoader();
    ASSERT_TRUE(loader->SceneLoadUnloadFinished());

    // The engine operation starts after the screen's 0.1 s lead.
    const auto firstOperation =
        std::find_if(samples.begin(), samples.end(), [](const Sample& s) { return s.operationStarted; });
    ASSERT_NE(firstOperation, samples.end());
    // The lead of 0.1 s is six frames at 60 per second, and the sixth sample has index 5.
    EXPECT_GE(firstOperation - samples.begin(), 5);

    float previous = 0.0f;
    bool heldAtActivation = false;
    for (const Sample& s : samples) {
        // Only the last sample may show a closed screen, as it is taken after the load has
        // finished.
        EXPECT_TRUE(s.loaderOpen || &s == &samples.back());
        EXPECT_GE(s.slider, previous - 1e-4f); // the bar only moves on
        EXPECT_LE(s.slider, 1.0f);
        previous = s.slider;
        // Activation stays held until the load reaches 0.9, so nothing is built before.
        if (s.operationStarted && s.progress < 0.9f) {
            EXPECT_FALSE(s.activationAllowed);
            EXPECT_FALSE(s.sceneLoaded);
            heldAtActivation = true;
        }
    }
    // Guards the checks in the loop: without a sample below 0.9 they would not have run at all.
    EXPECT_TRUE(heldAtActivation);
    EXPECT_GT(samples[samples.size() - 2].slider, 0.3f);

    EXPECT_FALSE(IsLoaderOpen());
    ASSERT_NE(Battle(), nullptr);
    EXPECT_EQ(BattleSceneProbe::starts, 1);
    EXPECT_NE(sceneManager.GetSceneByName(EngineTest::TestSceneName), nullptr); // additive
    EXPECT_EQ(sceneManager.ActiveScene(), &TestScene());
    Step(20);
    EXPECT_FLOAT_EQ(slider->Value(), 1.0f);
    EXPECT_EQ(TakeLines(), (std::vector<std::string>{"view LoaderScreen shown", "scene BattleScene loaded",
                                                     "view LoaderScreen hidden"}));
}

TEST_F(SceneManagerTest, ADelayedLoadWithoutTheLoadingScreenWaitsAndShowsNothing) {
    loader->LoadSceneProgressivelyByName(BattleSceneName, false, 2.0f);
    Step(119); // 1.98 s
    EXPECT_FALSE(loader->SceneAsyncOperation());
    Step(7); // past 2 s and the 0.1 s lead
    EXPECT_TRUE(loader->SceneAsyncOperation());
    RunLoader();
    EXPECT_NE(Battle(), nullptr);
    EXPECT_EQ(TakeLines(), std::vector<std::string>{"scene BattleScene loaded"});
}

TEST_F(SceneManagerTest, UnloadCompletesWhenTheSceneIsGone) {
    LoadBattle();
    // The task is observed and not awaited, so the test can step the frames that complete it. The
    // limit of 120 keeps a stuck unload from looping forever.
    auto outcome = engine::ObserveTask(loader->UnloadSceneProgressivelyByName(BattleSceneName, true));
    EXPECT_TRUE(IsLoaderOpen());
    EXPECT_FALSE(loader->SceneLoadUnloadFinished());
    int frames = 0;
    while (!outcome->done && frames < 120) {
        Step(1);
        ++frames;
    }
    ASSERT_TRUE(outcome->done);
    EXPECT_FALSE(outcome->error);
    EXPECT_EQ(Battle(), nullptr);
    EXPECT_FALSE(IsLoaderOpen());
    EXPECT_EQ(TakeLines(), (std::vector<std::string>{"view LoaderScreen shown", "scene BattleScene unloaded",
                                                     "view LoaderScreen hidden"}));
}

TEST_F(SceneManagerTest, TwoOverlappingUnloadsBothCompleteWhenTheSecondFinishes) {
    LoadBattle();
    auto first = engine::ObserveTask(loader->UnloadSceneProgressivelyByName(BattleSceneName, false));
    // Half of the first unload's six-frame lead passes, so the second call arrives before the
    // scene is being removed. Were the first lead still in force, the end could come after about
    // three more frames, which the bound of 6 rules out.
    Step(3);
    auto second = engine::ObserveTask(loader->UnloadSceneProgressivelyByName(BattleSceneName, false));
    int firstDoneAt = -1;
    int secondDoneAt = -1;
    for (int frame = 0; frame < 120 && secondDoneAt < 0; ++frame) {
        Step(1);
        if (first->done && firstDoneAt < 0) firstDoneAt = frame;
        if (second->done) secondDoneAt = frame;
        // While the loader is busy with the second unload the first task may not report done
        // either.
        if (!loader->SceneLoadUnloadFinished()) {
            EXPECT_FALSE(first->done);
        }
    }
    ASSERT_GE(secondDoneAt, 0);
    EXPECT_EQ(firstDoneAt, secondDoneAt);
    EXPECT_GE(secondDoneAt, 6); // the second routine's own lead, not the first one's
    EXPECT_EQ(Battle(), nullptr);
    // Two unload calls, yet the scene is removed once.
    EXPECT_EQ(TakeLines(), std::vector<std::string>{"scene BattleScene unloaded"});
}

TEST_F(SceneManagerTest, AStoppedLoadDoesNotHoldBackTheNextOne) {
    loader->LoadSceneProgressivelyByName(BattleSceneName, false, 0.0f);
    Step(8); // the battle scene's operation is under way, its activation held
    ASSERT_TRUE(loader->SceneAsyncOperation());
    loader->LoadSceneProgressivelyByName(OtherSceneName, false, 0.0f);
    RunLoader();
    ASSERT_TRUE(loader->SceneLoadUnloadFinished());
    EXPECT_NE(sceneManager.GetSceneByName(OtherSceneName), nullptr);
    // The battle scene arrives too, so the operation of the stopped load was let through and not
    // left held.
    EXPECT_NE(Battle(), nullptr);
}

TEST_F(SceneManagerTest, ActivateSceneLetsAHeldOperationThroughAndSceneReadyTellsTheFlow) {
    loader->ActivateScene(); // nothing running: nothing happens
    loader->LoadSceneProgressivelyByName(BattleSceneName, false, 0.0f);
    Step(7);
    auto operation = loader->SceneAsyncOperation();
    ASSERT_TRUE(operation);
    EXPECT_FALSE(operation->AllowSceneActivation());
    loader->ActivateScene();
    EXPECT_TRUE(operation->AllowSceneActivation());

    int ready = 0;
    // A local class cannot use the automatic variables of its function, but it can use a static
    // one, so the counter is reached through this pointer.
    static int* readyCount = nullptr;
    readyCount = &ready;
    struct CountingFlow final : IGameFlow {
        GameplayType LastGameplayType() const override { return GameplayType::Defence; }
        void OpenHome() override {}
        void OpenHomeAfterBattle() override {}
        void SetRenderingGameplayMode() override {}
        void BattleSceneReady() override { ++*readyCount; }
        bool IsOnboardingLevel() const override { return false; }
        int GetGoldAmountWithBossNumber(int /*bossLevelNumber*/) const override { return 0; }
    } countingFlow;
    GameServices::Register<IGameFlow>(countingFlow);
    ::SceneManager::SceneReady();
    EXPECT_EQ(ready, 1);
    // With no flow registered SceneReady does nothing, so the count stays at 1. The flow must also
    // be removed before this local object ends.
    GameServices::Unregister<IGameFlow>(countingFlow);
    ::SceneManager::SceneReady();
    EXPECT_EQ(ready, 1);
    RunLoader();
}

// After a start that ran the benchmark the battle load's bar starts at one half and moves
// between 0.5 and 0.95.
TEST_F(SceneManagerTest, AfterTheStartUpBenchmarkTheBarStartsAtOneHalf) {
    StartupScenes::Register(sceneManager);
    sceneManager.LoadScene(StartupScenes::PreloadSceneName, engine::LoadSceneMode::Additive);
    // Waits until Preload's object is inactive and the benchmark scene is gone, so that neither
    // disturbs the battle load. The loop gives up after 6000 frames.
    for (int frame = 0; frame < 6000; ++frame) {
        const Preload* preload = Preload::Instance();
        if (preload != nullptr && !preload->Owner().ActiveSelf() &&
            sceneManager.GetSceneByName(Preload::Instance()->benchmarkSceneName) == nullptr)
            break;
        Step(1);
    }
    const Preload* preload = Preload::Instance();
    ASSERT_NE(preload, nullptr);
    ASSERT_FALSE(preload->Owner().ActiveSelf()) << "the start-up did not hand over";
    ASSERT_TRUE(preload->LoadBattleProgressFromHalf());
    TakeLines();

    slider->SetValue(0.0f);
    loader->LoadSceneProgressivelyByName(BattleSceneName, true, 0.0f);
    EXPECT_FLOAT_EQ(slider->Value(), 0.5f);
    float lowest = 1.0f;
    float highest = 0.0f;
    bool sawProgress = false;
    for (int i = 0; i < 600 && !loader->SceneLoadUnloadFinished(); ++i) {
        Step(1);
        const auto operation = loader->SceneAsyncOperation();
        // From 0.9 on the scene may be activated and the bar may run on past 0.95, so only the
        // frames before that are measured.
        if (!operation || operation->Progress() >= 0.9f) continue;
        lowest = std::min(lowest, slider->Value());
        highest = std::max(highest, slider->Value());
        sawProgress = sawProgress || operation->Progress() > 0.0f;
    }
    // Without any sample lowest would stay 1 and highest 0, and the first two bounds would hold by
    // themselves.
    EXPECT_TRUE(sawProgress);
    EXPECT_GE(lowest, 0.5f);
    EXPECT_LE(highest, 0.95f + 1e-4f);
    EXPECT_GT(highest, 0.6f);
    EXPECT_NE(Battle(), nullptr);
}
