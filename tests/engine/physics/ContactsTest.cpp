/*
 * Follows contacts from the physics step to the hooks that hear about them. ContactProbe
 * components write each hook call as text into a named log, and the tests move objects, run steps
 * and compare the logs with the exact calls expected. Much of the weight is on balance: a contact
 * that has begun ends once for the side that survives, whether it ends by movement, destruction,
 * deactivation, a layer rule or a changed trigger flag. Other tests cover which pairs make contact
 * at all, a body coming to rest, and hooks that throw.
 */
#include <algorithm>

#include <gmock/gmock.h>

#include "tests/engine/physics/PhysicsTest.h"

using namespace engine;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// Shared by all tests here. The logs collect what the probes hear, and the handles give access to
// the two standard objects of the trigger tests.
class Contacts : public PhysicsTest {
protected:
    // A kinematic trigger sphere "Mover" with two probes, and a static box "Zone" with one,
    // apart until the mover is moved in.
    void SetUpMoverAndZone() {
        // The mover reaches x = 0.5 and the zone spans 4 to 6, so they start apart. At x = 4.2 the
        // mover covers 3.7 to 4.7 and overlaps; at x = 10 it is past the far side.
        mover = &Sphere("Mover", {0, 0, 0}, 0.5f, Body::Kinematic, Trigger::Yes);
        mover->Owner().AddComponent<ContactProbe>(logs["Mover"]);
        // A second probe on the same object shows whether every component is told, not just the
        // first one found.
        mover->Owner().AddComponent<ContactProbe>(logs["Mover2"]);
        zone = &Box("Zone", {5, 0, 0}, {2, 2, 2});
        zone->Owner().AddComponent<ContactProbe>(logs["Zone"]);
        moverObject = &mover->Owner();
        zoneObject = &zone->Owner();
    }
    // Only requests the move. A fixed step has to follow before the contacts reflect it.
    void MoveMover(Vector3 p) { mover->AttachedRigidbody()->MovePosition(p); }
    // Returns a log and leaves it empty, so the next call shows only what came since. The swap
    // keeps the map entry itself in place for the probes. A name without a log gets a new empty
    // one, so a misspelt name looks like silence.
    std::vector<std::string> Take(const std::string& name) {
        std::vector<std::string> out;
        out.swap(logs[name]);
        return out;
    }
    // Unlike Take, this leaves the log as it is, so several entries can be counted in turn.
    int Count(const std::string& name, const std::string& entry) {
        return static_cast<int>(std::count(logs[name].begin(), logs[name].end(), entry));
    }

    // Empties the logs; the entries stay, probes point into them.
    void ClearLogs() {
        for (auto& [name, entries] : logs)
            entries.clear();
    }

    // A std::map keeps its elements at fixed addresses when others are added, which the probes
    // depend on because they hold on to their vectors. Do not erase entries while probes are
    // alive, or switch to a container that moves its elements.
    std::map<std::string, std::vector<std::string>> logs;
    Handle<SphereCollider> mover;
    Handle<BoxCollider> zone;
    // The objects have handles of their own so that a test can ask whether an object still exists;
    // a handle reads false once its object is destroyed.
    Handle<SceneObject> moverObject;
    Handle<SceneObject> zoneObject;
};

TEST_F(Contacts, TriggerEnterStayExitReachEveryComponentOfBothSidesOnce) {
    SetUpMoverAndZone();
    StepFixed(2);
    EXPECT_THAT(Take("Mover"), IsEmpty());

    MoveMover({4.2f, 0, 0});
    StepFixed(1);
    // The step that begins a contact reports only the enter. Stays start with the next step, so
    // the two steps below give exactly two.
    EXPECT_THAT(Take("Mover"), ElementsAre("TriggerEnter(Zone)"));
    EXPECT_THAT(Take("Mover2"), ElementsAre("TriggerEnter(Zone)"));
    EXPECT_THAT(Take("Zone"), ElementsAre("TriggerEnter(Mover)"));
    EXPECT_EQ(world.ContactCount(), 1u);

    StepFixed(2);
    EXPECT_THAT(Take("Mover"), ElementsAre("TriggerStay(Zone)", "TriggerStay(Zone)"));
    EXPECT_THAT(Take("Zone"), ElementsAre("TriggerStay(Mover)", "TriggerStay(Mover)"));
    // Drops the stays of the second probe, which would otherwise stand before the exit checked
    // below.
    Take("Mover2");

    MoveMover({10, 0, 0});
    StepFixed(1);
    EXPECT_THAT(Take("Mover"), ElementsAre("TriggerExit(Zone)"));
    EXPECT_THAT(Take("Mover2"), ElementsAre("TriggerExit(Zone)"));
    EXPECT_THAT(Take("Zone"), ElementsAre("TriggerExit(Mover)"));
    EXPECT_EQ(world.ContactCount(), 0u);

    StepFixed(3);
    EXPECT_THAT(Take("Mover"), IsEmpty());
    EXPECT_THAT(Take("Zone"), IsEmpty());
}

TEST_F(Contacts, ContactAcrossFramesWithoutAFixedStepIsNotMissed) {
    SetUpMoverAndZone();
    MoveMover({4.2f, 0, 0});
    Step(1, 0.005f); // no fixed step in this frame
    EXPECT_THAT(Take("Zone"), IsEmpty());
    // Four frames of 0.005 make 0.02 in all. The move requested before the first frame has to last
    // until the fixed step finally runs.
    Step(3, 0.005f); // the accumulated time reaches one fixed step
    EXPECT_THAT(Take("Zone"), ElementsAre("TriggerEnter(Mover)"));
}

// The ways a contact can end without the shapes moving apart.
enum class Loss { Destroy, Deactivate, DisableCollider };
enum class LostSide { Mover, Zone };

struct LossCase {
    const char* name;
    Loss loss;
    LostSide side;
};

// Runs every kind of loss on either side with fresh objects. The survivor must get one exit, the
// lost side must hear nothing, and no contact may remain.
TEST_F(Contacts, ContactEndedByLossTellsOnlyTheSurvivorOnce) {
    const LossCase cases[] = {
        {"destroy mover", Loss::Destroy, LostSide::Mover},
        {"destroy zone", Loss::Destroy, LostSide::Zone},
        {"deactivate mover", Loss::Deactivate, LostSide::Mover},
        {"deactivate zone", Loss::Deactivate, LostSide::Zone},
        {"disable mover collider", Loss::DisableCollider, LostSide::Mover},
        {"disable zone collider", Loss::DisableCollider, LostSide::Zone},
    };
    for (const LossCase& c : cases) {
        SCOPED_TRACE(c.name);
        for (SceneObject* o : TestScene().RootObjects())
            o->Destroy();
        // Destruction is completed at the end of the frame, so a frame has to pass before the
        // scene is built again. The logs are cleared only after it, because objects on their way
        // out can still cause entries.
        Step(1);
        ClearLogs();
        SetUpMoverAndZone();
        MoveMover({4.2f, 0, 0});
        StepFixed(1);
        // Without a contact at this point the checks below would say nothing about losing one.
        ASSERT_EQ(world.ContactCount(), 1u);
        ClearLogs();

        bool moverLost = c.side == LostSide::Mover;
        // The references are taken while both sides are alive, because the handles may read empty
        // after the loss.
        SceneObject& lostObject = moverLost ? *moverObject.Get() : *zoneObject.Get();
        Collider& lostCollider = moverLost ? static_cast<Collider&>(*mover.Get()) : *zone.Get();
        switch (c.loss) {
        case Loss::Destroy:
            lostObject.Destroy();
            break;
        case Loss::Deactivate:
            lostObject.SetActive(false);
            break;
        case Loss::DisableCollider:
            lostCollider.SetEnabled(false);
            break;
        }
        StepFixed(1);
        const std::string survivorLog = moverLost ? "Zone" : "Mover";
        // A trigger exit still names the lost side, even a destroyed one.
        const std::string expected = moverLost ? "TriggerExit(Mover)" : "TriggerExit(Zone)";
        EXPECT_THAT(Take(survivorLog), ElementsAre(expected));
        EXPECT_THAT(Take(moverLost ? "Mover" : "Zone"), IsEmpty());
        EXPECT_THAT(Take(moverLost ? "Mover2" : "Zone"), IsEmpty());
        EXPECT_EQ(world.ContactCount(), 0u);

        // Further steps must not repeat the exit.
        StepFixed(2);
        EXPECT_THAT(Take("Mover"), IsEmpty());
        EXPECT_THAT(Take("Zone"), IsEmpty());

        // A destroyed object cannot come back, and the references taken above are no longer valid
        // for it.
        if (c.loss == Loss::Destroy) continue;
        // Coming back is a new contact.
        if (c.loss == Loss::Deactivate)
            lostObject.SetActive(true);
        else
            lostCollider.SetEnabled(true);
        // The mover still stands at 4.2, so the contact returns without another move.
        StepFixed(1);
        EXPECT_THAT(Take("Mover"), ElementsAre("TriggerEnter(Zone)"));
        EXPECT_THAT(Take("Zone"), ElementsAre("TriggerEnter(Mover)"));
    }
}

TEST_F(Contacts, DestroyingTheOtherSideFromAnEnterHookBalancesEnterAndExit) {
    SetUpMoverAndZone();
    // Destroys the mover while the enter calls of this very step are being delivered, so the
    // delivery has to cope with a side that vanishes halfway.
    zoneObject->GetComponent<ContactProbe>()->onTriggerEnter = [](Collider& other) {
        other.Owner().Destroy();
    };
    MoveMover({4.2f, 0, 0});
    StepFixed(1);
    EXPECT_FALSE(moverObject);
    // Enter and exit both arrive within the one step, in that order. A missing exit would leave
    // the zone believing that something is still inside.
    EXPECT_THAT(Take("Zone"), ElementsAre("TriggerEnter(Mover)", "TriggerExit(Mover)"));
    // The mover may or may not have heard its enter first; it never hears anything after.
    std::vector<std::string> moverLog = Take("Mover");
    EXPECT_TRUE(moverLog.empty() || moverLog == std::vector<std::string>{"TriggerEnter(Zone)"});
    StepFixed(2);
    EXPECT_THAT(Take("Zone"), IsEmpty());
    EXPECT_EQ(world.ContactCount(), 0u);
}

TEST_F(Contacts, DestroyBetweenTwoFixedStepsOfOneFrameStillEndsTheContactOnce) {
    // Destroys its object from FixedUpdate, which runs after the physics step.
    struct SelfDestruct : Component {
    protected:
        void FixedUpdate() override { Owner().Destroy(); }
    };
    SetUpMoverAndZone();
    MoveMover({4.2f, 0, 0});
    StepFixed(1);
    EXPECT_THAT(Take("Zone"), ElementsAre("TriggerEnter(Mover)"));
    // Added only after the enter has been logged, so that its first FixedUpdate falls between the
    // two steps of the next frame.
    moverObject->AddComponent<SelfDestruct>();
    // Two fixed steps in one frame: the first still has the contact, the second sees the mover
    // gone before its disable runs at the end of the frame.
    Step(1, 2 * FixedDt);
    EXPECT_THAT(Take("Zone"), ElementsAre("TriggerStay(Mover)", "TriggerExit(Mover)"));
    EXPECT_EQ(world.ContactCount(), 0u);
    StepFixed(2);
    EXPECT_THAT(Take("Zone"), IsEmpty());
}

// Mimics a bullet that is reused: it switches itself off on its first hit and is switched on again
// for the next shot.
TEST_F(Contacts, PooledTriggerDeactivatingItselfOnEnterLeavesTheOtherSideBalanced) {
    SetUpMoverAndZone();
    // A third probe on the mover carries the hook, so the two from the setup keep only logging.
    auto& bulletProbe = moverObject->AddComponent<ContactProbe>(logs["Bullet"]);
    bulletProbe.onTriggerEnter = [this](Collider&) { moverObject->SetActive(false); };
    for (int shot = 0; shot < 3; ++shot) {
        SCOPED_TRACE(shot);
        moverObject->SetActive(true);
        MoveMover({4.2f, 0, 0});
        StepFixed(1);
        EXPECT_FALSE(moverObject->ActiveSelf());
        // Compares counts instead of a fixed list: however many enters the zone heard, it must
        // have heard as many exits. A difference would add up from shot to shot.
        EXPECT_EQ(Count("Zone", "TriggerEnter(Mover)"), Count("Zone", "TriggerExit(Mover)"));
        EXPECT_EQ(world.ContactCount(), 0u);
        ClearLogs();
        // Back out of the zone, so that the next shot starts with a new approach.
        MoveMover({0, 0, 0});
    }
}

// Follows one solid contact through its whole life: the fall, the impact, rest and sleep, and the
// loss of the ground beneath.
TEST_F(Contacts, FallingBodyCollidesWithGroundOnceAndComesToRest) {
    auto& ground = Box("Ground", {0, 0, 0}, {10, 1, 10});
    ground.Owner().SetTag("hardCollider");
    ground.Owner().AddComponent<ContactProbe>(logs["Ground"]);
    auto& ball = Sphere("Ball", {0, 3, 0}, 0.5f, Body::Dynamic);
    auto& probe = ball.Owner().AddComponent<ContactProbe>(logs["Ball"]);
    Rigidbody& body = *ball.AttachedRigidbody();

    StepFixed(100);
    EXPECT_EQ(Count("Ball", "CollisionEnter(Ground)"), 1);
    EXPECT_EQ(Count("Ground", "CollisionEnter(Ball)"), 1);
    EXPECT_EQ(Count("Ball", "CollisionExit(Ground)"), 0);
    // Only a lower bound, since the exact number depends on the step in which the ball lands.
    EXPECT_GT(Count("Ball", "CollisionStay(Ground)"), 10);

    // Resting on top: the ground's top is at 0.5, the ball's radius 0.5.
    EXPECT_NEAR(body.Position().y, 1.0f, PhysicsWorld::ContactSlop + 0.01f);
    EXPECT_NEAR(body.Velocity().Magnitude(), 0.0f, 1e-3f);
    EXPECT_TRUE(body.IsSleeping());

    // The first recorded collision is the impact itself, as the ball touches nothing before it.
    const Collision& enter = probe.collisions.front();
    EXPECT_EQ(enter.collider.Get(), &ground);
    // The ground has a collider but no body, so this handle is empty.
    EXPECT_FALSE(enter.rigidbody);
    ASSERT_EQ(enter.contacts.size(), 1u);
    EXPECT_NEAR(enter.contacts[0].normal.y, 1.0f, 1e-4f); // from the ground towards the ball
    // Seen from the ball, which comes down, so y is negative. It has to be the speed of the
    // impact, not the speed left after the ball was stopped.
    EXPECT_LT(enter.relativeVelocity.y, -1.0f);
    EXPECT_GT(enter.impulse.y, 0.0f);
    EXPECT_TRUE(enter.collider->Owner().CompareTag("hardCollider"));

    // A sleeping body keeps its contact without flicker.
    ClearLogs();
    // Sleep must not look like separation: ending the contact here and starting it again on waking
    // would give false exits and enters.
    StepFixed(50);
    EXPECT_EQ(Count("Ball", "CollisionEnter(Ground)"), 0);
    EXPECT_EQ(Count("Ball", "CollisionExit(Ground)"), 0);

    // Taking the ground away wakes the ball, which falls on.
    ground.Owner().Destroy();
    // A sleeping body is not moved by gravity, so losing its support has to wake it, or it would
    // hang in the air.
    StepFixed(5);
    // The exit comes once the ground is gone, so its handle reads empty.
    EXPECT_EQ(Count("Ball", "CollisionExit(<destroyed>)"), 1);
    EXPECT_FALSE(body.IsSleeping());
    EXPECT_LT(body.Position().y, 0.99f);
}

// The collider sits on the child and the body on the parent, and both objects must hear the
// contact.
TEST_F(Contacts, BodyObjectHearsTheContactsOfItsChildColliders) {
    SceneObject& plane = Place("Plane", {0, 0, 0});
    AddBody(plane, Body::Kinematic);
    plane.AddComponent<ContactProbe>(logs["Plane"]);
    SceneObject& wing = Place("Wing", {0, 0, 0}, &plane);
    wing.AddComponent<BoxCollider>().SetIsTrigger(true);
    wing.AddComponent<ContactProbe>(logs["Wing"]);
    auto& area = Sphere("Area", {3, 0, 0}, 1.0f);
    area.Owner().AddComponent<ContactProbe>(logs["Area"]);

    // Area spans x from 2 to 4. Moving the body to 2 takes its child along and puts the wing's box
    // across that edge.
    plane.GetComponent<Rigidbody>()->MovePosition({2.0f, 0, 0});
    StepFixed(1);
    EXPECT_THAT(Take("Wing"), ElementsAre("TriggerEnter(Area)"));
    EXPECT_THAT(Take("Plane"), ElementsAre("TriggerEnter(Area)"));
    // The other side is told about the collider that touched it, so it hears Wing and not Plane,
    // and only once although two objects listen on this side.
    EXPECT_THAT(Take("Area"), ElementsAre("TriggerEnter(Wing)"));
}

// Body::None stands for a collider without a rigidbody, which the case names call static.
struct PairRuleCase {
    const char* name;
    Body first;
    Trigger firstTrigger;
    Body second;
    Trigger secondTrigger;
    bool contact;
};

TEST_F(Contacts, WhichPairsMakeContact) {
    // The rows follow two rules. If either side is a trigger, at least one side needs a body,
    // kinematic or dynamic. If both are solid, one of them must be dynamic. So two kinematic
    // solids pass through each other unnoticed, while two kinematic triggers do meet.
    const PairRuleCase cases[] = {
        {"static and static trigger", Body::None, Trigger::No, Body::None, Trigger::Yes, false},
        {"kinematic trigger and static", Body::Kinematic, Trigger::Yes, Body::None, Trigger::No, true},
        {"kinematic and kinematic triggers", Body::Kinematic, Trigger::Yes, Body::Kinematic, Trigger::Yes,
         true},
        {"kinematic and static solids", Body::Kinematic, Trigger::No, Body::None, Trigger::No, false},
        {"kinematic and kinematic solids", Body::Kinematic, Trigger::No, Body::Kinematic, Trigger::No, false},
        {"dynamic and static solids", Body::Dynamic, Trigger::No, Body::None, Trigger::No, true},
        {"dynamic and kinematic solids", Body::Dynamic, Trigger::No, Body::Kinematic, Trigger::No, true},
        {"dynamic and static trigger", Body::Dynamic, Trigger::No, Body::None, Trigger::Yes, true},
    };
    // Without gravity the dynamic bodies do not fall away during the step.
    world.SetGravity(Vector3::Zero());
    for (const PairRuleCase& c : cases) {
        SCOPED_TRACE(c.name);
        for (SceneObject* o : TestScene().RootObjects())
            o->Destroy();
        Step(1);
        Sphere("A", {0, 0, 0}, 1.0f, c.first, c.firstTrigger);
        // The radii add up to 2 and the centres are 1.5 apart, so the shapes overlap in every row
        // and a missing contact can only come from the pair rule.
        Sphere("B", {1.5f, 0, 0}, 1.0f, c.second, c.secondTrigger);
        StepFixed(1);
        EXPECT_EQ(world.ContactCount(), c.contact ? 1u : 0u);
    }
}

TEST_F(Contacts, IgnoredLayerPairsMakeNoContact) {
    SetUpMoverAndZone();
    moverObject->SetLayer(8);
    zoneObject->SetLayer(9);
    world.IgnoreLayerCollision(8, 9);
    // Asked with the layers swapped, because the rule belongs to the pair and not to an order.
    EXPECT_TRUE(world.GetIgnoreLayerCollision(9, 8));
    MoveMover({4.2f, 0, 0});
    StepFixed(1);
    EXPECT_THAT(Take("Zone"), IsEmpty());

    world.IgnoreLayerCollision(9, 8, IgnoreCollision::No);
    // The mover has not moved since. Lifting the rule alone must be enough to begin the contact.
    StepFixed(1);
    EXPECT_THAT(Take("Zone"), ElementsAre("TriggerEnter(Mover)"));

    world.IgnoreLayerCollision(8, 9);
    // Ignoring a pair that is already touching has to end its contact with a proper exit, not drop
    // it silently.
    StepFixed(1);
    EXPECT_THAT(Take("Zone"), ElementsAre("TriggerExit(Mover)"));
}

// The zone has one probe added before the throwing component and one after it. Both must be
// called, and so must the probe on the other object.
TEST_F(Contacts, ThrowingHookIsReportedAndTheOtherHooksStillRun) {
    struct Thrower : Component {
    protected:
        void OnTriggerEnter(Collider&) override { throw std::runtime_error("hook failed"); }
    };
    SetUpMoverAndZone();
    zoneObject->AddComponent<Thrower>();
    zoneObject->AddComponent<ContactProbe>(logs["ZoneAfter"]);
    MoveMover({4.2f, 0, 0});
    StepFixed(1);
    EXPECT_THAT(Take("Zone"), ElementsAre("TriggerEnter(Mover)"));
    EXPECT_THAT(Take("ZoneAfter"), ElementsAre("TriggerEnter(Mover)"));
    EXPECT_THAT(Take("Mover"), ElementsAre("TriggerEnter(Zone)"));
    // The exception is caught and reported once, and its text reaches the error log.
    ExpectReportedExceptions(1);
    EXPECT_TRUE(logCapture.Contains(LogLevel::Error, "hook failed"));
}

TEST_F(Contacts, FlippingTheTriggerFlagEndsOneKindAndBeginsTheOther) {
    world.SetGravity(Vector3::Zero());
    auto& a = Sphere("A", {0, 0, 0}, 1.0f, Body::Dynamic, Trigger::Yes);
    a.Owner().AddComponent<ContactProbe>(logs["A"]);
    Sphere("B", {1.5f, 0, 0}, 1.0f);
    StepFixed(1);
    EXPECT_THAT(Take("A"), ElementsAre("TriggerEnter(B)"));
    // The spheres stay overlapped, so only the kind of contact changes.
    a.SetIsTrigger(false);
    StepFixed(1);
    // Both calls come in one step, the old kind ending before the new one begins, so a listener is
    // never in both at once.
    EXPECT_THAT(Take("A"), ElementsAre("TriggerExit(B)", "CollisionEnter(B)"));
}

} // namespace
