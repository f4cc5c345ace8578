// The battle objects that are not units: the parachute card-pack drop and the foot soldiers.

#include <gtest/gtest.h>

#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/effects/Animator.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/battle/enemies/drops/ParachuteController.h"
#include "game/battle/enemies/soldiers/SoldierController.h"
#include "game/battle/enemies/soldiers/SoldierGroupController.h"
#include "game/weapons/projectiles/Projectile.h"
#include "tests/game/battle/BattleFixture.h"

using namespace battle_test;

namespace {

// Gives each test a running battle, five frames old. The objects under test are assembled by hand
// from trigger balls and are hit through real physics contacts, not by calling their hit handlers.
class BattleObjects : public BattleTest {
protected:
    BattleObjects() {
        LoadBattle(); // the Arctic's ground at height 0
        Step(5);
    }

    // A kinematic trigger ball at the position, with a tag.
    engine::SceneObject& Ball(const char* name, engine::Vector3 at, float radius, const char* tag = "") {
        engine::SceneObject& object = TestScene().CreateObject(name);
        object.SetTag(tag);
        object.GetTransform().SetPosition(at);
        object.AddComponent<engine::SphereCollider>().SetRadius(radius);
        object.GetComponent<engine::SphereCollider>()->SetIsTrigger(true);
        engine::Rigidbody& body = object.AddComponent<engine::Rigidbody>();
        body.SetIsKinematic(true);
        return object;
    }
    // A projectile of that damage put where it touches the object, then taken away again.
    void Shoot(const engine::SceneObject& target, float damage) {
        // The bullet is created at the target's own position, so the two overlap whatever their
        // radii. Tag and damage are set before the first step, two frames let the contact arrive,
        // and one more clears the bullet away. A shot therefore costs three frames, which counts
        // in the timings below.
        engine::SceneObject& bullet = Ball("Bullet", target.GetTransform().Position(), 0.5f, Projectile::Tag);
        bullet.AddComponent<Projectile>().CurrentDamage = damage;
        Step(2);
        bullet.Destroy();
        Step(1);
    }

    ParachuteController& Parachute(float health, float height = 200.0f) {
        engine::SceneObject& object = Ball("Parachute", {500.0f, height, 500.0f}, 2.0f);
        // The object stays switched off while its values and containers are filled in, so that
        // activation finds them complete.
        object.SetActive(false);
        auto& parachute = object.AddComponent<ParachuteController>();
        parachute.health = health;
        parachute.dropSpeed = 10.0f;
        parachute.visualContainer = TestScene().CreateObject("Visual", &object).GetTransform();
        parachute.chestContainer = TestScene().CreateObject("Chest", &object).GetTransform();
        object.SetActive(true);
        return parachute;
    }
};

} // namespace

TEST_F(BattleObjects, AParachuteOpensDropsAndIsCollectedOnlyAfterThreeSecondsOnceOutOfHealth) {
    ParachuteController& parachute = Parachute(30.0f);
    // The handle reads null once the object is destroyed, which the plain reference could not
    // tell.
    const engine::Handle<engine::SceneObject> drop(&parachute.Owner());
    EXPECT_EQ(parachute.visualContainer->LocalScale(), engine::Vector3::Zero());
    Step(60);
    EXPECT_NEAR(parachute.GetTransform().Position().y, 190.0f, 0.5f); // dropSpeed per second
    EXPECT_EQ(parachute.visualContainer->LocalScale(), engine::Vector3::One());
    // 63 frames have passed when this shot is done, about one second, so the three seconds are not
    // up. The 50 damage uses up the 30 health, which is why a shot of 1 is enough later, after 183
    // frames.
    Shoot(parachute.Owner(), 50.0f); // out of health, but too early
    EXPECT_TRUE(parachute.isAlive);
    EXPECT_EQ(progression.chests, 0);
    Step(2 * 60);
    Shoot(parachute.Owner(), 1.0f);
    EXPECT_FALSE(parachute.isAlive);
    EXPECT_EQ(progression.chests, 1);
    Shoot(parachute.Owner(), 1.0f); // collected once
    EXPECT_EQ(progression.chests, 1);
    Step(40);
    EXPECT_EQ(drop.Get(), nullptr); // gone once the chest has grown
}

TEST_F(BattleObjects, AParachuteThatReachesTheGroundIsLostWithoutAReward) {
    // With health 0 from the start, being out of health alone is shown to earn nothing. A fall of
    // 5 at 10 per second takes about half a second, well before collecting would be possible.
    ParachuteController& parachute = Parachute(0.0f, 5.0f);
    const engine::Handle<engine::SceneObject> drop(&parachute.Owner());
    ASSERT_TRUE(StepUntil([&] { return drop.Get() == nullptr; }, 120));
    EXPECT_EQ(progression.chests, 0);
}

TEST_F(BattleObjects, SoldiersRunThenShootWithinDistanceOrStopTurningAndABulletKillsThemOnce) {
    engine::SceneObject& target = TestScene().CreateObject("Target");
    target.GetTransform().SetPosition({0.0f, 0.0f, 0.0f});
    engine::SceneObject& groupObject = TestScene().CreateObject("Soldiers");
    // The group is activated only after both soldiers are its children, so that it finds them when
    // it starts.
    groupObject.SetActive(false);
    SoldierGroupController& group = groupObject.AddComponent<SoldierGroupController>();
    group._target = target.GetTransform();
    group._speed = 50.0f; // 2 s of running at most
    group._shootDistance = 20.0f;
    group._shootingCooldown = 0.5f;
    const auto soldier = [&](engine::Vector3 at) -> SoldierController& {
        engine::SceneObject& object = Ball("Soldier", at, 1.0f);
        object.GetTransform().SetParent(&groupObject.GetTransform(), true);
        object.AddComponent<engine::Animator>().AddParameter(SoldierController::ShootTrigger,
                                                             engine::AnimatorParameterType::Trigger);
        auto& controller = object.AddComponent<SoldierController>();
        engine::SceneObject& ragdoll = TestScene().CreateObject("Ragdoll", &object);
        // The ragdoll waits switched off; death turns it on and throws its body.
        ragdoll.SetActive(false);
        controller._ragdoll = ragdoll;
        controller._ragdollRigidbody = ragdoll.AddComponent<engine::Rigidbody>();
        controller._ragdollForce = 10.0f;
        return controller;
    };
    SoldierController& near = soldier({10.0f, 1.0f, 0.0f});
    // About 316 from the target. Two seconds at speed 50 cover 100, so it is still over 200 away
    // when the run ends, far outside the shooting distance of 20.
    SoldierController& far = soldier({100.0f, 1.0f, 300.0f}); // never within reach
    int shots = 0;
    const engine::Subscription shooting = near.OnShoot.Subscribe([&](engine::Vector3 at) {
        // The event carries the position shot at, not the soldier's own.
        EXPECT_EQ(at, target.GetTransform().Position());
        ++shots;
    });
    groupObject.SetActive(true);
    Step(1);
    EXPECT_EQ(group.Soldiers().size(), 2u);
    EXPECT_TRUE(near.IsShooting());
    EXPECT_TRUE(far.IsRunning());
    Step(60);
    EXPECT_GE(shots, 2); // about every 0.5 s
    Step(75);            // past 100 ÷ 50 s: the run has ended without a shot
    EXPECT_FALSE(far.IsRunning());
    EXPECT_FALSE(far.IsShooting());

    Shoot(near.Owner(), 1.0f);
    EXPECT_TRUE(near.IsDead());
    EXPECT_FALSE(near.IsShooting());
    EXPECT_TRUE(near._ragdoll->ActiveSelf());
    // Counted after the fatal shot's frames, so a shot fired just before the contact does no harm.
    // At a cooldown of 0.5 s the 60 frames below would bring about two more if he were still
    // shooting.
    const int shotsWhenDead = shots;
    const engine::Vector3 thrown = near._ragdollRigidbody->Velocity();
    EXPECT_GT(thrown.Magnitude(), 0.0f);
    Shoot(near.Owner(), 1.0f); // a dead soldier ignores further bullets
    Step(60);
    EXPECT_EQ(shots, shotsWhenDead);
}
