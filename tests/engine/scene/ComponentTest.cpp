/*
 * Checks the life of scene components by having probe components log their callbacks and comparing
 * that log with the exact expected order. Tests build objects directly or through registered
 * scenes and templates, step the frame loop by hand and take the log between actions, so a
 * comparison covers the calls since the last one. Activation and enabling are answered at once,
 * while Start waits for a frame and destruction for the end of one. Later tests cover routines
 * owned by a component, which stop with it, unloading a scene from within its own update, and
 * typed lookup.
 */
#include "engine/scene/Component.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "LifecycleProbe.h"
#include "engine/routine/RoutineScheduler.h"
#include "engine/scene/SceneManager.h"
#include "tests/support/EngineTest.h"

using namespace engine;
using Calls = std::vector<std::string>;

class ComponentTest : public EngineTest {
protected:
    LifecycleProbe& AddProbe(SceneObject& o, std::string label) {
        LifecycleProbe& p = o.AddComponent<LifecycleProbe>();
        p.log = &log; // Awake already ran outside a builder: set before it only in builders
        p.label = std::move(label);
        return p;
    }
    // A probe whose log is set before Awake, via a builder.
    LifecycleProbe& BuildProbe(std::string objectName, std::string label) {
        // Set by the builder during Instantiate; the builder holds references to this function's
        // locals, so the template must not be instantiated again after it returns.
        LifecycleProbe* probe = nullptr;
        sceneManager.RegisterTemplate(objectName, [&, label](SceneObject& root) {
            probe = &root.AddComponent<LifecycleProbe>();
            probe->log = &log;
            probe->label = label;
        });
        sceneManager.Instantiate(objectName);
        return *probe;
    }
    // Hands out the calls so far and leaves an empty log for the next check.
    Calls TakeLog() { return std::exchange(log, {}); }

    Calls log;
};

TEST_F(ComponentTest, RunsTheLifecycleInOrder) {
    LifecycleProbe& p = BuildProbe("Probe", "p");
    p.recordFixed = true;
    EXPECT_EQ(TakeLog(), (Calls{"p:awake", "p:enable"}));
    // Watches the component through its destruction: the handle must turn empty on the request,
    // although the callbacks and the removal come later.
    const Handle<LifecycleProbe> handle(p);

    Step(1, 0.02f); // exactly one fixed step per frame
    EXPECT_EQ(TakeLog(), (Calls{"p:start", "p:fixed", "p:update", "p:late"}));
    Step(1, 0.02f);
    EXPECT_EQ(TakeLog(), (Calls{"p:fixed", "p:update", "p:late"}));

    p.Owner().Destroy();
    EXPECT_FALSE(handle) << "a destroyed object's handle reads empty from the request on";
    EXPECT_TRUE(TakeLog().empty()) << "destruction waits for the end of the frame";
    Step(1, 0.02f);
    EXPECT_EQ(TakeLog(), (Calls{"p:disable", "p:destroy"}));
    Step(1, 0.02f);
    EXPECT_TRUE(TakeLog().empty());
    EXPECT_EQ(TestScene().ObjectCount(), 0u);
}

// Inside a builder Awake is held back until the builder returns, so the value set there is already
// in place when Awake reads it: 5 for the scene, 7 for the template.
TEST_F(ComponentTest, BuildersSetFieldsBeforeAwake) {
    sceneManager.RegisterScene("Built", [this](Scene& scene) {
        SceneObject& o = scene.CreateObject("A");
        LifecycleProbe& p = o.AddComponent<LifecycleProbe>();
        p.log = &log;
        p.label = "scene";
        p.value = 5;
        EXPECT_TRUE(log.empty()) << "Awake must wait for the builder to return";
    });
    sceneManager.RegisterTemplate("T", [this](SceneObject& root) {
        LifecycleProbe& p = root.AddComponent<LifecycleProbe>();
        p.log = &log;
        p.label = "template";
        p.value = 7;
        // A child made inside the builder is held back in the same way; it then gets awake and
        // enable after its parent has had both.
        SceneObject& child = root.GetScene().CreateObject("Child", &root);
        LifecycleProbe& c = child.AddComponent<LifecycleProbe>();
        c.log = &log;
        c.label = "child";
        EXPECT_TRUE(log.empty());
    });
    Scene& built = sceneManager.LoadScene("Built", LoadSceneMode::Additive);
    EXPECT_EQ(TakeLog(), (Calls{"scene:awake", "scene:enable"}));
    EXPECT_EQ(built.Find("A")->GetComponent<LifecycleProbe>()->valueSeenInAwake, 5);

    SceneObject& instance = sceneManager.Instantiate("T");
    EXPECT_EQ(TakeLog(), (Calls{"template:awake", "template:enable", "child:awake", "child:enable"}));
    EXPECT_EQ(instance.GetComponent<LifecycleProbe>()->valueSeenInAwake, 7);
    EXPECT_EQ(&instance.GetScene(), &TestScene()) << "templates go to the active scene";
}

TEST_F(ComponentTest, AddComponentOutsideBuildersAwakesAtOnceOnActiveObjects) {
    SceneObject& o = TestScene().CreateObject("A");
    LifecycleProbe& p = o.AddComponent<LifecycleProbe>();
    EXPECT_EQ(p.valueSeenInAwake, 0) << "Awake ran inside AddComponent";

    SceneObject& inactive = TestScene().CreateObject("B");
    // Being inactive holds Awake back, which leaves time to set the log and the label before it
    // runs.
    inactive.SetActive(false);
    LifecycleProbe& q = inactive.AddComponent<LifecycleProbe>();
    q.log = &log;
    q.label = "q";
    Step(2);
    EXPECT_TRUE(TakeLog().empty()) << "Awake waits for activation";
    inactive.SetActive(true);
    EXPECT_EQ(TakeLog(), (Calls{"q:awake", "q:enable"}));
    Step(1);
    EXPECT_EQ(TakeLog(), (Calls{"q:start", "q:update", "q:late"}));
}

// A component that never got Awake gets no disable or destroy calls either; this one is added to
// an object that is already inactive and stays so.
TEST_F(ComponentTest, NeverAwokenComponentGetsNoOnDestroy) {
    SceneObject& o = TestScene().CreateObject("A");
    o.SetActive(false);
    LifecycleProbe& p = o.AddComponent<LifecycleProbe>();
    p.log = &log;
    o.Destroy();
    Step(1);
    EXPECT_TRUE(TakeLog().empty());
}

TEST_F(ComponentTest, ObjectsCreatedDuringAnUpdatePassFirstUpdateNextFrame) {
    LifecycleProbe& spawner = BuildProbe("Spawner", "s");
    spawner.recordFixed = true;
    spawner.onUpdate = [&] {
        // Spawns in frame 2 only; frame 1 gets the spawners' own Start calls out of the way.
        if (Time::FrameCount() != 2) return;
        SceneObject& o = TestScene().CreateObject("Spawned");
        // Awake and enable run inside AddComponent, before log is set, so neither shows up in the
        // expected calls for the spawned probes.
        LifecycleProbe& p = o.AddComponent<LifecycleProbe>();
        p.log = &log;
        p.label = "n";
        p.recordFixed = true;
    };
    LifecycleProbe& fixedSpawner = BuildProbe("FixedSpawner", "f");
    fixedSpawner.recordFixed = true;
    // Spawning from a fixed step comes before the frame's Update pass, so this object still joins
    // that pass; its first fixed update waits for the next frame.
    fixedSpawner.onFixedUpdate = [&] {
        if (Time::FrameCount() != 2) return;
        LifecycleProbe& p = TestScene().Spawn<LifecycleProbe>("FromFixed");
        p.log = &log;
        p.label = "x";
        p.recordFixed = true;
    };
    Step(1, 0.02f);
    TakeLog();
    Step(1, 0.02f);
    // Made in FixedUpdate: starts and updates in this frame's Update. Made in Update: next frame.
    EXPECT_EQ(TakeLog(), (Calls{"s:fixed", "f:fixed", "x:start", "s:update", "f:update", "x:update", "s:late",
                                "f:late", "x:late"}));
    // Start runs ahead of the frame's first pass, here the fixed one. Within a pass the order is
    // that of creation, so x, made in FixedUpdate, comes before n, made later in Update.
    Step(1, 0.02f);
    EXPECT_EQ(TakeLog(), (Calls{"n:start", "s:fixed", "f:fixed", "x:fixed", "n:fixed", "s:update", "f:update",
                                "x:update", "n:update", "s:late", "f:late", "x:late", "n:late"}));
}

TEST_F(ComponentTest, DestroyDuringAFrameSkipsTheRestOfItAndRunsInCleanup) {
    LifecycleProbe& killer = BuildProbe("Killer", "k");
    LifecycleProbe& victim = BuildProbe("Victim", "v");
    SceneObject& victimObject = victim.Owner();
    // Marks the end-of-frame phase in the log, so it shows that the destroy callbacks run after
    // it.
    Subscription eof = frameLoop.AddStep(FramePhase::EndOfFrame, 0, [&] { log.push_back("end of frame"); });
    Step(1);
    TakeLog();
    // The killer was created first and updates first, so the victim is marked before its own turn
    // and misses both Update and LateUpdate in this frame.
    killer.onUpdate = [&] { victim.Destroy(); };
    Step(1);
    EXPECT_EQ(TakeLog(), (Calls{"k:update", "k:late", "end of frame", "v:disable", "v:destroy"}));
    EXPECT_EQ(victimObject.GetComponent<LifecycleProbe>(), nullptr); // the component went alone
    EXPECT_EQ(TestScene().ObjectCount(), 2u);
}

TEST_F(ComponentTest, DeactivatingAParentDisablesTheChildren) {
    sceneManager.RegisterTemplate("Family", [this](SceneObject& root) {
        LifecycleProbe& p = root.AddComponent<LifecycleProbe>();
        p.log = &log;
        p.label = "parent";
        SceneObject& child = root.GetScene().CreateObject("Child", &root);
        LifecycleProbe& c = child.AddComponent<LifecycleProbe>();
        c.log = &log;
        c.label = "child";
    });
    SceneObject& root = sceneManager.Instantiate("Family");
    SceneObject& child = root.GetTransform().Find("Child")->Owner();
    Step(1);
    TakeLog();

    root.SetActive(false);
    EXPECT_EQ(TakeLog(), (Calls{"parent:disable", "child:disable"}));
    // The child's own switch is untouched; it is inactive only through its parent, which is why
    // reactivating the root brings it back.
    EXPECT_TRUE(child.ActiveSelf());
    EXPECT_FALSE(child.ActiveInHierarchy());
    Step(2);
    EXPECT_TRUE(TakeLog().empty()) << "no callbacks while inactive";

    root.SetActive(true);
    EXPECT_EQ(TakeLog(), (Calls{"parent:enable", "child:enable"}));
    Step(1);
    EXPECT_EQ(TakeLog(), (Calls{"parent:update", "child:update", "parent:late", "child:late"}))
        << "Start runs once only";

    // A child kept inactive by itself stays so when its parent comes back.
    child.SetActive(false);
    // The child is already off, so only the parent logs calls as the root goes off and on.
    root.SetActive(false);
    root.SetActive(true);
    EXPECT_EQ(TakeLog(), (Calls{"child:disable", "parent:disable", "parent:enable"}));
}

TEST_F(ComponentTest, DisabledComponentGetsNoCallbacksAndStartsWhenFirstEnabled) {
    SceneObject& o = TestScene().CreateObject("A");
    o.SetActive(false);
    LifecycleProbe& p = o.AddComponent<LifecycleProbe>();
    p.log = &log;
    // Awake depends on the object being active, enable on the component being enabled too; so
    // activation brings awake alone.
    p.SetEnabled(false);
    o.SetActive(true);
    EXPECT_EQ(TakeLog(), (Calls{"p:awake"}));
    Step(2);
    EXPECT_TRUE(TakeLog().empty());
    p.SetEnabled(true);
    EXPECT_EQ(TakeLog(), (Calls{"p:enable"}));
    Step(1);
    EXPECT_EQ(TakeLog(), (Calls{"p:start", "p:update", "p:late"}));
    p.SetEnabled(false);
    EXPECT_EQ(TakeLog(), (Calls{"p:disable"}));
    EXPECT_FALSE(p.IsActiveAndEnabled());
    Step(1);
    EXPECT_TRUE(TakeLog().empty());
}

TEST_F(ComponentTest, ExceptionInACallbackIsReportedWithThePathAndTheFrameGoesOn) {
    SceneObject& parent = TestScene().CreateObject("Root");
    // Nested under Root, which makes the expected path Root/Gun and tells it from a bare object
    // name.
    SceneObject& o = TestScene().CreateObject("Gun", &parent);
    LifecycleProbe& broken = o.AddComponent<LifecycleProbe>();
    broken.throwInUpdate = true;
    // Updated after the broken component in each pass; its count of 2 shows that the throw does
    // not end the pass.
    UpdateOnly& other = TestScene().Spawn<UpdateOnly>("Other");
    Step(2);
    ExpectReportedExceptions(2);
    EXPECT_TRUE(logCapture.Contains(LogLevel::Error, "Root/Gun"));
    EXPECT_EQ(broken.updates, 2) << "it is called again next frame";
    EXPECT_EQ(other.updates, 2);
}

TEST_F(ComponentTest, GetComponentFamily) {
    SceneObject& root = TestScene().CreateObject("Root");
    SceneObject& child = TestScene().CreateObject("Child", &root);
    SceneObject& grandchild = TestScene().CreateObject("Grandchild", &child);
    LifecycleProbe& inChild = child.AddComponent<LifecycleProbe>();
    LifecycleProbe& inGrandchild = grandchild.AddComponent<LifecycleProbe>();
    UpdateOnly& inRoot = root.AddComponent<UpdateOnly>();

    EXPECT_EQ(root.GetComponent<LifecycleProbe>(), nullptr);
    EXPECT_EQ(root.GetComponentInChildren<LifecycleProbe>(), &inChild);
    EXPECT_EQ(root.GetComponentsInChildren<LifecycleProbe>().size(), 2u);
    EXPECT_EQ(grandchild.GetComponentInParent<UpdateOnly>(), &inRoot);
    EXPECT_EQ(inGrandchild.GetComponent<UpdateOnly>(), nullptr);
    EXPECT_EQ(&inGrandchild.GetTransform(), &grandchild.GetTransform());
    EXPECT_EQ(inGrandchild.Name(), "Grandchild");

    // Turning the child off hides the grandchild as well, so the plain search from the root finds
    // neither probe.
    child.SetActive(false);
    EXPECT_EQ(root.GetComponentInChildren<LifecycleProbe>(), nullptr);
    EXPECT_EQ(root.GetComponentInChildren<LifecycleProbe>(IncludeInactive::Yes), &inChild);
    // Lookups skip the component from the request on, with no frame in between; of the two probes
    // just the grandchild's is left.
    inChild.Destroy();
    EXPECT_EQ(child.GetComponent<LifecycleProbe>(), nullptr) << "a destroyed component is not found";
    EXPECT_EQ(root.GetComponentsInChildren<LifecycleProbe>(IncludeInactive::Yes).size(), 1u);
}

TEST_F(ComponentTest, TransformCannotBeDestroyedAlone) {
    SceneObject& o = TestScene().CreateObject("A");
    EXPECT_THROW(o.GetTransform().Destroy(), std::logic_error);
    EXPECT_FALSE(o.IsDestroyed());
}

// Routines owned by components

namespace {
// The destructor writes to a local of the test, so the routine has to be stopped before that local
// goes.
struct DestroyFlag {
    bool* flag;
    explicit DestroyFlag(bool* f) : flag(f) {}
    DestroyFlag(const DestroyFlag&) = delete;
    DestroyFlag& operator=(const DestroyFlag&) = delete;
    ~DestroyFlag() { *flag = true; }
};

Routine Forever(int* ticks, bool* destroyed) {
    // Made only when the body starts running, so a routine that is dropped unstarted leaves the
    // flag false.
    DestroyFlag guard(destroyed);
    while (true) {
        co_await NextFrame();
        ++*ticks;
    }
}

Routine DisableOwner(Component* owner, bool* afterDisable) {
    // Runs inside StartRoutine, before the first wait, so the routine is stopped while it is
    // executing and can be ended only when it suspends.
    owner->SetEnabled(false);
    *afterDisable = true;
    co_await NextFrame();
    *afterDisable = false; // never: the routine was stopped by its owner's disable
}
} // namespace

TEST_F(ComponentTest, RoutinesStopWithTheirOwner) {
    struct Case {
        const char* how;
        std::function<void(LifecycleProbe&)> stop;
    };
    const Case cases[] = {
        {"disable", [](LifecycleProbe& p) { p.SetEnabled(false); }},
        {"deactivate object", [](LifecycleProbe& p) { p.Owner().SetActive(false); }},
        {"deactivate parent", [](LifecycleProbe& p) { p.Owner().Parent()->SetActive(false); }},
        {"destroy component", [](LifecycleProbe& p) { p.Destroy(); }},
        {"destroy object", [](LifecycleProbe& p) { p.Owner().Destroy(); }},
        {"destroy parent", [](LifecycleProbe& p) { p.Owner().Parent()->Destroy(); }},
        {"stop all", [](LifecycleProbe& p) { p.StopAllRoutines(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        SceneObject& parent = TestScene().CreateObject("Parent");
        // A handle, because in the destroy parent case the object is already gone by the cleanup
        // below, where a plain reference would dangle.
        const Handle<SceneObject> parentHandle(parent);
        SceneObject& o = TestScene().CreateObject("Owner", &parent);
        LifecycleProbe& p = o.AddComponent<LifecycleProbe>();
        int ticks = 0;
        bool destroyed = false;
        const RoutineHandle handle = p.StartRoutine(Forever(&ticks, &destroyed));
        Step(2);
        EXPECT_EQ(ticks, 2);
        // Destroying the component or object frees it at the end of the frame, but its routines
        // stop right here.
        c.stop(p);
        EXPECT_TRUE(destroyed) << "the frame goes at once, locals destroyed";
        EXPECT_FALSE(handle.IsRunning());
        Step(2);
        EXPECT_EQ(ticks, 2);
        // Clears away this round's family, so the next one starts without its leftovers; the step
        // after it runs the cleanup.
        if (SceneObject* alive = parentHandle.Get()) alive->Destroy();
        Step(1);
    }
    EXPECT_EQ(sceneManager.Routines().RunningCount(), 0u);
}

TEST_F(ComponentTest, StopRoutineByHandleEmptiesTheHandle) {
    LifecycleProbe& p = TestScene().Spawn<LifecycleProbe>("A");
    int a = 0;
    int b = 0;
    bool aDestroyed = false;
    bool bDestroyed = false;
    RoutineHandle first = p.StartRoutine(Forever(&a, &aDestroyed));
    const RoutineHandle second = p.StartRoutine(Forever(&b, &bDestroyed));
    Step(1);
    p.StopRoutine(first);
    EXPECT_TRUE(first.IsEmpty());
    EXPECT_TRUE(aDestroyed);
    Step(1);
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 2);
    EXPECT_TRUE(second.IsRunning());
    p.StopAllRoutines(); // before the locals it points to go
    EXPECT_TRUE(bDestroyed);
}

TEST_F(ComponentTest, RoutineDisablingItsOwnerStopsAtItsNextWait) {
    LifecycleProbe& p = TestScene().Spawn<LifecycleProbe>("A");
    bool afterDisable = false;
    const RoutineHandle handle = p.StartRoutine(DisableOwner(&p, &afterDisable));
    // The routine ran past the disable to its first wait and was destroyed there, all within
    // StartRoutine.
    EXPECT_TRUE(afterDisable);
    EXPECT_FALSE(handle.IsRunning());
    Step(2);
    EXPECT_TRUE(afterDisable);
    EXPECT_EQ(sceneManager.Routines().RunningCount(), 0u);
}

TEST_F(ComponentTest, RoutineOnAnInactiveComponentIsNotStarted) {
    SceneObject& o = TestScene().CreateObject("Sleeper");
    LifecycleProbe& p = o.AddComponent<LifecycleProbe>();
    o.SetActive(false);
    int ticks = 0;
    bool destroyed = false;
    const RoutineHandle handle = p.StartRoutine(Forever(&ticks, &destroyed));
    EXPECT_FALSE(handle.IsRunning());
    o.SetActive(true);
    Step(2);
    EXPECT_EQ(ticks, 0) << "the routine was dropped, not kept for later";
    EXPECT_FALSE(destroyed) << "it never ran, so its locals never existed";
    EXPECT_TRUE(logCapture.Contains(LogLevel::Warning, "Sleeper"));
}

TEST_F(ComponentTest, PerFrameCallbacksOnlyForWhatIsOverridden) {
    UpdateOnly& u = TestScene().Spawn<UpdateOnly>("U");
    // Each frame of 0.05 s holds two or three fixed steps of 0.02 s, yet updates counts one per
    // frame.
    Step(3, 0.05f);
    EXPECT_EQ(u.updates, 3);
}

namespace {
// Reads its transform and parent while being destroyed.
class TouchesTransformWhenDestroyed : public Component {
public:
    // Runs when the component is freed, so the owner, its transform and its parent all have to be
    // still alive then; freeing them first would make these calls read dead objects.
    ~TouchesTransformWhenDestroyed() override {
        (void)GetTransform().Position();
        if (SceneObject* parent = Owner().Parent()) (void)parent->Name();
    }
};

class UpdatedTransform : public Transform {
public:
    int updates = 0;

protected:
    void Update() override { ++updates; }
};
} // namespace

TEST_F(ComponentTest, ComponentDestructorsMayStillReachTheirTransformAndParent) {
    // Round 0 frees the family through Destroy and the cleanup of one frame; round 1 leaves it for
    // the teardown, a separate path with the same duty to free components before what they reach.
    for (int round = 0; round < 2; ++round) {
        SceneObject& root = TestScene().CreateObject("Root");
        root.AddComponent<TouchesTransformWhenDestroyed>();
        SceneObject& child = TestScene().CreateObject("Child", &root);
        child.AddComponent<TouchesTransformWhenDestroyed>();
        if (round == 0) {
            root.Destroy();
            Step(1);
        }
    }
    // The second family is freed by the fixture's teardown.
}

TEST_F(ComponentTest, TransformSubclassGetsTheCallbacksItOverrides) {
    // The subclass takes the place of the object's transform rather than being added as a further
    // component, and must still be seen as overriding Update.
    SceneObject& o = TestScene().CreateObjectWith<UpdatedTransform>("U", nullptr);
    Step(2);
    EXPECT_EQ(o.GetTransformAs<UpdatedTransform>().updates, 2);
}

TEST_F(ComponentTest, ComponentMayUnloadItsOwnSceneFromItsUpdate) {
    sceneManager.RegisterScene("Next", [](Scene& scene) { scene.CreateObject("NextRoot"); });
    LifecycleProbe& loader = BuildProbe("Loader", "loader");
    LifecycleProbe& bystander = BuildProbe("Bystander", "bystander");
    const Handle<LifecycleProbe> bystanderHandle(bystander);
    Step(1);
    TakeLog();
    // Replaces the scene whose update pass is running, with the loader's own Update still on the
    // call stack.
    loader.onUpdate = [&] { sceneManager.LoadScene("Next"); };
    Step(1);
    EXPECT_FALSE(bystanderHandle);
    EXPECT_EQ(TakeLog(), (Calls{"loader:update", "loader:disable", "loader:destroy", "bystander:disable",
                                "bystander:destroy"}))
        << "the rest of the unloaded scene skipped the frame";
    EXPECT_NE(sceneManager.FindObjectByName("NextRoot"), nullptr);
    EXPECT_EQ(sceneManager.SceneCount(), 1);
}

namespace {
struct Shooter {
    virtual ~Shooter() = default;
    virtual int Rounds() const = 0;
};
struct Target {
    virtual ~Target() = default;
    int hits = 0;
};
// With three bases, the Target and Shooter parts sit at other addresses than the Component part,
// so a lookup has to adjust the pointer.
class Turret : public Component, public Target, public Shooter {
public:
    int Rounds() const override { return 6; }
};
// Returns 2 against the base's 6, so the number tells which turret a lookup found.
class HeavyTurret final : public Turret {
public:
    int Rounds() const override { return 2; }
};
// Has no Shooter part, so that lookup must give null here, on repeated calls as well.
class Crate final : public Component, public Target {};
} // namespace

// The typed lookup remembers, per concrete type, where each asked-for base sits; it must give
// what dynamic_cast gives, on the first lookup and on every later one, through interfaces too.
TEST_F(ComponentTest, TypedLookupAgreesWithDynamicCast) {
    SceneObject& o = TestScene().CreateObject("Mixed");
    Crate& crate = o.AddComponent<Crate>();
    HeavyTurret& heavy = o.AddComponent<HeavyTurret>();
    Turret& turret = o.AddComponent<Turret>();
    std::vector<Component*> all;
    for (const auto& c : o.Components())
        all.push_back(c.get());
    // The first pass fills what is remembered per type, the second reads it back; null results
    // have to agree both times.
    for (int pass = 0; pass < 2; ++pass) {
        SCOPED_TRACE(pass);
        for (Component* c : all) {
            EXPECT_EQ(ComponentCast<Target>(c), dynamic_cast<Target*>(c));
            EXPECT_EQ(ComponentCast<Shooter>(c), dynamic_cast<Shooter*>(c));
            EXPECT_EQ(ComponentCast<Turret>(c), dynamic_cast<Turret*>(c));
            EXPECT_EQ(ComponentCast<HeavyTurret>(c), dynamic_cast<HeavyTurret*>(c));
            EXPECT_EQ(ComponentCast<Transform>(c), dynamic_cast<Transform*>(c));
            const Component* constant = c;
            EXPECT_EQ(ComponentCast<Shooter>(constant), dynamic_cast<const Shooter*>(constant));
        }
    }
    EXPECT_EQ(o.GetComponent<Shooter>()->Rounds(), 2) << "first in order: the heavy turret";
    EXPECT_EQ(o.GetComponent<Target>(), static_cast<Target*>(&crate));
    EXPECT_EQ(o.GetComponents<Turret>(), (std::vector<Turret*>{&heavy, &turret}));
    EXPECT_EQ(ComponentCast<Shooter>(static_cast<Component*>(nullptr)), nullptr);
    heavy.Destroy();
    EXPECT_EQ(o.GetComponent<Shooter>(), static_cast<Shooter*>(&turret));
}
