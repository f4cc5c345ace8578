#include "engine/scene/SceneManager.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "LifecycleProbe.h"
#include "engine/routine/Task.h"
#include "tests/support/EngineTest.h"

using namespace engine;
using Calls = std::vector<std::string>;

namespace {
class Marker : public Component {};
} // namespace

class SceneManagerTest : public EngineTest {
protected:
    SceneManagerTest() {
        // Each scene gets one object named after it, with a Marker.
        for (const char* name : {"Main", "Battle", "Preload"}) {
            sceneManager.RegisterScene(
                name, [name](Scene& scene) { scene.Spawn<Marker>(std::string(name) + "Root"); });
        }
        loaded = sceneManager.SceneLoaded().Subscribe([this](Scene& s, LoadSceneMode mode) {
            notices.push_back("loaded " + s.Name() +
                              (mode == LoadSceneMode::Single ? " single" : " additive"));
        });
        unloaded = sceneManager.SceneUnloaded().Subscribe(
            [this](Scene& s) { notices.push_back("unloaded " + s.Name()); });
        activeChanged = sceneManager.ActiveSceneChanged().Subscribe(
            [this](Scene& s) { notices.push_back("active " + s.Name()); });
    }
    std::vector<std::string> SceneNames() const {
        std::vector<std::string> names;
        for (int i = 0; i < sceneManager.SceneCount(); ++i)
            names.push_back(sceneManager.GetSceneAt(i)->Name());
        return names;
    }
    Calls TakeNotices() { return std::exchange(notices, {}); }

    Calls notices;
    Subscription loaded, unloaded, activeChanged;
};

TEST_F(SceneManagerTest, SingleLoadReplacesTheOtherScenesButNotThePersistentOne) {
    sceneManager.LoadScene("Main", LoadSceneMode::Additive);
    SceneObject& kept = TestScene().CreateObject("Kept");
    kept.DontDestroyOnLoad();
    const Handle<SceneObject> keptHandle(kept);
    const Handle<SceneObject> mainRoot(sceneManager.FindObjectByName("MainRoot"));
    EXPECT_EQ(SceneNames(), (std::vector<std::string>{"TestScene", "Main"}));
    EXPECT_EQ(sceneManager.ActiveScene(), &TestScene()) << "an additive load keeps the active scene";
    TakeNotices();

    Scene& battle = sceneManager.LoadScene("Battle");
    EXPECT_EQ(TakeNotices(),
              (Calls{"unloaded Main", "unloaded TestScene", "active Battle", "loaded Battle single"}));
    EXPECT_EQ(SceneNames(), (std::vector<std::string>{"Battle"}));
    EXPECT_EQ(sceneManager.ActiveScene(), &battle);
    EXPECT_FALSE(mainRoot) << "objects of unloaded scenes read empty at once";
    ASSERT_TRUE(keptHandle);
    EXPECT_EQ(&keptHandle->GetScene(), &sceneManager.PersistentScene());
    EXPECT_EQ(sceneManager.AllScenes().front(), &sceneManager.PersistentScene());
    Step(1);
    EXPECT_TRUE(keptHandle);
    EXPECT_EQ(sceneManager.FindObjectByName("Kept"), keptHandle.Get());
}

TEST_F(SceneManagerTest, SingleLoadNamesOnlyTheNewActiveScene) {
    Scene& main = sceneManager.LoadScene("Main", LoadSceneMode::Additive);
    sceneManager.SetActiveScene(main);
    TakeNotices();
    sceneManager.LoadScene("Battle");
    EXPECT_EQ(TakeNotices(),
              (Calls{"unloaded Main", "unloaded TestScene", "active Battle", "loaded Battle single"}));
}

TEST_F(SceneManagerTest, ThrowingBuilderLeavesWhatItBuilt) {
    sceneManager.RegisterScene("Broken", [](Scene& scene) {
        scene.CreateObject("Half");
        throw std::runtime_error("missing config");
    });
    EXPECT_THROW(sceneManager.LoadScene("Broken", LoadSceneMode::Additive), std::runtime_error);
    Scene* broken = sceneManager.GetSceneByName("Broken");
    ASSERT_NE(broken, nullptr);
    EXPECT_TRUE(broken->IsLoaded());
    EXPECT_NE(broken->Find("Half"), nullptr);

    // Built by an async load, the exception is reported and the operation still completes.
    auto op = sceneManager.LoadSceneAsync("Broken", LoadSceneMode::Additive);
    Step(4);
    EXPECT_TRUE(op->IsDone());
    ExpectReportedExceptions(1);
}

TEST_F(SceneManagerTest, UnknownScenesAndTemplatesAreContractErrors) {
    EXPECT_THROW(sceneManager.LoadScene("Nowhere"), std::logic_error);
    EXPECT_THROW((void)sceneManager.LoadSceneAsync("Nowhere"), std::logic_error);
    EXPECT_THROW(sceneManager.Instantiate("Nothing"), std::logic_error);
    EXPECT_THROW((void)sceneManager.UnloadSceneAsync(sceneManager.PersistentScene()), std::logic_error);
    EXPECT_EQ(SceneNames(), (std::vector<std::string>{"TestScene"}));
    EXPECT_TRUE(sceneManager.HasScene("Main"));
    EXPECT_FALSE(sceneManager.HasScene("Nowhere"));
}

TEST_F(SceneManagerTest, AsyncLoadHoldsAtNinetyPercentUntilActivationIsAllowed) {
    auto op = sceneManager.LoadSceneAsync("Battle", LoadSceneMode::Additive);
    op->SetAllowSceneActivation(false);
    int completed = 0;
    Subscription onDone = op->Completed().Subscribe([&] { ++completed; });
    TakeNotices();

    const float expected[] = {0.3f, 0.6f, 0.9f, 0.9f, 0.9f};
    for (float progress : expected) {
        Step(1);
        EXPECT_FLOAT_EQ(op->Progress(), progress);
        EXPECT_FALSE(op->IsDone());
        EXPECT_EQ(sceneManager.GetSceneByName("Battle"), nullptr);
    }
    op->SetAllowSceneActivation(true);
    Step(1);
    EXPECT_TRUE(op->IsDone());
    EXPECT_FLOAT_EQ(op->Progress(), 1.0f);
    EXPECT_EQ(completed, 1);
    ASSERT_NE(sceneManager.GetSceneByName("Battle"), nullptr);
    EXPECT_EQ(TakeNotices(), (Calls{"loaded Battle additive"}));
    Step(2);
    EXPECT_EQ(completed, 1);
}

TEST_F(SceneManagerTest, ActivatedSceneStartsAndUpdatesInTheFrameItIsBuilt) {
    Calls calls;
    sceneManager.RegisterScene(
        "Probed",
        [&calls](Scene& scene) {
            LifecycleProbe& p = scene.Spawn<LifecycleProbe>("P");
            p.log = &calls;
        },
        1);
    auto op = sceneManager.LoadSceneAsync("Probed", LoadSceneMode::Additive);
    Step(1);
    EXPECT_FLOAT_EQ(op->Progress(), 0.9f);
    EXPECT_TRUE(calls.empty());
    Step(1);
    EXPECT_EQ(calls, (Calls{"p:awake", "p:enable", "p:start", "p:update", "p:late"}));
}

TEST_F(SceneManagerTest, HeldLoadHoldsBackLaterOperations) {
    auto first = sceneManager.LoadSceneAsync("Main", LoadSceneMode::Additive);
    first->SetAllowSceneActivation(false);
    auto second = sceneManager.LoadSceneAsync("Battle", LoadSceneMode::Additive);
    Step(6);
    EXPECT_FALSE(first->IsDone());
    EXPECT_FALSE(second->IsDone());
    EXPECT_FLOAT_EQ(second->Progress(), 0.9f);
    first->SetAllowSceneActivation(true);
    Step(1);
    EXPECT_TRUE(first->IsDone());
    EXPECT_TRUE(second->IsDone());
    EXPECT_EQ(SceneNames(), (std::vector<std::string>{"TestScene", "Main", "Battle"}));
}

TEST_F(SceneManagerTest, AsyncSingleLoadUnloadsTheOthers) {
    sceneManager.LoadScene("Main", LoadSceneMode::Additive);
    auto op = sceneManager.LoadSceneAsync("Battle");
    Step(4);
    ASSERT_TRUE(op->IsDone());
    EXPECT_EQ(SceneNames(), (std::vector<std::string>{"Battle"}));
    EXPECT_EQ(sceneManager.ActiveScene()->Name(), "Battle");
}

TEST_F(SceneManagerTest, AsyncUnloadDestroysTheSceneOverTheNextFrame) {
    Calls calls;
    sceneManager.RegisterScene("Probed", [&calls](Scene& scene) {
        LifecycleProbe& p = scene.Spawn<LifecycleProbe>("P");
        p.log = &calls;
    });
    Scene& probed = sceneManager.LoadScene("Probed", LoadSceneMode::Additive);
    const Handle<Scene> sceneHandle(probed);
    Step(1);
    calls.clear();
    TakeNotices();

    auto op = sceneManager.UnloadSceneAsync(probed);
    EXPECT_EQ(sceneManager.UnloadSceneAsync(probed), op) << "a second request joins the pending one";
    int completed = 0;
    Subscription onDone = op->Completed().Subscribe([&] {
        ++completed;
        notices.push_back("completed");
    });
    EXPECT_FALSE(op->IsDone());
    EXPECT_TRUE(sceneHandle);
    Step(1);
    EXPECT_TRUE(op->IsDone());
    EXPECT_GE(op->Progress(), 0.9f);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(TakeNotices(), (Calls{"unloaded Probed", "completed"}));
    EXPECT_EQ(calls, (Calls{"p:disable", "p:destroy"})) << "the scene's objects went in that frame's Cleanup";
    EXPECT_FALSE(sceneHandle);
    EXPECT_EQ(sceneManager.GetSceneByName("Probed"), nullptr);

    auto again = sceneManager.UnloadSceneAsync("Probed");
    EXPECT_TRUE(again->IsDone()) << "nothing to unload";
    EXPECT_TRUE(logCapture.Contains(LogLevel::Warning, "Probed"));
}

TEST_F(SceneManagerTest, UnloadingTheActiveScenePicksAnotherLoadedOne) {
    sceneManager.LoadScene("Main", LoadSceneMode::Additive);
    auto op = sceneManager.UnloadSceneAsync(TestScene());
    Step(1);
    ASSERT_TRUE(op->IsDone());
    ASSERT_NE(sceneManager.ActiveScene(), nullptr);
    EXPECT_EQ(sceneManager.ActiveScene()->Name(), "Main");
}

TEST_F(SceneManagerTest, ActiveSceneSelection) {
    Scene& main = sceneManager.LoadScene("Main", LoadSceneMode::Additive);
    TakeNotices();
    EXPECT_TRUE(sceneManager.SetActiveScene(main));
    EXPECT_EQ(sceneManager.ActiveScene(), &main);
    EXPECT_TRUE(sceneManager.SetActiveScene(main));
    EXPECT_EQ(TakeNotices(), (Calls{"active Main"})) << "no notice when it does not change";
    EXPECT_FALSE(sceneManager.SetActiveScene(sceneManager.PersistentScene()));
    EXPECT_EQ(sceneManager.ActiveScene(), &main);
    EXPECT_EQ(&main.CreateObject("Made").GetScene(), &main);
}

TEST_F(SceneManagerTest, TemplatesAreBuiltInTheActiveSceneOrUnderAParent) {
    sceneManager.RegisterTemplate("Enemy", [](SceneObject& root) {
        root.SetTag("enemy");
        root.GetScene().CreateObject("Gun", &root).AddComponent<Marker>();
    });
    Scene& main = sceneManager.LoadScene("Main", LoadSceneMode::Additive);
    SceneObject& parent = main.CreateObject("Group");
    SceneObject& a = sceneManager.Instantiate("Enemy");
    SceneObject& b =
        sceneManager.Instantiate("Enemy", Vector3{1, 2, 3}, Quaternion::Euler(0, 90, 0), &parent);
    EXPECT_EQ(&a.GetScene(), &TestScene());
    EXPECT_EQ(&b.GetScene(), &main);
    EXPECT_EQ(b.Parent(), &parent);
    EXPECT_EQ(b.Name(), "Enemy");
    EXPECT_EQ(b.GetTransform().Position(), (Vector3{1, 2, 3}));
    EXPECT_NE(b.GetTransform().Find("Gun"), nullptr);
    EXPECT_EQ(sceneManager.FindObjectsWithTag("enemy").size(), 2u);
}

namespace {
class PanelTransform final : public Transform {};
} // namespace

TEST_F(SceneManagerTest, TemplateRootCanHaveATransformSubclass) {
    sceneManager.RegisterTemplateWith<PanelTransform>("Row", [](SceneObject& root) {
        EXPECT_NE(dynamic_cast<PanelTransform*>(&root.GetTransform()), nullptr) << "built on the subclass";
    });
    SceneObject& row = sceneManager.Instantiate("Row");
    EXPECT_NE(dynamic_cast<PanelTransform*>(&row.GetTransform()), nullptr);
    SceneObject& plain = sceneManager.Instantiate("Row", Vector3{1, 0, 0}, Quaternion::Identity());
    EXPECT_EQ(plain.GetTransform().Position(), (Vector3{1, 0, 0}));
}

TEST_F(SceneManagerTest, FindsComponentsAcrossLoadedScenes) {
    sceneManager.LoadScene("Main", LoadSceneMode::Additive);
    sceneManager.LoadScene("Battle", LoadSceneMode::Additive);
    SceneObject* battleRoot = sceneManager.FindObjectByName("BattleRoot");
    ASSERT_NE(battleRoot, nullptr);
    EXPECT_EQ(sceneManager.FindObjectsOfType<Marker>().size(), 2u);
    EXPECT_EQ(sceneManager.FindObjectOfType<Marker>()->Owner().Name(), "MainRoot");

    sceneManager.FindObjectByName("MainRoot")->SetActive(false);
    EXPECT_EQ(sceneManager.FindObjectOfType<Marker>()->Owner().Name(), "BattleRoot");
    EXPECT_EQ(sceneManager.FindObjectsOfType<Marker>().size(), 1u);
    EXPECT_EQ(sceneManager.FindObjectsOfType<Marker>(IncludeInactive::Yes).size(), 2u);
    EXPECT_EQ(sceneManager.FindObjectOfType<Marker>(IncludeInactive::Yes)->Owner().Name(), "MainRoot");
    EXPECT_EQ(sceneManager.FindObjectByName("MainRoot"), nullptr) << "by name finds active objects only";

    // The persistent scene is searched first.
    Marker& kept = TestScene().Spawn<Marker>("Kept");
    kept.Owner().DontDestroyOnLoad();
    EXPECT_EQ(sceneManager.FindObjectOfType<Marker>(), &kept);

    battleRoot->Destroy();
    EXPECT_EQ(sceneManager.FindObjectsOfType<Marker>().size(), 1u) << "destroyed objects are not found";
}

// The cached scan must always hold what a fresh scan finds, whatever changed in between.
TEST_F(SceneManagerTest, CachedScanFollowsEveryChangeOfWhatTheScenesHold) {
    auto matches = [&](const char* after) {
        EXPECT_EQ(sceneManager.CachedObjectsOfType<Marker>(),
                  sceneManager.FindObjectsOfType<Marker>(IncludeInactive::Yes))
            << after;
    };
    Scene& battle = sceneManager.LoadScene("Battle", LoadSceneMode::Additive);
    matches("a scene loaded");
    Marker& spawned = TestScene().Spawn<Marker>("Spawned");
    matches("an object created");
    SceneObject& host = TestScene().CreateObject("Host");
    Marker& added = host.AddComponent<Marker>();
    matches("a component added");
    spawned.Owner().SetActive(false);
    matches("an object deactivated (inactive ones are kept)");
    added.Owner().GetTransform().SetParent(&spawned.GetTransform());
    matches("reparented within its scene");
    added.Owner().GetTransform().SetParent(nullptr);
    spawned.Owner().DontDestroyOnLoad();
    matches("moved to the persistent scene");
    added.Destroy();
    matches("a component destroyed");
    Step(1);
    matches("the destroyed component freed");
    auto op = sceneManager.UnloadSceneAsync(battle);
    Step(1);
    matches("a scene unloaded");
}

TEST_F(SceneManagerTest, FindsAManagerAgainAfterItsSceneIsReloaded) {
    Scene& battle = sceneManager.LoadScene("Battle", LoadSceneMode::Additive);
    Handle<Marker> cached(sceneManager.FindObjectOfType<Marker>(IncludeInactive::Yes));
    ASSERT_TRUE(cached);
    auto op = sceneManager.UnloadSceneAsync(battle);
    Step(1);
    EXPECT_FALSE(cached);
    EXPECT_EQ(sceneManager.FindObjectOfType<Marker>(IncludeInactive::Yes), nullptr);
    sceneManager.LoadScene("Battle", LoadSceneMode::Additive);
    Marker* fresh = sceneManager.FindObjectOfType<Marker>(IncludeInactive::Yes);
    ASSERT_NE(fresh, nullptr);
    EXPECT_FALSE(cached) << "the old handle never resolves to the new object";
}

TEST_F(SceneManagerTest, DontDestroyOnLoadNeedsARootObject) {
    SceneObject& root = TestScene().CreateObject("Root");
    SceneObject& child = TestScene().CreateObject("Child", &root);
    child.DontDestroyOnLoad();
    EXPECT_EQ(&child.GetScene(), &TestScene());
    EXPECT_TRUE(logCapture.Contains(LogLevel::Warning, "DontDestroyOnLoad"));
    root.DontDestroyOnLoad();
    EXPECT_EQ(&root.GetScene(), &sceneManager.PersistentScene());
    EXPECT_EQ(&child.GetScene(), &sceneManager.PersistentScene()) << "children go along";
    EXPECT_EQ(TestScene().ObjectCount(), 0u);
    EXPECT_EQ(sceneManager.PersistentScene().Find("Root/Child"), &child);
    EXPECT_EQ(sceneManager.SceneCount(), 1) << "the persistent scene is not counted";
}

TEST_F(SceneManagerTest, CurrentIsTheNewestLiveManager) {
    EXPECT_EQ(&SceneManager::Current(), &sceneManager);
    {
        FrameLoop otherLoop;
        SceneManager other(otherLoop);
        EXPECT_EQ(&SceneManager::Current(), &other);
    }
    EXPECT_EQ(&SceneManager::Current(), &sceneManager);
    EXPECT_EQ(&RoutineScheduler::Current(), &sceneManager.Routines());
}
