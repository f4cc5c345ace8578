// The kinds of enemy unit as the battle makes them from their templates: speeds, orientation,
// and each kind's crash (falling bodies, break-ups, sinking, debris, removal).

#include <gtest/gtest.h>

#include "engine/core/Random.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/spline/SplineFollower.h"
#include "game/battle/enemies/crash/CarDebrisController.h"
#include "game/battle/enemies/crash/FreeFallingRigidbody.h"
#include "game/battle/enemies/kinds/BlimpController.h"
#include "game/battle/enemies/kinds/CarController.h"
#include "game/battle/enemies/kinds/FighterJetController.h"
#include "game/battle/enemies/kinds/HelicopterController.h"
#include "game/battle/enemies/kinds/RotatingBladesContainer.h"
#include "game/battle/enemies/kinds/ShipController.h"
#include "game/battle/levels/LevelAssets.h"
#include "game/core/combat/IReceiverOnDestroy.h"
#include "tests/game/battle/BattleFixture.h"

using namespace battle_test;

namespace {

// Counts the notices a wreck gives its receivers before it goes (into the test's counter, which
// outlives the wreck).
class Receiver : public engine::Component, public Modules::Common::Scripts::IReceiverOnDestroy {
public:
    void Notify() override { ++*notices; }
    // Must be set before the unit is killed, since Notify writes through it.
    int* notices = nullptr;
};

// A falling part that falls straight, with no spin, extra force or roll.
constexpr const char* Calm = R"("FreeFallingRigidbody": {"hitDownForce": 0, "gravityRandom": [0, 0],
    "minCrashTorqueForce": [0, 0, 0], "maxCrashTorqueForce": [0, 0, 0]})";

// One unit of each kind controller on a high straight path far in front of the turret, over
// the Arctic environment's ground at height 0.
class Kinds : public BattleTest {
protected:
    Kinds() {
        // A std::string lets the templates below be joined with +, which does not work between two
        // plain literals.
        const std::string calm = Calm;
        // The two side parts sit 3 units left and right of the fuselage, and each gets its own
        // calm falling body.
        WriteAsset("battle/enemies/T_Jet",
                   R"({"enemyType": "FighterJet", "AircraftController": {"maxHealth": 50},
            "kind": {"controller": "FighterJet", "values": {"planeSpeed": 30},
              "body": {"hullRadius": 2, "cutPieces": 2, )" +
                       calm + R"(},
              "parts": [{"offset": [-3, 0, 0], )" +
                       calm + R"(}, {"offset": [3, 0, 0], )" + calm + R"(}]}})");
        WriteAsset("battle/enemies/T_Heli",
                   R"({"enemyType": "Helicopter", "AircraftController": {"maxHealth": 50},
            "kind": {"controller": "Helicopter", "values": {"planeSpeed": 20}, "flySound": "helicopter_far_fly_loop",
              "rotors": [[0, 720, 0]], "body": {"hullRadius": 2, )" +
                       calm + R"(}}})");
        WriteAsset("battle/enemies/T_Blimp",
                   R"({"enemyType": "Blimp", "AircraftController": {"maxHealth": 50},
            "kind": {"controller": "Blimp", "values": {"speed": 10, "destroyDelay": 1},
              "body": {"hullRadius": 2, )" +
                       calm + R"(}}})");
        // A ship has no falling body: it goes down by its sink speed, here 2 per second for 3
        // seconds, so 6 units in all.
        WriteAsset("battle/enemies/T_Ship",
                   R"({"enemyType": "Warship", "AircraftController": {"maxHealth": 50},
            "kind": {"controller": "Ship", "values": {"speed": 10, "sinkSpeed": 2, "sinkDuration": 3}}})");
        // With no explosion force, the debris get their speed from the car alone, half of it by
        // the multiplier.
        WriteAsset("battle/enemies/T_Car",
                   R"({"enemyType": "Vehicle", "AircraftController": {"maxHealth": 50},
            "kind": {"controller": "Car", "values": {"speed": 10}, "wheels": [360, 360],
              "debris": {"pieces": 3, "CarDebrisController": {"_explosionForce": 0,
                "_maintainVelocityMultiplier": 0.5}}}})");
        // The path is level at height 40 and runs from z = 400 to z = 200, so the units fly
        // towards the turret along negative z.
        WriteAsset("battle/paths/T_High", R"({"points": [[0, 40, 400], [0, 40, 200]], "type": "Linear"})");
        // Four jets give the random break-up enough draws to show both outcomes, and the zero
        // delays send all eight units off together.
        WriteAsset("battle/waves/T_Kinds", R"({"units": [
            {"enemy": "T_Jet", "path": "T_High", "startDelay": 0}, {"enemy": "T_Jet", "path": "T_High", "startDelay": 0},
            {"enemy": "T_Jet", "path": "T_High", "startDelay": 0}, {"enemy": "T_Jet", "path": "T_High", "startDelay": 0},
            {"enemy": "T_Heli", "path": "T_High", "startDelay": 0}, {"enemy": "T_Blimp", "path": "T_High", "startDelay": 0},
            {"enemy": "T_Ship", "path": "T_High", "startDelay": 0}, {"enemy": "T_Car", "path": "T_High", "startDelay": 0}]})");
        WriteAsset("LevelConfigs/T_Level", R"({"waveControllers": ["T_Kinds"]})");
        // Both level lists name the same level and Arctic is the only environment, so every battle
        // here has the same units over the same ground.
        WriteAsset("battle/BattleScene", R"({"BattleLevelManager": {"onboardingLevelsRes": ["T_Level"],
            "levelsRes": ["T_Level"], "fallbackWaveController": "W_Fallback"},
            "BattleEnvironmentManager": {"environmentInterval": 5, "environments": ["Arctic"]},
            "BattleGunSystemManager": {"maxHealth": 100}})");
        // The assets above must be written first, because loading the battle is what reads them.
        LoadBattle();
        // The check for an empty list matters: before the first unit exists the loop finds nothing
        // unstarted and would otherwise end the wait at once. EXPECT is used because GoogleTest's
        // ASSERT cannot be used in a constructor.
        EXPECT_TRUE(StepUntil([this] {
            for (AircraftController* unit : Units())
                if (!unit->isAircraftStarted) return false;
            return !Units().empty();
        }));
        // Half a second moves the fastest unit, the jet at 30 per second, about 15 units along its
        // path of 200, so no unit is near the end when a test starts.
        Step(30); // grown and moving
    }

    // The pointers hold only while the units live; a test that waits for a removal keeps a handle
    // instead.
    std::vector<AircraftController*> OfType(EnemyTypes type) {
        std::vector<AircraftController*> found;
        for (AircraftController* unit : Units())
            if (unit->enemyType == type) found.push_back(unit);
        return found;
    }
    // Kills the unit and answers its follower's speed at the death.
    float Kill(AircraftController& unit) {
        // Stays at -1 if the death event never fires, so a missing event shows up as a wrong
        // speed. The event must fire inside ForceKill, since the subscription ends when this
        // method returns.
        float speed = -1.0f;
        const engine::Subscription death =
            unit.OnAircraftBulletDestroy.Subscribe([&](float v) { speed = v; });
        unit.ForceKill();
        return speed;
    }
};

} // namespace

TEST_F(Kinds, EachKindDepartsWithItsOwnSpeed) {
    const std::pair<EnemyTypes, float> speeds[] = {{EnemyTypes::FighterJet, 30.0f},
                                                   {EnemyTypes::Helicopter, 20.0f},
                                                   {EnemyTypes::Blimp, 10.0f},
                                                   {EnemyTypes::Warship, 10.0f},
                                                   {EnemyTypes::Vehicle, 10.0f}};
    for (const auto& [type, speed] : speeds) {
        SCOPED_TRACE(EnemyTypesName(type));
        // Stops the test before front() would be called on an empty list.
        ASSERT_FALSE(OfType(type).empty());
        EXPECT_FLOAT_EQ(OfType(type).front()->GetSpeed(), speed);
        EXPECT_FLOAT_EQ(OfType(type).front()->GetCurrentSpeed(), speed); // point size 1
    }
}

TEST_F(Kinds, AJetsFuselageFallsAndItsPartsBreakOffInTheAirOrAtTheCrash) {
    // Seeded before the first kill, because each jet decides at its death whether its parts break
    // off. Changing the seed or the number of random draws can upset the check for both outcomes
    // below.
    engine::Random::InitState(7);
    bool inTheAir = false;
    bool atTheCrash = false;
    std::vector<engine::Handle<FreeFallingRigidbody>> parts; // broken off at a crash
    std::vector<engine::Handle<engine::SceneObject>> fuselages;
    for (AircraftController* unit : OfType(EnemyTypes::FighterJet)) {
        FighterJetController& jet = *unit->Owner().GetComponent<FighterJetController>();
        FreeFallingRigidbody& fuselage = *jet.mainFreeFallingRigidbody.Get();
        ASSERT_EQ(jet.detachableRigidbodies.size(), 2u);
        EXPECT_TRUE(jet.detachableRigidbodies[0]->rb->IsKinematic()); // attached while it flies
        const float speed = Kill(*unit);
        EXPECT_TRUE(fuselage.isDoingFreeFall);
        // No frame runs between the kill and this check, so gravity has not yet added to the
        // speed.
        EXPECT_NEAR(fuselage.rb->Velocity().Magnitude(), speed, 1e-3f); // along its forward direction
        // The first part stands for the jet's decision; the loop then checks that the other part
        // agrees with it.
        const bool broke = jet.detachableRigidbodies[0]->isDoingFreeFall;
        for (const auto& part : jet.detachableRigidbodies) {
            EXPECT_EQ(part->isDoingFreeFall, broke); // all together
            if (broke) {
                EXPECT_NEAR(part->rb->Velocity().Magnitude(), 30.0f, 1e-3f); // planeSpeed
            } else {
                parts.push_back(part);
            }
        }
        // Parts that already broke off must not be listed for the crash as well, so the list holds
        // either none or both.
        EXPECT_EQ(fuselage._rbToDetachOnTerrainHit.size(), broke ? 0u : 2u);
        (broke ? inTheAir : atTheCrash) = true;
        fuselages.emplace_back(&fuselage.Owner());
    }
    EXPECT_TRUE(inTheAir && atTheCrash); // four draws of this seed give both
    // All fuselages reach the ground from 40 up; then their listed parts fall and never crash.
    ASSERT_TRUE(StepUntil(
        [&] {
            // The handles can be followed here because the jets fall from the same height at the
            // same time: the last one lands well before the first is removed, six seconds after
            // its crash.
            for (const auto& object : fuselages)
                if (!object->GetComponent<FreeFallingRigidbody>()->TerrainCollisionHappened()) return false;
            return true;
        },
        600));
    // Only the parts that stayed on until the crash were collected, so their fall must have been
    // started by the fuselage hitting the ground.
    for (const auto& part : parts) {
        EXPECT_TRUE(part->isDoingFreeFall);
        EXPECT_FALSE(part->TerrainCollisionHappened());
    }
    // 370 frames, ten more than the six seconds the last wreck still has from its crash.
    Step(6 * 60 + 10);
    for (const auto& object : fuselages)
        EXPECT_EQ(object.Get(), nullptr); // removed 6 s after the crash
    for (const auto& part : parts)
        EXPECT_NE(part.Get(), nullptr); // a broken-off part stays until the level is cleared
}

TEST_F(Kinds, AJetCrashesOnceOnTheGroundIsCutApartAndNotifiesItsReceiversAtOnce) {
    AircraftController& unit = *OfType(EnemyTypes::FighterJet).front();
    int notices = 0;
    // The receiver goes on the unit's own object, which for a jet also carries the falling body,
    // as the next lookup shows.
    unit.Owner().AddComponent<Receiver>().notices = &notices;
    FreeFallingRigidbody& body = *unit.Owner().GetComponent<FreeFallingRigidbody>();
    int crashes = 0;
    const engine::Subscription crashed = body.OnTerrainHit([&] { ++crashes; });
    Kill(unit);
    ASSERT_TRUE(StepUntil([&] { return body.TerrainCollisionHappened(); }, 600));
    EXPECT_EQ(crashes, 1);
    EXPECT_EQ(notices, 1); // at the crash, not at the removal
    EXPECT_TRUE(body.cutContainer->ActiveSelf());
    EXPECT_FALSE(body.completeContainer->ActiveSelf());
    // After the cut the wreck itself is held still again, and the pieces carry on the motion.
    EXPECT_TRUE(body.rb->IsKinematic());
    body.ExternallyBroadcastAboutHardCollision(); // a second crash does nothing
    EXPECT_EQ(crashes, 1);
}

TEST_F(Kinds, AHelicoptersRotorsSpinFromItsDepartureAndStopAndVanishWhenItsWreckLands) {
    AircraftController& unit = *OfType(EnemyTypes::Helicopter).front();
    HelicopterController& helicopter = *unit.Owner().GetComponent<HelicopterController>();
    RotatingBladesContainer& rotor = *helicopter.rotatingBladesContainers.front().Get();
    EXPECT_TRUE(rotor.IsSpinning());
    // The rotation is local to the rotor's parent, so the flight of the helicopter does not add to
    // the measured angle.
    const engine::Quaternion before = rotor.GetTransform().LocalRotation();
    Step(1);
    // One frame is a sixtieth of a second, so 720 degrees per second give 12 degrees.
    EXPECT_NEAR(engine::Quaternion::Angle(before, rotor.GetTransform().LocalRotation()), 12.0f,
                0.1f); // 720/s
    // Fetched before the kill, so the wait below can follow the wreck itself.
    FreeFallingRigidbody& body = *helicopter.mainFreeFallingRigidbody.Get();
    Kill(unit);
    Step(1);
    // The death alone must not stop the rotor; only the landing does.
    EXPECT_TRUE(rotor.IsSpinning()); // on through the fall
    ASSERT_TRUE(StepUntil([&] { return body.TerrainCollisionHappened(); }, 600));
    EXPECT_FALSE(rotor.IsSpinning());
    EXPECT_FALSE(rotor.Owner().ActiveSelf());
}

TEST_F(Kinds, ABlimpFallsAtTwiceItsPathSpeedAndIsRemovedAfterItsDelay) {
    AircraftController& unit = *OfType(EnemyTypes::Blimp).front();
    BlimpController& blimp = *unit.Owner().GetComponent<BlimpController>();
    int notices = 0;
    unit.Owner().AddComponent<Receiver>().notices = &notices;
    // The blimp is destroyed during this test, so its existence is read through a handle and not
    // through `unit`.
    const engine::Handle<engine::SceneObject> object(&unit.Owner());
    const float speed = Kill(unit);
    EXPECT_GT(speed, 0.0f);
    // The factor of two applies to the follower's speed at the death: 10 along the path becomes 20
    // in the fall.
    EXPECT_NEAR(blimp.mainFreeFallingRigidbody->rb->Velocity().Magnitude(), 2.0f * speed, 1e-3f);
    EXPECT_FALSE(blimp.hitParticleContainer->ActiveSelf());
    // The delay of one second is 60 frames, so the wreck must exist after 50 and be gone after 66
    // at the latest. From 40 up it is still in the air after 50, which is why no notice has been
    // given yet.
    Step(50); // 1 s less a few frames: still there
    EXPECT_NE(object.Get(), nullptr);
    EXPECT_EQ(notices, 0);
    Step(15);
    EXPECT_EQ(object.Get(), nullptr);
}

TEST_F(Kinds, AShipSinksForExactlyItsDurationAndIsThenRemovedWithoutReachingWater) {
    AircraftController& unit = *OfType(EnemyTypes::Warship).front();
    int notices = 0;
    unit.Owner().AddComponent<Receiver>().notices = &notices;
    const engine::Handle<engine::SceneObject> object(&unit.Owner());
    const engine::Vector3 start = unit.GetTransform().Position();
    Kill(unit);
    // One second of sinking: the ship drops 2 units and also moves 10 along the path's negative z.
    Step(60);
    const engine::Vector3 after = unit.GetTransform().Position();
    EXPECT_NEAR(start.y - after.y, 2.0f, 0.05f);  // sinkSpeed per second
    EXPECT_NEAR((after - start).z, -10.0f, 0.2f); // on along its level heading at its speed
    // Together with the first 60 frames this makes 177, just short of the 180 of the sink
    // duration; the five after it pass that mark. The ship has sunk only about 6 of its 40 units
    // by then, so the time and not the ground ends it.
    Step(60 * 2 - 3);
    ASSERT_NE(object.Get(), nullptr);
    Step(5);
    EXPECT_EQ(object.Get(), nullptr);
    EXPECT_EQ(notices, 1);
}

TEST_F(Kinds, ACarThrowsItsDebrisWithItsSpeedAndIsRemovedSixSecondsLaterWithoutNotices) {
    AircraftController& unit = *OfType(EnemyTypes::Vehicle).front();
    CarController& car = *unit.Owner().GetComponent<CarController>();
    int notices = 0;
    unit.Owner().AddComponent<Receiver>().notices = &notices;
    const engine::Handle<engine::SceneObject> object(&unit.Owner());
    const float speed = Kill(unit);
    // The speed is handed over at the death itself, before the debris have started.
    EXPECT_FLOAT_EQ(car._debrisController->_velocity, speed);
    Step(1); // the debris start in their first frame
    // Half of the car's speed of 10 is 5, and the limit of 4 leaves room for what the first frame
    // changes.
    for (engine::Rigidbody* piece :
         car._debrisController->Owner().GetComponentsInChildren<engine::Rigidbody>())
        EXPECT_GT(piece->Velocity().Magnitude(), 0.4f * speed);
    // 351 frames after the death the car is still there, and after 366 it is gone, with the six
    // seconds at 360 in between.
    Step(6 * 60 - 10);
    EXPECT_NE(object.Get(), nullptr);
    Step(15);
    EXPECT_EQ(object.Get(), nullptr);
    // Unlike the ship, the car goes without telling its receivers.
    EXPECT_EQ(notices, 0);
}

TEST_F(Kinds, EachKindFacesItsWayFromThePathSample) {
    // A hand-made sample that climbs along x: forward and up are at right angles, since -0.5 + 0.5
    // = 0, and the tilt of 15 is there to show which kinds ignore it.
    engine::SplineSample sample;
    sample.forward = engine::Vector3{1.0f, 0.5f, 0.0f}.Normalized();
    sample.up = engine::Vector3{-0.5f, 1.0f, 0.0f}.Normalized();
    sample.tilt = 15.0f;
    // A cross product with the world's up is at right angles to it, so this heading has no climb
    // left in it.
    const engine::Vector3 level = engine::Vector3::Cross(sample.Right(), engine::Vector3::Up()).Normalized();
    AircraftController& heli = *OfType(EnemyTypes::Helicopter).front();
    HelicopterController& helicopter = *heli.Owner().GetComponent<HelicopterController>();
    // Can be worked out ahead of the cases because no frame runs in this test and the helicopter
    // stays where it is.
    const engine::Vector3 towardsTurret =
        (Turret().GetTransform().Position() - heli.GetTransform().Position()).Normalized();
    struct Case {
        const char* name;
        AircraftController* unit;
        std::function<void()> set;
        engine::Vector3 forward;
    };
    // The order matters for the helicopter: its settings carry over from case to case, and looking
    // at the player comes last because it is never switched off again.
    const Case cases[] = {
        {"helicopter", &heli, [&] { helicopter.newTiltLogic = false; },
         engine::Vector3::Cross(sample.Right(), sample.up).Normalized()},
        {"helicopter, new tilt", &heli, [&] { helicopter.newTiltLogic = true; }, sample.forward},
        {"helicopter, at the player", &heli, [&] { helicopter.lookAtPlayerAlways = true; }, towardsTurret},
        {"blimp", OfType(EnemyTypes::Blimp).front(), [] {}, level},
        {"ship", OfType(EnemyTypes::Warship).front(), [] {}, sample.forward},
        {"car", OfType(EnemyTypes::Vehicle).front(), [] {}, sample.forward},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.set();
        // The sample is emitted by hand, without a step, so the follower cannot send its own
        // sample in between.
        c.unit->OnMovementUpdate.Emit(sample);
        const engine::Vector3 forward = c.unit->GetTransform().Forward();
        EXPECT_NEAR(engine::Vector3::Distance(forward, c.forward), 0.0f, 1e-3f);
    }
    // Forward says nothing about roll, so the blimp's up direction is checked separately, after a
    // sample that was both climbing and tilted.
    EXPECT_NEAR(OfType(EnemyTypes::Blimp).front()->GetTransform().Up().y, 1.0f, 1e-4f); // never banks
}

TEST_F(Kinds, TheLaserCutsADeadJetsFallingWreckOnlyOnceAndHidesItsHitArea) {
    AircraftController& unit = *OfType(EnemyTypes::FighterJet).front();
    FreeFallingRigidbody& body = *unit.Owner().GetComponent<FreeFallingRigidbody>();
    // The call goes through the interface, so it is the unit that passes it on to its wreck and
    // decides whether there is one to cut.
    IEnemyUnit& asSeenByWeapons = unit;
    asSeenByWeapons.ExternallyBroadcastAboutHardCollision(50.0f, 10.0f, 1.0f); // alive: no wreck falls yet
    EXPECT_FALSE(body.TerrainCollisionHappened());
    Kill(unit);
    Step(2);
    int crashes = 0;
    // Subscribed after the kill and before the two calls, so the count of one covers both of them.
    const engine::Subscription crashed = body.OnTerrainHit([&] { ++crashes; });
    asSeenByWeapons.ExternallyBroadcastAboutHardCollision(50.0f, 10.0f, 1.0f);
    asSeenByWeapons.ExternallyBroadcastAboutHardCollision(50.0f, 10.0f, 1.0f);
    EXPECT_EQ(crashes, 1);
    EXPECT_TRUE(body.cutContainer->ActiveSelf());
    // The jet flew at 40 and fell for only two frames, so any height above 20 rules out a crash on
    // the ground.
    EXPECT_GT(body.GetTransform().Position().y, 20.0f); // cut in the air, where it was
    for (const auto& collider : unit.GetTriggerColliders())
        EXPECT_FALSE(collider->Enabled()); // nothing finds the wreck any more
}

TEST_F(Kinds, ABlimpWhoseWreckCrashedBeforeItsDelayNotifiesItsReceiversOnce) {
    AircraftController& unit = *OfType(EnemyTypes::Blimp).front();
    BlimpController& blimp = *unit.Owner().GetComponent<BlimpController>();
    // The delay is 330 frames, while the wait below gives up after 300, so passing it proves that
    // the crash came before the delay ran out.
    blimp.destroyDelay = 5.5f; // the wreck hits the ground from 40 up well before
    int notices = 0;
    unit.Owner().AddComponent<Receiver>().notices = &notices;
    const engine::Handle<engine::SceneObject> object(&unit.Owner());
    Kill(unit);
    ASSERT_TRUE(StepUntil([&] { return blimp.mainFreeFallingRigidbody->TerrainCollisionHappened(); }, 300));
    EXPECT_EQ(notices, 1);
    // By now both the blimp's own delay and the six seconds after the crash have run out. Each
    // could end the wreck, but the notice already given at the crash must not be repeated.
    Step(6 * 60);
    EXPECT_EQ(object.Get(), nullptr);
    EXPECT_EQ(notices, 1);
}
