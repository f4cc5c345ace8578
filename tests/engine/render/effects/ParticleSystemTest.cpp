/*
 * Drives a particle system frame by frame through the test scene and checks its particles, its
 * clock and its playing, paused and stopped states. MakeSystem builds an emitter with round
 * numbers, so that counts and positions can be worked out by hand from the frames stepped. Tests
 * then play it or emit by hand, call Step and read the particles back. Many also count the Stopped
 * event, which marks the death of the last particle after emission has ended and not the end of
 * emission itself. The last test reads the bounds that the renderer on the same object takes from
 * the live particles.
 */
#include "engine/render/effects/ParticleSystem.h"
#include "engine/render/effects/ParticleSystemRenderer.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "engine/core/Random.h"
#include "engine/scene/Scene.h"
#include "engine/time/FrameLoop.h"
#include "tests/support/EngineTest.h"

using namespace engine;

namespace {

constexpr float Dt = 1.0f / 60.0f;
constexpr float Tolerance = 1e-3f;

class ParticleSystemTest : public EngineTest {
protected:
    // A straight emitter: 10 particles per second flying along +Z at 2 units per second.
    // Built on an inactive object so it is configured before it wakes, as a scene builder does.
    ParticleSystem& MakeSystem(std::string name = "Sparks", SceneObject* parent = nullptr) {
        // Looping is left at its default, which is on, so a test that needs the system to end by
        // itself has to call SetLoop(false).
        SceneObject& object = TestScene().CreateObject(std::move(name), parent);
        // Play on awake is switched off while the object is inactive, so waking it below does not
        // start the system.
        object.SetActive(false);
        ParticleSystem& system = object.AddComponent<ParticleSystem>();
        system.SetPlayOnAwake(false);
        // A zero angle leaves no sideways spread, so x stays at 0 and z alone tells how far a
        // particle has flown.
        system.SetShapeAngle(0.0f);
        system.SetStartSpeed(2.0f);
        system.SetStartLifetime(1.0f);
        system.SetRateOverTime(10.0f);
        system.SetDuration(2.0f);
        object.SetActive(true);
        return system;
    }
};

} // namespace

TEST_F(ParticleSystemTest, EmitsByRateMovesByVelocityAndExpires) {
    ParticleSystem& system = MakeSystem();
    system.Play();
    EXPECT_TRUE(system.IsPlaying());
    EXPECT_TRUE(system.IsEmitting());

    Step(33); // 0.55 s at 10 per second
    // 0.55 s at 10 per second is 5.5 particles; the half is not born yet.
    EXPECT_EQ(system.ParticleCount(), 5);
    EXPECT_NEAR(system.Time(), 0.55f, Tolerance);
    // The oldest particle was born after 0.1 s and has flown 0.45 s since.
    const Particle& oldest = system.Particles().front();
    // 0.45 s at 2 units per second is 0.9. The slack of 0.05 allows for a birth one frame early or
    // late, as a frame moves a particle by 0.033.
    EXPECT_NEAR(oldest.position.z, 0.9f, 0.05f);
    EXPECT_NEAR(oldest.position.x, 0.0f, Tolerance);
    EXPECT_NEAR(oldest.remainingLifetime, 0.55f, 0.05f);
    EXPECT_FLOAT_EQ(oldest.velocity.z, 2.0f);

    // Steady state: a particle lives 1 s, so about 10 are alive at a time.
    Step(60);
    EXPECT_NEAR(system.ParticleCount(), 10, 1);
    for (const Particle& p : system.Particles()) {
        EXPECT_GT(p.remainingLifetime, 0.0f);
        // A particle can fly no farther than its speed times its lifetime, 2 x 1 = 2 units.
        EXPECT_LE(p.position.z, 2.0f + Tolerance);
    }
}

TEST_F(ParticleSystemTest, NonLoopingSystemStopsAfterDurationPlusLifetime) {
    ParticleSystem& system = MakeSystem();
    system.SetLoop(false);
    int stops = 0;
    Subscription onStop = system.Stopped().Subscribe([&] { ++stops; });
    system.Play();

    Step(121); // just past the 2 s duration: no more emission, particles still alive
    // A system still counts as playing while its last particles live, though it no longer emits.
    EXPECT_TRUE(system.IsPlaying());
    EXPECT_FALSE(system.IsEmitting());
    EXPECT_GT(system.ParticleCount(), 0);
    const int count = system.ParticleCount();
    Step(30);
    // At about 2.5 s the particles born before 1.5 s are gone, and no new ones have taken their
    // place.
    EXPECT_LT(system.ParticleCount(), count);
    EXPECT_EQ(stops, 0);

    Step(31); // 3 s and a little: the last particle died
    EXPECT_EQ(system.ParticleCount(), 0);
    EXPECT_TRUE(system.IsStopped());
    EXPECT_FALSE(system.IsAlive());
    EXPECT_EQ(stops, 1);
    // Further frames on a finished system must not raise the event again.
    Step(60);
    EXPECT_EQ(stops, 1);
}

TEST_F(ParticleSystemTest, LoopingSystemKeepsEmittingAcrossCycles) {
    ParticleSystem& system = MakeSystem();
    system.SetBursts({{0.0f, 3}});
    system.Play();
    Step(1);
    // One frame at 10 per second makes only a sixth of a particle, so the three come from the
    // burst alone.
    EXPECT_EQ(system.ParticleCount(), 3); // the burst at the start of the cycle
    Step(300);                            // two and a half cycles
    EXPECT_TRUE(system.IsPlaying());
    EXPECT_TRUE(system.IsEmitting());
    // 301 frames are 5.017 s, which wraps to 1.017 s in a 2 s cycle: Time is the place within the
    // cycle, not the total.
    EXPECT_NEAR(system.Time(), Mathf::Repeat(301 * Dt, 2.0f), Tolerance);
    EXPECT_GE(system.ParticleCount(), 10);
}

TEST_F(ParticleSystemTest, StopLetsParticlesDieButStopAndClearEndsAtOnce) {
    struct StopCase {
        ParticleStopBehavior behavior;
        bool particlesRemain;
    };
    constexpr StopCase cases[] = {{ParticleStopBehavior::StopEmitting, true},
                                  {ParticleStopBehavior::StopEmittingAndClear, false}};
    for (const StopCase& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.behavior));
        ParticleSystem& system = MakeSystem();
        int stops = 0;
        Subscription onStop = system.Stopped().Subscribe([&] { ++stops; });
        system.Play();
        Step(30);
        // Half a second of emission has left about five particles, so the two behaviours can be
        // told apart.
        system.Stop(WithChildren::Yes, c.behavior);
        EXPECT_FALSE(system.IsPlaying());
        // IsStopped turns true at once in both cases; IsAlive is what tells whether particles are
        // still flying.
        EXPECT_TRUE(system.IsStopped());
        EXPECT_EQ(system.ParticleCount() > 0, c.particlesRemain);
        EXPECT_EQ(system.IsAlive(), c.particlesRemain);
        // Clearing leaves nothing to wait for, so Stopped is raised inside the call. Otherwise it
        // waits for the last particle to die.
        EXPECT_EQ(stops, c.particlesRemain ? 0 : 1);

        Step(61); // every particle's lifetime is over, and none was born
        EXPECT_EQ(system.ParticleCount(), 0);
        // Both cases end with exactly one event: the plain stop has raised its own by now, and the
        // clearing stop has not raised a second.
        EXPECT_EQ(stops, 1);
    }
}

TEST_F(ParticleSystemTest, PauseFreezesParticlesAndPlayResumes) {
    ParticleSystem& system = MakeSystem();
    system.Play();
    Step(30);
    system.Pause();
    EXPECT_TRUE(system.IsPaused());
    EXPECT_TRUE(system.IsAlive());
    std::vector<Particle> before(system.Particles().begin(), system.Particles().end());
    // Two seconds are twice a particle's lifetime, so any ageing during the pause would have
    // emptied the system.
    Step(120);
    ASSERT_EQ(system.ParticleCount(), static_cast<int>(before.size()));
    EXPECT_EQ(system.Particles().front().position, before.front().position);
    EXPECT_NEAR(system.Time(), 0.5f, Tolerance);

    system.Play();
    Step(6);
    // The clock goes on from 0.5 s; a restart would read 0.1 s here.
    EXPECT_NEAR(system.Time(), 0.6f, Tolerance);
}

TEST_F(ParticleSystemTest, EmitWorksWhileStoppedAndMaxParticlesCaps) {
    ParticleSystem& system = MakeSystem();
    system.SetMaxParticles(4);
    int stops = 0;
    Subscription onStop = system.Stopped().Subscribe([&] { ++stops; });
    system.Emit(6);
    // The two particles over the limit of four are dropped and not kept for later.
    EXPECT_EQ(system.ParticleCount(), 4);
    EXPECT_TRUE(system.IsStopped());
    EXPECT_TRUE(system.IsAlive());
    Step(30);
    // Particles emitted by hand move even though the system never played: 0.5 s at 2 units per
    // second is 1 unit.
    EXPECT_NEAR(system.Particles().front().position.z, 1.0f, Tolerance);
    Step(31);
    EXPECT_EQ(system.ParticleCount(), 0);
    // The event also follows the death of the last hand-emitted particle, without any Play or
    // Stop.
    EXPECT_EQ(stops, 1);

    system.Play();
    Step(60);
    // A second of emission would bring about ten particles; the limit holds them at four.
    EXPECT_EQ(system.ParticleCount(), 4);
}

TEST_F(ParticleSystemTest, LiveParticlesCanBeReadAndWrittenBack) {
    ParticleSystem& system = MakeSystem();
    system.SetRateOverTime(0.0f);
    system.Emit(3);

    std::array<Particle, 2> small{};
    // A buffer that is too small takes what fits, and the return value is the number written.
    EXPECT_EQ(system.GetParticles(small), 2);
    std::array<Particle, 6> buffer{};
    ASSERT_EQ(system.GetParticles(buffer), 3);

    buffer[0].position = {5, 0, 0};
    buffer[0].velocity = {0, 1, 0};
    buffer[0].remainingLifetime = 0.5f;
    buffer[1].remainingLifetime = 0.0f; // a dead particle is dropped
    buffer[2].color = Color::Red();
    // The span covers just the three filled entries; the other three in the buffer are empty
    // particles.
    system.SetParticles(std::span<const Particle>(buffer.data(), 3));
    ASSERT_EQ(system.ParticleCount(), 2);
    EXPECT_EQ(system.Particles()[0].position, (Vector3{5, 0, 0}));
    // The red particle was third and moves up to second place when the dead one before it is
    // dropped, so the order of the rest is kept.
    EXPECT_EQ(system.Particles()[1].color, Color::Red());

    Step(15); // written particles simulate like born ones
    // The new velocity of 1 along y gives 0.25 after 15 frames, or 0.25 s.
    EXPECT_NEAR(system.Particles()[0].position.y, 0.25f, Tolerance);
    Step(30);
    // At 0.75 s the particle that was given 0.5 s is gone, while the red one still has its first
    // lifetime of 1 s.
    EXPECT_EQ(system.ParticleCount(), 1);
}

TEST_F(ParticleSystemTest, WorldSpaceParticlesStayWhereTheyWereWhenTheSystemMoves) {
    struct SpaceCase {
        ParticleSimulationSpace space;
        Vector3 expected; // the particle's stored position after the move
    };
    const SpaceCase cases[] = {{ParticleSimulationSpace::World, {10, 0, 0}},
                               {ParticleSimulationSpace::Local, {0, 0, 0}}};
    for (const SpaceCase& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.space));
        ParticleSystem& system = MakeSystem();
        // Without speed, the stored position can differ between the cases only through the
        // simulation space.
        system.SetStartSpeed(0.0f);
        system.SetSimulationSpace(c.space);
        system.GetTransform().SetPosition({10, 0, 0});
        // The particle is born at x = 10, and the system then moves to x = -3. World space keeps
        // the birthplace, while local space stores an offset from the system, which stays zero.
        system.Emit(1);
        system.GetTransform().SetPosition({-3, 0, 0});
        Step(5);
        ASSERT_EQ(system.ParticleCount(), 1);
        EXPECT_EQ(system.Particles()[0].position, c.expected);
    }
}

TEST_F(ParticleSystemTest, WorldSpaceEmissionFollowsTheSystemsFacing) {
    ParticleSystem& system = MakeSystem();
    system.SetSimulationSpace(ParticleSimulationSpace::World);
    system.GetTransform().SetEulerAngles({0, 90, 0}); // forward becomes +X
    system.Emit(1);
    // The velocity is turned into world space at birth, so it can be read without a step.
    const Vector3 v = system.Particles()[0].velocity;
    EXPECT_NEAR(v.x, 2.0f, Tolerance);
    EXPECT_NEAR(v.z, 0.0f, Tolerance);
}

TEST_F(ParticleSystemTest, ChildSystemsFollowTheParentUnlessAskedNotTo) {
    ParticleSystem& parent = MakeSystem("Explosion");
    ParticleSystem& child = MakeSystem("Smoke", &parent.Owner());
    // Play, Pause, Stop and IsAlive take the children along unless WithChildren::No is passed.
    parent.Play();
    EXPECT_TRUE(child.IsPlaying());
    Step(30);
    parent.Pause();
    EXPECT_TRUE(child.IsPaused());
    parent.Stop(WithChildren::Yes, ParticleStopBehavior::StopEmittingAndClear);
    EXPECT_TRUE(child.IsStopped());
    EXPECT_EQ(child.ParticleCount(), 0);
    EXPECT_FALSE(parent.IsAlive());

    parent.Play(WithChildren::No);
    EXPECT_TRUE(parent.IsPlaying());
    EXPECT_FALSE(child.IsPlaying());
    // The child is stopped but now holds a particle, so the two IsAlive calls below must give
    // different answers.
    child.Emit(1);
    parent.Stop(WithChildren::No, ParticleStopBehavior::StopEmittingAndClear);
    EXPECT_FALSE(parent.IsAlive(WithChildren::No));
    EXPECT_TRUE(parent.IsAlive(WithChildren::Yes)); // the child still holds a particle
}

TEST_F(ParticleSystemTest, PlayOnAwakeAndSilentClearOnDeactivation) {
    ParticleSystem& system = MakeSystem();
    system.SetPlayOnAwake(true);
    int stops = 0;
    Subscription onStop = system.Stopped().Subscribe([&] { ++stops; });
    // MakeSystem has already woken the object with play on awake off, so it takes a new
    // deactivation and activation to see the setting work.
    system.Owner().SetActive(false);
    system.Owner().SetActive(true);
    EXPECT_TRUE(system.IsPlaying());
    Step(30);
    system.Owner().SetActive(false);
    EXPECT_TRUE(system.IsStopped());
    EXPECT_EQ(system.ParticleCount(), 0);
    // Deactivation empties the system as a clearing stop does, but raises no event.
    EXPECT_EQ(stops, 0);

    system.Play(); // an inactive system does not play
    EXPECT_FALSE(system.IsPlaying());
}

TEST_F(ParticleSystemTest, StopActionDisablesOrDestroysTheObject) {
    ParticleSystem& disabled = MakeSystem("Disabled");
    disabled.SetLoop(false);
    disabled.SetDuration(0.5f);
    disabled.SetStopAction(ParticleStopAction::Disable);
    ParticleSystem& destroyed = MakeSystem("Destroyed");
    destroyed.SetLoop(false);
    destroyed.SetDuration(0.5f);
    destroyed.SetStopAction(ParticleStopAction::Destroy);
    // Taken while the object exists, because the reference to the system cannot be used once its
    // object is destroyed. The handle turns false instead.
    Handle<SceneObject> destroyedObject(destroyed.Owner());
    disabled.Play();
    destroyed.Play();

    // 100 frames are 1.67 s, past the 1.5 s that the last particle needs at most.
    Step(100); // 0.5 s duration + 1 s lifetime
    EXPECT_FALSE(disabled.Owner().ActiveSelf());
    EXPECT_FALSE(destroyedObject);
}

TEST_F(ParticleSystemTest, ReplaysRepeatThemselvesWithoutTouchingTheGlobalGenerator) {
    Random::InitState(7);
    // The value that the global generator must give next if nobody draws from it, taken from a
    // separate generator with the same seed.
    const float expectedDraw = [] {
        RandomGenerator copy(7);
        return copy.Value();
    }();

    auto run = [this](std::uint32_t seed) {
        ParticleSystem& system = MakeSystem();
        system.SetShapeAngle(30.0f);
        system.SetRandomSeed(seed);
        system.Play();
        // A third of a second is enough for about three particles to compare.
        Step(20);
        return std::vector<Particle>(system.Particles().begin(), system.Particles().end());
    };
    const std::vector<Particle> first = run(3);
    const std::vector<Particle> second = run(3);
    const std::vector<Particle> other = run(4);
    ASSERT_EQ(first.size(), second.size());
    ASSERT_FALSE(first.empty());
    for (std::size_t i = 0; i < first.size(); ++i)
        EXPECT_EQ(first[i].velocity, second[i].velocity);
    EXPECT_NE(first[0].velocity, other[0].velocity);
    // Directions stay inside the 30 degree cone.
    for (const Particle& p : first)
        EXPECT_LE(Vector3::Angle(p.velocity, Vector3::Forward()), 30.0f + 0.01f);
    // A single draw from the global generator by one of the three runs would have moved it past
    // this value.
    EXPECT_FLOAT_EQ(Random::Value(), expectedDraw);
}

TEST_F(ParticleSystemTest, ItsRendererBoxesTheLiveParticles) {
    ParticleSystem& system = MakeSystem();
    ParticleSystemRenderer& renderer = system.Owner().AddComponent<ParticleSystemRenderer>();
    system.GetTransform().SetPosition({100, 0, 0});
    const Particle far{{0, 0, 8}, {}, 1.0f, 1.0f, 2.0f, Color::White()};
    const Particle near{{0, 0, 2}, {}, 1.0f, 1.0f, 1.0f, Color::White()};
    const Particle both[] = {far, near};
    system.SetParticles(both);
    const Bounds local = renderer.LocalBounds();
    // The box takes in each particle's size and not just its centre: the near one at z = 2 with
    // size 1 starts at 1.5, and the far one at z = 8 with size 2 ends at 9.
    EXPECT_NEAR(local.Min().z, 1.5f, Tolerance);
    EXPECT_NEAR(local.Max().z, 9.0f, Tolerance);
    EXPECT_NEAR(renderer.WorldBounds().center.x, 100.0f, Tolerance);

    system.Clear();
    EXPECT_EQ(renderer.LocalBounds(),
              (Bounds{Vector3::Zero(), Vector3{0.5f, 0.5f, 0.5f}})); // the default box
}
