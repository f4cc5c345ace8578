/*
 * Exercises Pooler, which builds copies of named templates on demand and keeps the released ones
 * on one stack per template. GetInstance hands out an active copy; ReleaseToPool(0) brings it back
 * at once, while another delay puts it on a clock that runs down at frame ends. Step advances
 * those frames. ProbePoolable writes each callback into a log owned by the fixture, so tests can
 * check the order and number of calls. Handles are used where a copy may be destroyed, since they
 * then read as empty.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "engine/render/effects/ParticleSystem.h"
#include "game/core/pools/BasicPoolableWrapper.h"
#include "game/core/pools/ParticlePoolableWrapper.h"
#include "game/core/pools/Pooler.h"
#include "tests/game/support/GameTest.h"

using namespace engine;
using Modules::Common::Scripts::IReceiverOnDestroy;

namespace {

// Records the pool's calls in order into a log shared by every copy.
class ProbePoolable final : public BasicPoolableWrapper {
public:
    // Points to the fixture's log and is set by the "Shot" template. While it is null nothing is
    // recorded.
    std::vector<std::string>* calls = nullptr;

    void OnGet() override {
        // The base runs first, so the probe acts like an ordinary wrapper and merely adds the log
        // entry.
        BasicPoolableWrapper::OnGet();
        Record("get");
    }
    void OnReleased() override {
        BasicPoolableWrapper::OnReleased();
        Record("released");
    }
    void OnCreated() override { Record("created"); }

private:
    void Record(const char* what) {
        if (calls) calls->push_back(what);
    }
};

// A second type, for asking a pool for the wrong component and for showing that templates have
// separate pools.
class OtherPoolable final : public BasicPoolableWrapper {};

class Pools : public GameTest {
protected:
    Pools() {
        // Captures the fixture because every copy needs the address of its log.
        sceneManager.RegisterTemplate("Shot", [this](SceneObject& root) {
            auto& probe = root.AddComponent<ProbePoolable>();
            probe.calls = &calls;
        });
        sceneManager.RegisterTemplate("Spark", [](SceneObject& root) { root.AddComponent<OtherPoolable>(); });
        sceneManager.RegisterTemplate("Small", [](SceneObject& root) {
            auto& w = root.AddComponent<BasicPoolableWrapper>();
            // Limits the idle copies, not those handed out: a third copy can be taken, but not
            // kept on return.
            w.maxAmount = 2;
        });
        sceneManager.RegisterTemplate("Closed", [](SceneObject& root) {
            auto& w = root.AddComponent<BasicPoolableWrapper>();
            // No idle copy may be kept at all, which makes the pooler refuse the template.
            w.maxAmount = 0;
        });
        // Has no poolable component, the other reason for a refusal.
        sceneManager.RegisterTemplate("Plain", [](SceneObject&) {});
        sceneManager.RegisterTemplate("Burst", [](SceneObject& root) {
            auto& system = root.AddComponent<ParticleSystem>();
            auto& w = root.AddComponent<ParticlePoolableWrapper>();
            w.particle = Handle<ParticleSystem>(&system);
        });
        pooler = &TestScene().Spawn<Pooler>("Pooler");
    }

    ProbePoolable* GetShot() { return pooler->GetInstance<ProbePoolable>("Shot"); }

    std::vector<std::string> calls;
    Pooler* pooler = nullptr;
};

} // namespace

TEST_F(Pools, SingletonLookupFindsThePoolerAndASecondOneDestroysItself) {
    EXPECT_EQ(Pooler::instance(), pooler);
    SceneObject& second = TestScene().CreateObject("Second");
    // Held by handle because the component is gone after the Step; a raw pointer would dangle.
    Handle<Pooler> duplicate(&second.AddComponent<Pooler>());
    // The whole object is marked, not just the extra component, and already while the component is
    // being added.
    EXPECT_TRUE(second.IsDestroyed());
    Step(1);
    EXPECT_FALSE(duplicate);
    EXPECT_EQ(Pooler::instance(), pooler);
    // Inactive objects are searched too, so a second pooler that was merely hidden would be
    // counted.
    EXPECT_EQ(sceneManager.FindObjectsOfType<Pooler>(IncludeInactive::Yes).size(), 1u);
}

TEST_F(Pools, CopiesAreKeyedByTemplateAndMadeOutOfSight) {
    ProbePoolable* a = GetShot();
    ProbePoolable* b = GetShot();
    OtherPoolable* spark = pooler->GetInstance<OtherPoolable>("Spark");
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    ASSERT_NE(spark, nullptr);
    EXPECT_NE(a, b);
    EXPECT_EQ(a->Key(), "Shot");
    EXPECT_EQ(spark->Key(), "Spark");
    EXPECT_TRUE(pooler->HasPool("Shot"));
    EXPECT_TRUE(pooler->HasPool("Spark"));
    // The template is registered, but a pool comes into being with the first request for it.
    EXPECT_FALSE(pooler->HasPool("Small"));
    EXPECT_EQ(a->GetTransform().Parent(), nullptr);
    // New copies start far below the scene, so they aren't seen before the caller places them.
    EXPECT_FLOAT_EQ(a->GetTransform().Position().y, -10000.0f);
    EXPECT_TRUE(a->Owner().ActiveSelf());
    // The largest float means that no release is pending; a released copy reads 0.
    EXPECT_EQ(a->TimeToDie(), std::numeric_limits<float>::max());
}

TEST_F(Pools, CallbacksRunInOrderAndTheLastReleasedCopyServesFirst) {
    ProbePoolable* a = GetShot();
    ProbePoolable* b = GetShot();
    // A new copy gets "created" once and then "get". The log after the second round holds no
    // "created", because both copies are reused.
    EXPECT_EQ(calls, (std::vector<std::string>{"created", "get", "created", "get"}));
    calls.clear();

    a->ReleaseToPool(0);
    EXPECT_EQ(a->TimeToDie(), 0.0f);
    EXPECT_FALSE(a->Owner().ActiveSelf());
    b->ReleaseToPool(0);
    EXPECT_EQ(pooler->IdleCount("Shot"), 2u);

    // Last in, first out: a was released before b, so b comes back first.
    EXPECT_EQ(GetShot(), b);
    EXPECT_EQ(GetShot(), a);
    EXPECT_TRUE(a->Owner().ActiveSelf());
    EXPECT_EQ(calls, (std::vector<std::string>{"released", "released", "get", "get"}));
}

TEST_F(Pools, GetOfTheWrongTypeYieldsNothingAndTheCopyStaysOut) {
    // The copy is built and gets its OnGet before the type is found not to match, which is why the
    // log has two entries and the idle count is 0.
    EXPECT_EQ(pooler->GetInstance<OtherPoolable>("Shot"), nullptr);
    EXPECT_EQ(pooler->IdleCount("Shot"), 0u);
    EXPECT_EQ(calls, (std::vector<std::string>{"created", "get"}));
}

TEST_F(Pools, TimedReleaseWaitsUntilTheClockFallsBelowZero) {
    struct Case {
        float delay;
        float dt;
        float timeScale;
        int framesBefore; // frame ends at which the copy is still out
    };
    // The clock must drop below zero. A delay of 0.5 at 0.25 per frame reads 0.25, then 0, and
    // releases in the third frame. At half speed each frame takes 0.125, so 0 is reached after
    // four and the fifth releases. A delay of 0.1 is at -0.15 after one. The halves and quarters
    // are exact in binary, so the zero is exact too.
    const Case cases[] = {
        {0.5f, 0.25f, 1.0f, 2},  // exactly 0 left after two frames: not yet
        {0.5f, 0.25f, 0.5f, 4},  // scaled time
        {-1.0f, 0.25f, 1.0f, 0}, // negative: the next frame end
        {0.1f, 0.25f, 1.0f, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.delay);
        SCOPED_TRACE(c.timeScale);
        frameLoop.SetTimeScale(c.timeScale);
        // Each row gets the same copy again, since the row before left it idle.
        ProbePoolable* shot = GetShot();
        shot->ReleaseToPool(c.delay);
        EXPECT_TRUE(pooler->IsTimed(*shot));
        EXPECT_EQ(shot->TimeToDie(), c.delay);
        for (int i = 0; i < c.framesBefore; ++i) {
            Step(1, c.dt);
            EXPECT_TRUE(shot->Owner().ActiveSelf()) << "frame " << i;
        }
        Step(1, c.dt);
        EXPECT_FALSE(shot->Owner().ActiveSelf());
        EXPECT_EQ(shot->TimeToDie(), 0.0f);
        EXPECT_FALSE(pooler->IsTimed(*shot));
        EXPECT_EQ(pooler->IdleCount("Shot"), 1u);
    }
}

TEST_F(Pools, ANewScheduleReplacesTheOldAndAReleaseNowCancelsIt) {
    ProbePoolable* shot = GetShot();
    shot->ReleaseToPool(0.1f);
    shot->ReleaseToPool(1.0f);
    EXPECT_EQ(pooler->TimedCount(), 1u);
    // Half a second passes: more than the first delay of 0.1, less than the second of 1.0. The
    // copy is still out, so the first schedule is gone.
    Step(2, 0.25f);
    EXPECT_TRUE(shot->Owner().ActiveSelf());

    calls.clear();
    shot->ReleaseToPool(0);
    EXPECT_EQ(pooler->TimedCount(), 0u);
    // Two more seconds would run out the old schedule; a second "released" would show that it had
    // survived.
    Step(8, 0.25f);
    EXPECT_EQ(calls, (std::vector<std::string>{"released"}));
    EXPECT_EQ(pooler->IdleCount("Shot"), 1u);
}

TEST_F(Pools, GettingAScheduledCopyDropsItsPendingRelease) {
    ProbePoolable* shot = GetShot();
    shot->ReleaseToPool(0);
    ProbePoolable* again = GetShot();
    ASSERT_EQ(again, shot);
    // Scheduled, then taken straight back by a get after a release now.
    again->ReleaseToPool(0.5f);
    // The release now has to drop the half-second clock as well, or the clock would later take the
    // copy from its new holder.
    again->ReleaseToPool(0);
    ProbePoolable* third = GetShot();
    EXPECT_EQ(third, shot);
    // One second in all, past the dropped delay of 0.5.
    Step(4, 0.25f);
    EXPECT_TRUE(third->Owner().ActiveSelf());
    EXPECT_EQ(third->TimeToDie(), std::numeric_limits<float>::max());
}

TEST_F(Pools, ReleasingTwiceDoesNotHandOneCopyToTwoCallers) {
    ProbePoolable* shot = GetShot();
    shot->ReleaseToPool(0);
    // The copy is already idle, so this call logs a warning and leaves the stack as it is.
    shot->ReleaseToPool(0);
    EXPECT_TRUE(logCapture.Contains(LogLevel::Warning, "released twice"));
    EXPECT_EQ(pooler->IdleCount("Shot"), 1u);
    ProbePoolable* first = GetShot();
    ProbePoolable* second = GetShot();
    // One idle copy serves the first get, and the second has to build a new one.
    EXPECT_NE(first, second);
}

TEST_F(Pools, IdleCopiesBeyondTheMaximumAreDestroyed) {
    std::vector<Handle<BasicPoolableWrapper>> out;
    for (int i = 0; i < 3; ++i)
        out.emplace_back(pooler->GetInstance<BasicPoolableWrapper>("Small"));
    for (auto& h : out)
        h->ReleaseToPool(0);
    // The first two releases fill the pool. The third finds no room and its copy is destroyed at
    // once, without a Step.
    EXPECT_EQ(pooler->IdleCount("Small"), 2u);
    EXPECT_TRUE(out[0]);
    EXPECT_TRUE(out[1]);
    EXPECT_FALSE(out[2]);
}

TEST_F(Pools, TheDefaultPoolKeepsFourHundredIdleCopies) {
    std::vector<Handle<OtherPoolable>> out;
    // All 401 are out together, which shows that the limit applies to idle copies alone.
    for (int i = 0; i < 401; ++i)
        out.emplace_back(pooler->GetInstance<OtherPoolable>("Spark"));
    for (auto& h : out)
        h->ReleaseToPool(0);
    EXPECT_EQ(pooler->IdleCount("Spark"), 400u);
    // Index 399 is the 400th release and the last that fits; index 400 is one too many.
    EXPECT_TRUE(out[399]);
    EXPECT_FALSE(out[400]);
}

TEST_F(Pools, ATemplateWithoutIdleRoomGetsNoPoolAndLeavesNoCopy) {
    const std::size_t before = TestScene().ObjectCount();
    EXPECT_THROW(pooler->GetInstance<BasicPoolableWrapper>("Closed"), std::logic_error);
    EXPECT_FALSE(pooler->HasPool("Closed"));
    // Lets pending destruction finish, so a copy left behind by the failed request would show in
    // the count.
    Step(1);
    EXPECT_EQ(TestScene().ObjectCount(), before);
    EXPECT_THROW(pooler->GetInstance<BasicPoolableWrapper>("Plain"), std::logic_error);
}

TEST_F(Pools, AnObjectNotFromThePoolIsRefusedAndTimedReleasesGoOn) {
    auto& stranger = TestScene().Spawn<BasicPoolableWrapper>("Stranger");
    ProbePoolable* shot = GetShot();
    shot->ReleaseToPool(0.1f);
    // Refused with a delay and without one, because no pool made this object.
    EXPECT_THROW(stranger.ReleaseToPool(0.1f), std::logic_error);
    EXPECT_THROW(pooler->ReleasePoolable(stranger), std::logic_error);
    // The refusal must leave no entry on the clock, and the frame below must still release the
    // real copy.
    EXPECT_FALSE(pooler->IsTimed(stranger));
    Step(1, 0.25f);
    EXPECT_FALSE(shot->Owner().ActiveSelf());
    EXPECT_TRUE(stranger.Owner().ActiveSelf());
}

TEST_F(Pools, DestroyedCopiesAreNeverHandedOutAgain) {
    ProbePoolable* idle = GetShot();
    ProbePoolable* pending = GetShot();
    Handle<ProbePoolable> idleHandle(idle);
    idle->ReleaseToPool(0);
    pending->ReleaseToPool(0.5f);
    // One copy is destroyed while idle and the other while its clock runs, so both the stack and
    // the timed list hold a dead entry.
    idle->Owner().Destroy();
    pending->Owner().Destroy();
    Step(1, 0.25f);
    // The frame end drops the dead entry instead of releasing it.
    EXPECT_EQ(pooler->TimedCount(), 0u);

    ProbePoolable* fresh = GetShot();
    ASSERT_NE(fresh, nullptr);
    EXPECT_FALSE(fresh->IsDestroyed());
    EXPECT_FALSE(idleHandle);
    EXPECT_TRUE(fresh->Owner().ActiveSelf());
}

TEST_F(Pools, ReleaseAllBringsEveryCopyHome) {
    SceneObject& unit = TestScene().CreateObject("Unit");
    ProbePoolable* attached = GetShot();
    // Hung under another object, so the pooler can't find it among its own children.
    attached->GetTransform().SetParent(&unit.GetTransform());
    ProbePoolable* scheduled = GetShot();
    scheduled->ReleaseToPool(5.0f);
    ProbePoolable* idle = GetShot();
    idle->ReleaseToPool(0);
    OtherPoolable* spark = pooler->GetInstance<OtherPoolable>("Spark");
    auto& stranger = TestScene().Spawn<BasicPoolableWrapper>("Stranger");

    pooler->ReleaseAllPoolables();

    for (IPoolable* p : std::vector<IPoolable*>{attached, scheduled, idle, spark}) {
        // The loop sees only the interface, so a cast across to Component is needed to reach the
        // scene object.
        auto& object = dynamic_cast<Component*>(p)->Owner();
        SCOPED_TRACE(object.Name());
        EXPECT_FALSE(object.ActiveSelf());
        EXPECT_EQ(object.Parent(), &pooler->Owner());
        EXPECT_EQ(p->TimeToDie(), 0.0f);
    }
    // Attached, scheduled and idle copy make 3; the one already idle isn't added twice.
    EXPECT_EQ(pooler->IdleCount("Shot"), 3u);
    EXPECT_EQ(pooler->IdleCount("Spark"), 1u);
    EXPECT_EQ(pooler->TimedCount(), 0u);
    // The stranger came from no pool, so it keeps its place and stays active.
    EXPECT_EQ(stranger.Owner().Parent(), nullptr);
    EXPECT_TRUE(stranger.Owner().ActiveSelf());
}

TEST_F(Pools, EmptyPoolDestroysOnlyIdleCopies) {
    Handle<ProbePoolable> idle(GetShot());
    Handle<ProbePoolable> out(GetShot());
    idle->ReleaseToPool(0);
    // A name without a pool is ignored, not an error.
    pooler->EmptyPool("Never");
    pooler->EmptyPool("Shot");
    EXPECT_FALSE(idle);
    EXPECT_TRUE(out);
    EXPECT_EQ(pooler->IdleCount("Shot"), 0u);
    // Emptying leaves the pool in place, so the copy that was out can still return to it.
    out->ReleaseToPool(0);
    EXPECT_EQ(pooler->IdleCount("Shot"), 1u);

    Handle<OtherPoolable> spark(pooler->GetInstance<OtherPoolable>("Spark"));
    spark->ReleaseToPool(0);
    pooler->EmptyPooler();
    EXPECT_FALSE(spark);
    EXPECT_EQ(pooler->IdleCount("Shot"), 0u);
}

TEST_F(Pools, AttachedCopiesOutliveTheObjectTheySatOn) {
    SceneObject& unit = TestScene().CreateObject("Unit");
    SceneObject& part = TestScene().CreateObject("Part", &unit);
    // Inactive, so the notification has to reach copies in hidden branches as well.
    part.SetActive(false);
    Handle<ProbePoolable> shot(GetShot());
    shot->GetTransform().SetParent(&part.GetTransform());

    // Must come before Destroy: it moves the pooled copies back under the pooler, while whatever
    // is still attached goes down with the unit.
    IReceiverOnDestroy::NotifyAll(unit);
    unit.Destroy();
    Step(1);
    ASSERT_TRUE(shot);
    EXPECT_EQ(shot->Owner().Parent(), &pooler->Owner());
    EXPECT_EQ(shot->GetTransform().LocalPosition().y, 0.0f);
    // The rescued copy still counts as handed out and has to be released in the usual way.
    shot->ReleaseToPool(0);
    EXPECT_EQ(pooler->IdleCount("Shot"), 1u);
}

TEST_F(Pools, ParticleCopiesPlayFromTheStartWhileHandedOut) {
    auto* burst = pooler->GetInstance<ParticlePoolableWrapper>("Burst");
    ASSERT_NE(burst, nullptr);
    ASSERT_NE(burst->Particle(), nullptr);
    EXPECT_TRUE(burst->Particle()->IsPlaying());
    burst->ReleaseToPool(0);
    EXPECT_FALSE(burst->Particle()->IsPlaying());
    EXPECT_FALSE(burst->Owner().ActiveSelf());
    // The same copy comes back and plays again, without a call from the test to start it.
    EXPECT_EQ(pooler->GetInstance<ParticlePoolableWrapper>("Burst"), burst);
    EXPECT_TRUE(burst->Particle()->IsPlaying());
    EXPECT_TRUE(burst->Owner().ActiveSelf());
}

TEST_F(Pools, ReleaseToPoolWithoutAPoolerLogsAndKeepsTheCopy) {
    ProbePoolable* shot = GetShot();
    pooler->Owner().Destroy();
    // No pool can take the copy, so it stays active and an error is logged.
    shot->ReleaseToPool(0);
    EXPECT_TRUE(logCapture.Contains(LogLevel::Error, "No pooler"));
    EXPECT_TRUE(shot->Owner().ActiveSelf());
}

TEST_F(Pools, TimedReleasesResumeWhenThePoolerIsShownAgain) {
    ProbePoolable* shot = GetShot();
    shot->ReleaseToPool(0.1f);
    Pooler::SetActive(false);
    // Half a second passes while the pooler is hidden, but the clock of 0.1 stands still.
    Step(2, 0.25f);
    EXPECT_TRUE(shot->Owner().ActiveSelf());
    pooler->Owner().SetActive(true);
    // The first frame after it is shown takes 0.25 from the 0.1 that was left, so the copy is
    // released.
    Step(1, 0.25f);
    EXPECT_FALSE(shot->Owner().ActiveSelf());
    EXPECT_EQ(pooler->TimedCount(), 0u);
}
