// Falling wrecks on the physics world: ground and water crashes, the roll away from the turret,
// the laser's faked crash, and the checks of the authored kinds.

#include <gtest/gtest.h>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/battle/enemies/crash/CrashPhysics.h"
#include "game/battle/enemies/crash/EnemyCutPartsController.h"
#include "game/battle/enemies/crash/FreeFallingRigidbody.h"
#include "game/battle/enemies/kinds/HotAirBaloonDestroyAnimation.h"
#include "game/battle/enemies/kinds/WheelController.h"
#include "game/battle/levels/BattleLevelController.h"
#include "game/battle/levels/LevelAssets.h"
#include "tests/game/battle/BattleFixture.h"

using namespace battle_test;

namespace {

// A battle in the Arctic (hard ground at height 0, the turret at the origin), with bare
// falling bodies made by the test.
class Crashes : public BattleTest {
protected:
    // GoogleTest builds a new fixture for each test, so a body is always added to its own freshly
    // loaded battle that has already run five frames.
    Crashes() {
        LoadBattle();
        Step(5);
    }

    // A body at the position with a solid hull on the wreck layer, `pieces` pieces to be cut into.
    FreeFallingRigidbody& Body(engine::Vector3 at, int pieces = 0) {
        engine::SceneObject& object = TestScene().CreateObject("Wreck");
        object.GetTransform().SetPosition(at);
        engine::Rigidbody& rb = object.AddComponent<engine::Rigidbody>();
        // Kinematic keeps the body where it was placed until DoFreeFall releases it, so a test can
        // still set fields or wait before the fall.
        rb.SetIsKinematic(true);
        engine::SceneObject& hullObject = TestScene().CreateObject("Hull", &object);
        // The hull sits on a child object so that the layer is set on the solid collider alone;
        // the trigger below keeps its own.
        hullObject.SetLayer(CrashPhysics::WreckLayer);
        engine::SphereCollider& hull = hullObject.AddComponent<engine::SphereCollider>();
        hull.SetRadius(1.0f);
        // The laser test looks this child up by its name, so the name must stay in step with the
        // one given to Find there.
        engine::SceneObject& trigger = TestScene().CreateObject("HitArea", &object);
        trigger.AddComponent<engine::SphereCollider>().SetIsTrigger(true);
        FreeFallingRigidbody& body = object.AddComponent<FreeFallingRigidbody>();
        body.rb = rb;
        body.hull = hull;
        if (pieces > 0) {
            engine::SceneObject& cut = TestScene().CreateObject("Cut", &object);
            // Switched off before the pieces are added, so they stay out of the scene until a
            // crash cuts the wreck. Tests read ActiveSelf of this container as the sign of a cut.
            cut.SetActive(false);
            auto& parts = cut.AddComponent<EnemyCutPartsController>();
            for (int i = 0; i < pieces; ++i) {
                engine::SceneObject& piece = TestScene().CreateObject("Piece", &cut);
                // Two pieces land at x = -0.5 and 0.5, on either side of the centre, so a push
                // from the centre drives them in opposite directions.
                piece.GetTransform().SetLocalPosition({static_cast<float>(i) - 0.5f, 0.0f, 0.0f});
                parts.rigidbodies.emplace_back(&piece.AddComponent<engine::Rigidbody>());
            }
            // These three fields are set only when pieces were asked for; a test that reads
            // cutContainer or enemyCutPartsController must pass a count above zero.
            body.enemyCutPartsController = parts;
            body.cutContainer = cut;
            body.completeContainer = TestScene().CreateObject("Complete", &object);
        }
        return body;
    }

    engine::SceneObject& Ocean(float height) {
        engine::SceneObject& ocean = TestScene().CreateObject("TestOcean");
        ocean.SetTag(FreeFallingRigidbody::OCEAN_TAG);
        ocean.SetLayer(CrashPhysics::TerrainLayer);
        // The box is 10 high and centred 5 below the wanted surface, so its top face lies at the
        // height. For 20 the centre is at 15 and the box reaches from 10 to 20.
        ocean.GetTransform().SetPosition({0.0f, height - 5.0f, 0.0f});
        engine::BoxCollider& box = ocean.AddComponent<engine::BoxCollider>();
        box.SetSize({4000.0f, 10.0f, 4000.0f});
        // As a trigger the water reports the touch without holding the wreck up, so the wreck can
        // go on moving with what is left of its speed.
        box.SetIsTrigger(true);
        return ocean;
    }
};

} // namespace

TEST_F(Crashes, ABodyFallsFromItsOwnForwardDirectionAndLeavesItsUnitForTheLevel) {
    FreeFallingRigidbody& body = Body({300.0f, 3.0f, 300.0f});
    // The hull would come within 2 units of the ground at this height, yet half a second passes
    // without a crash because the body is still held.
    body.Deactivate();
    Step(30);
    EXPECT_FALSE(body.TerrainCollisionHappened());
    EXPECT_FALSE(body.hull->Enabled()); // its hull is off until the fall
    // Both ends are equal, which takes chance out of this value.
    body.gravityRandom = {-5.0f, -5.0f};
    body.DoFreeFall(10.0f, engine::Vector3::Up()); // the passed direction is not read
    EXPECT_TRUE(body.isDoingFreeFall);
    EXPECT_FALSE(body.rb->IsKinematic());
    // Compared before any physics step, while gravity has had no time to change the velocity. Had
    // the passed direction been used, the result would be 10 straight up instead.
    EXPECT_NEAR(engine::Vector3::Distance(body.rb->Velocity(), body.GetTransform().Forward() * 10.0f), 0.0f,
                1e-4f);
    // The body now hangs under the level's container, so it no longer shares the fate of the unit
    // it came from.
    EXPECT_EQ(&body.GetTransform().Parent()->Owner(), &Level().CurrentLevelContainer()->Owner());
    ASSERT_TRUE(StepUntil([&] { return body.TerrainCollisionHappened(); }, 120));
}

TEST_F(Crashes, TheWaterKeepsAFifthOfTheSpeedAndSpinNeverCutsAndRemovesSixSecondsLater) {
    // The surface at 20 lies above the Arctic ground at 0, so the falling body meets water first:
    // from 24, with a hull of radius 1, after about 3 units.
    Ocean(20.0f);
    FreeFallingRigidbody& body = Body({300.0f, 24.0f, 300.0f}, 2);
    // Equal limits fix the torque, and a value other than zero gives the body a spin whose
    // reduction can be measured.
    body.minCrashTorqueForce = body.maxCrashTorqueForce = {1.0f, 0.0f, 0.0f};
    FreeFallingRigidbody& part = Body({300.0f, 24.0f, 300.0f});
    body.DetachOnTerrainHit(std::vector{engine::Handle<FreeFallingRigidbody>(&part)});
    engine::Vector3 velocity, spin;
    // The callback runs inside the crash, before the water has slowed the body, so it records the
    // full velocity and spin. A recorded speed of 10 must then read as 2 afterwards.
    const engine::Subscription hit = body.OnTerrainHit([&] {
        velocity = body.rb->Velocity();
        spin = body.rb->AngularVelocity();
    });
    // A handle yields null once its object is destroyed, which makes the removal visible. The
    // plain reference `body` must not be used after that point.
    const engine::Handle<engine::SceneObject> object(&body.Owner());
    body.DoFreeFall(0.0f, {});
    ASSERT_TRUE(StepUntil([&] { return body.TerrainCollisionHappened(); }, 120));
    EXPECT_NEAR(engine::Vector3::Distance(body.rb->Velocity(), velocity * 0.2f), 0.0f, 1e-4f);
    EXPECT_NEAR(engine::Vector3::Distance(body.rb->AngularVelocity(), spin * 0.2f), 0.0f, 1e-4f);
    EXPECT_FALSE(body.cutContainer->ActiveSelf());
    EXPECT_TRUE(part.isDoingFreeFall); // broke off at the splash
    // With its terrain collision off, the loose part cannot report a crash of its own.
    EXPECT_FALSE(part.terrainCollisionEnabled);
    // Six seconds are 360 frames. The wreck must still exist after 355 and be gone after 365,
    // which brackets the removal from both sides.
    Step(6 * 60 - 5);
    EXPECT_NE(object.Get(), nullptr);
    Step(10);
    EXPECT_EQ(object.Get(), nullptr);
}

TEST_F(Crashes, AWreckNearTheTurretRollsAwayUntilItIsFarEnoughAndAFarOneDoesNotRoll) {
    struct Case {
        float x;
        bool rolls;
    };
    // The turret is at the origin, so x is also the starting distance on the ground: 6 lies inside
    // the threshold of 20 and 40 outside it.
    for (const Case c : {Case{6.0f, true}, Case{40.0f, false}}) {
        SCOPED_TRACE(c.x);
        FreeFallingRigidbody& body = Body({c.x, 3.0f, 0.0f});
        body.rollingForce = 0.5f;
        body.distanceFromPlayerThreshold = 20.0f;
        body.DoFreeFall(0.0f, {});
        ASSERT_TRUE(StepUntil([&] { return body.TerrainCollisionHappened(); }, 120));
        Step(3); // the roll's first physics steps
        // Read early on purpose: two seconds later neither wreck is rolling, and the two cases
        // could no longer be told apart by this flag.
        EXPECT_EQ(body.IsRolling(), c.rolls);
        Step(120);
        const float distance =
            engine::Vector3::Distance(body.rb->Position(), Turret().GetTransform().Position());
        if (c.rolls) {
            EXPECT_GE(distance, 20.0f); // pushed out past the threshold, then the roll ended
            EXPECT_FALSE(body.IsRolling());
        } else {
            EXPECT_NEAR(body.rb->Position().x, c.x, 0.5f);
        }
    }
}

TEST_F(Crashes, TheLasersFakedCrashCutsAFallingWreckInTheAirHidesItsTriggersAndPushesThePieces) {
    // From 80 up the body cannot reach the ground within two frames, so the crash seen below can
    // only come from the call.
    FreeFallingRigidbody& body = Body({300.0f, 80.0f, 300.0f}, 2);
    body.DoFreeFall(0.0f, {});
    Step(2);
    body.ExternallyBroadcastAboutHardCollision(true, 50.0f, body.GetTransform().Position(), 10.0f, 1.0f);
    EXPECT_TRUE(body.TerrainCollisionHappened());
    EXPECT_TRUE(body.cutContainer->ActiveSelf());
    // The trigger is moved to a far hiding place rather than disabled, so its position is what
    // shows that it was dealt with.
    EXPECT_EQ(body.GetTransform().Find("HitArea")->Position(), FreeFallingRigidbody::FakedCrashHideout);
    EXPECT_GT(body.GetTransform().Position().y, 70.0f); // the wreck itself stays where it was
    // The push shows in the velocities only after the next physics step.
    Step(1);
    const auto& pieces = body.enemyCutPartsController->rigidbodies;
    // The pieces are compared with each other rather than with zero, because falling alone would
    // give both the same velocity.
    EXPECT_GT(engine::Vector3::Distance(pieces[0]->Velocity(), pieces[1]->Velocity()), 0.1f); // pushed apart
}

TEST_F(Crashes, AKindWithABrokenValueIsRefusedWithTheKeyThatIsWrong) {
    struct Case {
        const char* kind;
        const char* message;
    };
    // Each entry breaks one thing, and its message is the full path to the wrong key, including
    // the index inside an array, such as parts[0] or rotors[0].
    const Case cases[] = {
        {R"({"values": {}})", "kind.controller: missing"},
        {R"({"controller": "Submarine"})", "kind.controller: unknown controller 'Submarine'"},
        {R"({"controller": "Ship", "values": {"speed": "fast"}})", "kind.values.speed"},
        {R"({"controller": "FighterJet", "parts": [{"offset": [1, 2]}]})",
         "kind.parts[0].offset: expected [x, y, z]"},
        {R"({"controller": "Helicopter", "body": {"cutPieces": -1}})", "kind.body.cutPieces"},
        {R"({"controller": "Helicopter", "rotors": [[0, "x", 0]]})", "kind.rotors[0]: expected [x, y, z]"},
        {R"({"controller": "Car", "debris": {"CarDebrisController": {"_explosionForce": true}}})",
         "kind.debris.CarDebrisController._explosionForce"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        // The same asset is overwritten on each pass, so every read must see the text just
        // written.
        WriteAsset("battle/enemies/T_Broken", engine::Str(R"({"enemyType": "Boat", "kind": )", c.kind, "}"));
        const auto read = LevelAssets::ReadEnemy("T_Broken");
        // ASSERT ends the test here because the error message below has meaning only after a
        // failed read.
        ASSERT_FALSE(read.Ok());
        EXPECT_NE(read.ErrorMessage().find("battle/enemies/T_Broken"), std::string::npos)
            << read.ErrorMessage();
        EXPECT_NE(read.ErrorMessage().find(c.message), std::string::npos) << read.ErrorMessage();
    }
}

TEST_F(Crashes, AWheelTurnsAtItsSpeedPerSecondHoweverLongTheGameHasRun) {
    engine::SceneObject& object = TestScene().CreateObject("Wheel");
    object.AddComponent<WheelController>()._speed = 90.0f;
    Step(1);
    // Compares the rotation before and after a fixed number of frames. At 90 degrees per second,
    // 30 frames at 60 per second give 45 degrees. The angle between two rotations never exceeds
    // 180, so a longer wait could hide extra turns.
    const auto turnOverOneSecond = [&] {
        const engine::Quaternion before = object.GetTransform().LocalRotation();
        Step(30); // half a second: well below a full turn
        return engine::Quaternion::Angle(before, object.GetTransform().LocalRotation());
    };
    const float early = turnOverOneSecond();
    // Ten more seconds separate the two measurements; a turn scaled by the total running time
    // would come out far larger the second time.
    Step(600);
    EXPECT_NEAR(early, 45.0f, 1.0f);
    EXPECT_NEAR(turnOverOneSecond(), early, 0.5f);
}

TEST_F(Crashes, ABalloonWreckMovesItsParticlesAlongTheCurvesAndFoldsItsSequenceInTurn) {
    engine::SceneObject& object = TestScene().CreateObject("BalloonWreck");
    // The object stays inactive while the fields are filled in, so the animation begins only at
    // SetActive(true), with its curves, targets and sequence in place.
    object.SetActive(false);
    auto& animation = object.AddComponent<HotAirBaloonDestroyAnimation>();
    animation.particleMoveDuration = 1.0f;
    animation.particlesScaleCurve = {{0.0f, 0.0f}, {1.0f, 2.0f}};
    animation.particlesMoveCurve = {{0.0f, 0.0f}, {0.5f, 2.0f}}; // clamped to 1 from t = 0.25
    animation.disableSequenceInterval = 0.25f;
    animation.particleContainer = TestScene().CreateObject("Particles", &object).GetTransform();
    engine::SceneObject& end = TestScene().CreateObject("End", &object);
    end.GetTransform().SetLocalPosition({0.0f, 10.0f, 0.0f});
    animation.particleEndPos = end.GetTransform();
    std::vector<engine::SceneObject*> panels;
    for (int i = 0; i < 3; ++i) {
        panels.push_back(&TestScene().CreateObject("Panel", &object));
        animation.disableSequence.emplace_back(panels.back());
    }
    object.SetActive(true);
    // About half a second in, the scale curve from 0 to 2 reads 1, while the move curve has
    // reached its clamp, so the particles are already at the end position 10 up. The first panel
    // has gone and the third has not had its turn.
    Step(31); // half way
    const engine::Transform& particles = *animation.particleContainer.Get();
    EXPECT_NEAR(particles.LocalScale().x, 1.0f, 0.1f);
    EXPECT_NEAR(particles.LocalPosition().y, 10.0f, 1e-4f);
    EXPECT_FALSE(panels[0]->ActiveSelf());
    EXPECT_TRUE(panels[2]->ActiveSelf());
    // Now about 1.2 seconds in, past both the one second move and the three quarter-second turns
    // of the panels.
    Step(40);
    EXPECT_FALSE(animation.IsMovingParticles());
    EXPECT_FALSE(animation.IsDisabling());
    EXPECT_FALSE(panels[2]->ActiveSelf());
    EXPECT_NEAR(panels[2]->GetTransform().LocalScale().y, 0.0f, 1e-4f);

    // No field is set here, so the component must cope with empty curves, unset targets and no
    // panels.
    HotAirBaloonDestroyAnimation& empty =
        TestScene().CreateObject("Empty").AddComponent<HotAirBaloonDestroyAnimation>();
    Step(2);
    EXPECT_FALSE(empty.IsDisabling()); // an empty sequence ends at once
}
