/*
 * Tests how rigidbodies move: gravity, drag, force modes, explosions, rotation, constraints,
 * sleep, and how bodies and colliders join the world. Expected values come from the integrator's
 * discrete formulas rather than continuous physics, so they hold within small tolerances for the
 * fixed step in use. Most tests place a dynamic sphere, change it through its Rigidbody and then
 * step, either by frames with StepFixed or directly with world.Simulate. Tests that look at a
 * single effect first set gravity to zero.
 */
#include <cmath>

#include <gmock/gmock.h>

#include "tests/engine/physics/PhysicsTest.h"

using namespace engine;

namespace {

class RigidbodyTest : public PhysicsTest {
protected:
    // Overlapping bodies would push each other, so tests that call this repeatedly destroy the
    // earlier body first.
    Rigidbody& FreeBody(Vector3 position, float radius = 0.5f) {
        return *Sphere("Body", position, radius, Body::Dynamic).AttachedRigidbody();
    }
};

// The integrator's own discrete fall after n steps: v_k = (v_{k-1} + g dt) / (1 + drag dt),
// y_k = y_{k-1} + v_k dt.
struct Fall {
    float position;
    float velocity;
};
// Velocity is updated before position, so even the first step moves the body. With dt = 0.02, g =
// -9.81 and no drag, the first step gives v = -0.1962 and moves y by -0.003924.
Fall DiscreteFall(float start, float g, float dt, float drag, int steps) {
    Fall f{start, 0.0f};
    for (int i = 0; i < steps; ++i) {
        f.velocity = (f.velocity + g * dt) / (1.0f + drag * dt);
        f.position += f.velocity * dt;
    }
    return f;
}

TEST_F(RigidbodyTest, FallsTheDistanceOfTheSemiImplicitEulerStepsUnderGravity) {
    Rigidbody& body = FreeBody({0, 100, 0});
    StepFixed(50);
    const int n = world.StepCount();
    // The closed form below depends on the number of steps, so frames must have become exactly one
    // step each.
    ASSERT_EQ(n, 50);
    const float dt = FixedDt, g = -9.81f;
    // Without drag the sum has a closed form: y = y0 + g dt^2 n (n + 1) / 2.
    float expected = 100.0f + g * dt * dt * static_cast<float>(n * (n + 1)) / 2.0f;
    // For n = 50 the fall is 9.81 * 0.0004 * 1275 = 5.003. Moving before updating the velocity
    // would give n (n - 1) / 2 = 1225 and a fall of only 4.807, far outside the tolerance.
    EXPECT_NEAR(body.Position().y, expected, 1e-3f);
    EXPECT_NEAR(body.Velocity().y, g * dt * static_cast<float>(n), 1e-4f);
    EXPECT_FLOAT_EQ(body.Position().x, 0.0f);
}

TEST_F(RigidbodyTest, DragDampsTheFallAsDocumented) {
    for (float drag : {0.5f, 2.0f, 10.0f}) {
        SCOPED_TRACE(drag);
        Rigidbody& body = FreeBody({0, 0, 0});
        body.SetDrag(drag);
        for (int i = 0; i < 40; ++i)
            world.Simulate(FixedDt);
        Fall f = DiscreteFall(0.0f, -9.81f, FixedDt, drag, 40);
        EXPECT_NEAR(body.Position().y, f.position, 1e-4f);
        EXPECT_NEAR(body.Velocity().y, f.velocity, 1e-4f);
        // The next body starts at the origin too, so this one is removed before it can touch it.
        body.Owner().Destroy();
        Step(1, 0.001f);
    }
}

TEST_F(RigidbodyTest, KinematicBodyIgnoresGravityAndForces) {
    Rigidbody& body = FreeBody({0, 10, 0});
    body.SetIsKinematic(true);
    // On a dynamic body VelocityChange acts at once, so the zero velocity below shows that the
    // call was ignored and not merely delayed.
    body.AddForce({0, 100, 0}, ForceMode::VelocityChange);
    // The centre is one unit below the body and well inside the radius, so distance is not what
    // keeps the body still.
    body.AddExplosionForce(1000.0f, {0, 9, 0}, 10.0f);
    StepFixed(20);
    EXPECT_EQ(body.Position(), Vector3(0, 10, 0));
    EXPECT_EQ(body.Velocity(), Vector3::Zero());

    body.MovePosition({1, 2, 3});
    EXPECT_EQ(body.Position(), Vector3(1, 2, 3)); // at once
    // A step must neither drop the new position nor repeat the move.
    StepFixed(1);
    EXPECT_EQ(body.Position(), Vector3(1, 2, 3));
}

struct ForceCase {
    const char* name;
    ForceMode mode;
    float mass;
    float beforeStep; // velocity right after AddForce
    float afterStep;  // velocity after one step
};

TEST_F(RigidbodyTest, ForceModesScaleByMassAndStepAsDocumented) {
    world.SetGravity(Vector3::Zero());
    const float f = 10.0f, dt = FixedDt;
    // With mass 2 and dt = 0.02, Force ends at 10 / 2 * 0.02 = 0.1 and Acceleration, which ignores
    // mass, at 0.2, both only after a step. Impulse gives 10 / 2 = 5 and VelocityChange 10, both
    // at once.
    const ForceCase cases[] = {
        {"force", ForceMode::Force, 2.0f, 0.0f, f / 2.0f * dt},
        {"acceleration", ForceMode::Acceleration, 2.0f, 0.0f, f * dt},
        {"impulse", ForceMode::Impulse, 2.0f, f / 2.0f, f / 2.0f},
        {"velocity change", ForceMode::VelocityChange, 2.0f, f, f},
    };
    for (const ForceCase& c : cases) {
        SCOPED_TRACE(c.name);
        Rigidbody& body = FreeBody({0, 0, 0});
        body.SetMass(c.mass);
        body.AddForce({f, 0, 0}, c.mode);
        EXPECT_NEAR(body.Velocity().x, c.beforeStep, 1e-6f);
        world.Simulate(dt);
        EXPECT_NEAR(body.Velocity().x, c.afterStep, 1e-6f);
        world.Simulate(dt);
        EXPECT_NEAR(body.Velocity().x, c.afterStep, 1e-6f) << "a force acts for one step only";
        // The new velocity already applies to the step that produced it, so both steps move at
        // full speed: 0.1 * 2 * 0.02 = 0.004 in the Force case.
        EXPECT_NEAR(body.Position().x, c.afterStep * 2.0f * dt, 1e-6f);
        body.Owner().Destroy();
        Step(1, 0.001f);
    }
}

TEST_F(RigidbodyTest, ExplosionPushesAwayFromItsCentreWeakerWithDistanceAndNotBeyondItsRadius) {
    world.SetGravity(Vector3::Zero());
    const Vector3 centre{0, 0, 0};
    const float force = 100.0f, radius = 5.0f;
    // The surfaces lie 1.5, 3.5 and 5.5 from the centre, so only Outside is beyond the radius of
    // 5.
    Rigidbody& near = *Sphere("Near", {2, 0, 0}, 0.5f, Body::Dynamic).AttachedRigidbody();
    Rigidbody& far = *Sphere("Far", {0, 0, -4}, 0.5f, Body::Dynamic).AttachedRigidbody();
    Rigidbody& outside = *Sphere("Outside", {0, 6, 0}, 0.5f, Body::Dynamic).AttachedRigidbody();
    for (Rigidbody* b : {&near, &far, &outside})
        b->AddExplosionForce(force, centre, radius);
    // The default mode is a force over time, so a step is needed before the velocities can be
    // compared.
    world.Simulate(FixedDt);

    // Full force at the centre, falling linearly to nothing at the radius, measured to the
    // nearest point of the body's collider.
    auto expectedSpeed = [&](float surfaceDistance) {
        // Holds for mass 1, which these bodies keep. Near gets 100 * (1 - 1.5 / 5) * 0.02 = 1.4
        // and Far 100 * (1 - 3.5 / 5) * 0.02 = 0.6.
        return force * (1.0f - surfaceDistance / radius) * FixedDt;
    };
    EXPECT_NEAR(near.Velocity().x, expectedSpeed(1.5f), 1e-4f);
    EXPECT_NEAR(near.Velocity().y, 0.0f, 1e-6f);
    EXPECT_NEAR(far.Velocity().z, -expectedSpeed(3.5f), 1e-4f);
    EXPECT_GT(near.Velocity().Magnitude(), far.Velocity().Magnitude());
    EXPECT_EQ(outside.Velocity(), Vector3::Zero());
}

TEST_F(RigidbodyTest, ExplosionUpwardsModifierLiftsThePush) {
    world.SetGravity(Vector3::Zero());
    Rigidbody& plain = *Sphere("Plain", {3, 0, 0}, 0.5f, Body::Dynamic).AttachedRigidbody();
    Rigidbody& lifted = *Sphere("Lifted", {0, 0, 3}, 0.5f, Body::Dynamic).AttachedRigidbody();
    // Impulse changes the velocity at once, so no step is needed in this test.
    plain.AddExplosionForce(50.0f, Vector3::Zero(), 10.0f, 0.0f, ForceMode::Impulse);
    // The modifier lowers the centre only for the direction of the push. Strength still comes from
    // the true centre: both surfaces are 2.5 away, so both bodies get 50 * (1 - 2.5 / 10) = 37.5,
    // here split evenly between y and z.
    lifted.AddExplosionForce(50.0f, Vector3::Zero(), 10.0f, 3.0f, ForceMode::Impulse);
    EXPECT_NEAR(plain.Velocity().y, 0.0f, 1e-6f);
    // Pushed from three units below the centre: along (0, 3, 3) normalised.
    Vector3 v = lifted.Velocity();
    EXPECT_GT(v.y, 0.0f);
    EXPECT_NEAR(v.y, v.z, 1e-4f);
    EXPECT_NEAR(v.Magnitude(), plain.Velocity().Magnitude(), 1e-4f);
}

TEST_F(RigidbodyTest, FrozenAxesStayPut) {
    Rigidbody& body = FreeBody({0, 10, 0});
    // Gravity stays on and an upward velocity is set as well, so the frozen y axis has to hold
    // against both. The x axis is free and moves 1 * 10 * 0.02 = 0.2.
    body.SetConstraints(RigidbodyConstraints::FreezePositionY | RigidbodyConstraints::FreezeRotation);
    body.SetVelocity({1, 5, 0});
    body.SetAngularVelocity({0, 3, 0});
    StepFixed(10);
    EXPECT_FLOAT_EQ(body.Position().y, 10.0f);
    EXPECT_NEAR(body.Position().x, 10 * FixedDt, 1e-5f);
    EXPECT_EQ(body.AngularVelocity(), Vector3::Zero());
    EXPECT_EQ(body.Rotation(), Quaternion::Identity());
}

TEST_F(RigidbodyTest, AngularVelocityTurnsTheBodyAndIsCappedByMaxAngularVelocity) {
    world.SetGravity(Vector3::Zero());
    Rigidbody& body = FreeBody({0, 0, 0});
    // Without this, drag could slow the turn and the angle would fall short.
    body.SetAngularDrag(0.0f);
    body.SetAngularVelocity({0, Mathf::Pi, 0}); // half a turn per second about world up
    // 25 steps of 0.02 are half a second, so half a turn per second gives 90 degrees.
    for (int i = 0; i < 25; ++i)
        world.Simulate(FixedDt);
    EXPECT_NEAR(Quaternion::Angle(body.Rotation(), Quaternion::Euler(0, 90, 0)), 0.0f, 0.05f);

    body.SetAngularVelocity({0, 100, 0});
    world.Simulate(FixedDt);
    // Read after a step, and as a magnitude: the cap limits the length of the vector.
    EXPECT_NEAR(body.AngularVelocity().Magnitude(), Rigidbody::DefaultMaxAngularVelocity, 1e-4f);
}

TEST_F(RigidbodyTest, TorqueAndOffCentreForceSpinTheBody) {
    world.SetGravity(Vector3::Zero());
    Rigidbody& body = FreeBody({0, 0, 0});
    body.AddTorque({0, 2, 0}, ForceMode::VelocityChange);
    // VelocityChange sets the spin directly, without dividing by the inertia.
    EXPECT_EQ(body.AngularVelocity(), Vector3(0, 2, 0));

    Rigidbody& pushed = *Box("Pushed", {10, 0, 0}, {1, 1, 1}, Body::Dynamic).AttachedRigidbody();
    // The point is one unit from the centre of mass at x = 10, so the impulse of 1 also acts as an
    // angular impulse of 1. Divided by 1/6 that gives a spin of 6, and it does not reduce the
    // linear velocity.
    pushed.AddForceAtPosition({0, 0, 1}, {11, 0, 0}, ForceMode::Impulse); // hit on the +x side
    EXPECT_NEAR(pushed.Velocity().z, 1.0f, 1e-6f);
    // Cross((1, 0, 0), (0, 0, 1)) = (0, -1, 0); a unit cube of mass 1 has I = 1/6.
    EXPECT_NEAR(pushed.AngularVelocity().y, -6.0f, 1e-4f);
}

TEST_F(RigidbodyTest, RestingBodySleepsAndForcesWakeIt) {
    world.SetGravity(Vector3::Zero());
    Rigidbody& body = FreeBody({0, 0, 0});
    // The division is cut to a whole number, and the extra step carries the body past the delay.
    StepFixed(static_cast<int>(Rigidbody::SleepDelay / FixedDt) + 1);
    EXPECT_TRUE(body.IsSleeping());
    body.AddForce({0, 0, 1}, ForceMode::VelocityChange);
    EXPECT_FALSE(body.IsSleeping());
    StepFixed(1);
    EXPECT_GT(body.Position().z, 0.0f);
    // Sleep clears the velocity the force gave. With no gravity and no new force, the step that
    // follows has nothing to wake the body.
    body.Sleep();
    EXPECT_EQ(body.Velocity(), Vector3::Zero());
    StepFixed(1);
    EXPECT_TRUE(body.IsSleeping());
}

TEST_F(RigidbodyTest, RejectsNonPositiveMassAndNegativeDrag) {
    Rigidbody& body = FreeBody({0, 0, 0});
    EXPECT_THROW(body.SetMass(0.0f), std::logic_error);
    EXPECT_THROW(body.SetDrag(-1.0f), std::logic_error);
    EXPECT_THROW(body.SetAngularDrag(-1.0f), std::logic_error);
    // A refused value leaves the old one in place, here the defaults.
    EXPECT_FLOAT_EQ(body.Mass(), 1.0f);
    EXPECT_FLOAT_EQ(body.Drag(), 0.0f);
}

TEST_F(RigidbodyTest, BodyOnAnInactiveObjectDoesNotMove) {
    Rigidbody& body = FreeBody({0, 0, 0});
    body.Owner().SetActive(false);
    StepFixed(10);
    EXPECT_EQ(body.Position(), Vector3::Zero());
    body.Owner().SetActive(true);
    // One step of gravity is enough to show that the body moves again after ten steps of standing
    // still.
    StepFixed(1);
    EXPECT_LT(body.Position().y, 0.0f);
}

TEST_F(RigidbodyTest, BodiesJoinAWorldCreatedAfterThem) {
    Rigidbody& body = FreeBody({0, 0, 0});
    // The newest world becomes the current one. Only this world is stepped below, so the fall
    // shows that it took in a body that existed before it.
    PhysicsWorld second{frameLoop};
    EXPECT_EQ(&PhysicsWorld::Current(), &second);
    for (int i = 0; i < 3; ++i)
        second.Simulate(FixedDt);
    EXPECT_LT(body.Position().y, 0.0f);
}

// The world remembers which body each collider belongs to; every change of that must reach it.
// Two overlapping static triggers never touch; with a body on one of them they do.
TEST_F(RigidbodyTest, AColliderFollowsItsBodyBeingAddedDisabledAndDestroyed) {
    // The centres are 0.5 apart and the radii add up to 2, so the spheres overlap throughout; only
    // the state of the body can change the contact count.
    SphereCollider& a = Sphere("A", {0, 0, 0}, 1.0f, Body::None, Trigger::Yes);
    Sphere("B", {0.5f, 0, 0}, 1.0f, Body::None, Trigger::Yes);
    StepFixed(1);
    EXPECT_EQ(world.ContactCount(), 0u);
    Rigidbody& body = a.Owner().AddComponent<Rigidbody>();
    body.SetIsKinematic(true);
    StepFixed(1);
    EXPECT_EQ(world.ContactCount(), 1u) << "a body added";
    a.Owner().SetActive(false);
    body.SetEnabled(false); // while inactive: no one hears of it
    // The collider comes back with a body that was switched off in the meantime, so the world has
    // to look up the body again on activation instead of keeping what it knew.
    a.Owner().SetActive(true);
    StepFixed(1);
    EXPECT_EQ(world.ContactCount(), 0u) << "a body disabled while its object was inactive";
    // This time the object is active, so the change has to reach the world through the body
    // itself.
    body.SetEnabled(true);
    StepFixed(1);
    EXPECT_EQ(world.ContactCount(), 1u) << "enabled again";
    body.Destroy();
    StepFixed(2);
    EXPECT_EQ(world.ContactCount(), 0u) << "destroyed";
}

} // namespace
