/*
 * Checks three helper components on bare scene objects, without loading a battle. One hands a
 * wreck's smoke to a new parent, one switches its object off according to the sound setting, and
 * one swaps a mesh's material. The first two are read straight after the call or the adding of the
 * component, the third after one frame.
 */
#include "game/battle/enemies/AircraftFallingParticle.h"
#include "game/battle/enemies/AudioStateChecker.h"

#include <gtest/gtest.h>

#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/battle/environment/OverrideMaterialOnAndroid.h"
#include "game/core/audio/AudioManager.h"
#include "tests/game/support/GameTest.h"

using EnemyCompanions = GameTest;

TEST_F(EnemyCompanions, AFallingParticleSystemKeepsItsParticlesWhenTheWreckBreaksApart) {
    engine::SceneObject& wreck = TestScene().CreateObject("Wreck");
    wreck.GetTransform().SetPosition({10.0f, 50.0f, 0.0f});
    engine::SceneObject& smoke = TestScene().CreateObject("Smoke", &wreck);
    engine::ParticleSystem& system = smoke.AddComponent<engine::ParticleSystem>();
    engine::SceneObject& ground = TestScene().CreateObject("Ground");
    AircraftFallingParticle& falling = wreck.AddComponent<AircraftFallingParticle>();
    falling._particleSystem = system;
    // The new parent stands at the origin, so the smoke keeps its place at (10, 50, 0) only if
    // reparenting preserves the world position.
    falling.newParentWhenObjectCuts = ground.GetTransform();
    engine::Particle particle;
    particle.position = {1.0f, 2.0f, 3.0f};
    particle.remainingLifetime = 2.0f;
    particle.startLifetime = 2.0f;
    const engine::Particle emitted[] = {particle, particle};
    system.SetParticles(emitted);
    falling.AssignNewCutParent();
    EXPECT_EQ(smoke.GetTransform().Parent(), &ground.GetTransform());
    EXPECT_EQ(smoke.GetTransform().Position(), (engine::Vector3{10.0f, 50.0f, 0.0f}));
    ASSERT_EQ(system.ParticleCount(), 2);
    EXPECT_EQ(system.Particles()[1].position, particle.position);
}

TEST_F(EnemyCompanions, AnAudioStateCheckerSwitchesItsObjectOffWhileSoundEffectsAreOff) {
    // The manager and its flag must be in place before the checker is added, because the result is
    // read without stepping a frame.
    AudioManager& audio = TestScene().Spawn<AudioManager>("AudioManager");
    for (bool on : {true, false}) {
        SCOPED_TRACE(on ? "sound on" : "sound off");
        audio.isAudioEnabled = on;
        engine::SceneObject& sound = TestScene().CreateObject("Engine");
        sound.AddComponent<AudioStateChecker>();
        // A new object starts active, so the "on" pass shows that the checker leaves it alone.
        EXPECT_EQ(sound.ActiveSelf(), on);
    }
}

TEST_F(EnemyCompanions, TheDeviceMaterialReplacesTheMeshMaterialAtStart) {
    engine::SceneObject& rock = TestScene().CreateObject("Rock");
    engine::MeshRenderer& renderer = rock.AddComponent<engine::MeshRenderer>();
    // The two materials differ in name, which is how the swap is recognised below.
    renderer.SetSharedMaterial(std::make_shared<engine::Material>("Rock_Standard"));
    OverrideMaterialOnAndroid& swap = rock.AddComponent<OverrideMaterialOnAndroid>();
    swap._meshRenderer = renderer;
    swap.androidMaterial = std::make_shared<engine::Material>("Rock_Mobile");
    Step(1);
    ASSERT_NE(renderer.GetMaterial(), nullptr);
    EXPECT_EQ(renderer.GetMaterial()->Name(), "Rock_Mobile");
}
