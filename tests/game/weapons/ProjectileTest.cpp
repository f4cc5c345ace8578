/*
 * Drives pooled cannon bullets through flight, surface contact, homing, hits, burns, sounds and
 * kill credit, stepping frames by hand and reading the state after each stretch. Scene templates
 * are registered by name and the pooler builds objects from them on demand, so a test sets its
 * options first, then takes or fires a bullet, then advances time. Expected values follow from
 * speed, Dt and the number of steps, with firing itself counting as one step.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/effects/TrailRenderer.h"
#include "engine/time/FrameLoop.h"
#include "game/core/audio/AudioManager.h"
#include "game/core/combat/KillAttribution.h"
#include "game/weapons/core/ViewPortTargetsChecker.h"
#include "game/weapons/core/Weapon.h"
#include "game/weapons/effects/DamagePerSecondStatusEffect.h"
#include "game/weapons/effects/HitOrdinaryEffect.h"
#include "game/weapons/projectiles/CannonBullet.h"
#include "game/weapons/projectiles/ProjectileGravityTrajectory.h"
#include "game/weapons/projectiles/ProjectileHomingTrajectory.h"
#include "game/weapons/projectiles/ProjectileStraightTrajectory.h"
#include "game/weapons/templates/WeaponTemplates.h"
#include "tests/game/weapons/WeaponTest.h"

using namespace engine;

namespace {

// A cannon bullet whose trigger contacts the test can deliver.
class TestBullet final : public CannonBullet {
public:
    void Touch(Collider& other) { OnTriggerEnter(other); }
};

// Gives each test a gun owned by warrior, a spawn point at the origin and a "Bullet" template
// adjusted through setup and trajectory.
class Projectiles : public WeaponTest {
protected:
    using Setup = std::function<void(TestBullet&)>;

    Projectiles() {
        // The lambda runs when a bullet is built, not when it is registered, and reads trajectory
        // and setup at that moment. Assigning either one after a bullet exists leaves that bullet
        // as it was.
        sceneManager.RegisterTemplate("Bullet", [this](SceneObject& root) {
            root.SetTag(Projectile::Tag);
            auto& body = root.AddComponent<Rigidbody>();
            body.SetIsKinematic(true);
            auto& trail = root.GetScene().CreateObject("Trail", &root).AddComponent<TrailRenderer>();
            trail.SetTime(0.3f);
            auto& bullet = root.AddComponent<TestBullet>();
            bullet.Rb = Handle<Rigidbody>(&body);
            bullet.trailRenderer = Handle<TrailRenderer>(&trail);
            bullet.MaxSpeed = 100.0f;
            bullet.InitialDamage = 10.0f;
            bullet.SetTrajectory(trajectory ? trajectory()
                                            : std::make_unique<ProjectileStraightTrajectory>());
            // Comes last so that a test's options override the defaults above, such as the speed
            // of 100 that the homing test lowers to 50.
            if (setup) setup(bullet);
        });
        // Tests that need a richer TargetHit register the name again before their first hit and
        // rely on the later registration being the one used.
        for (const char* name : {"TargetHit", "SurfaceHit", "OceanHit", "LostHit", "Mark"})
            sceneManager.RegisterTemplate(name,
                                          [](SceneObject& root) { root.AddComponent<HitOrdinaryEffect>(); });
        sceneManager.RegisterTemplate("Burn", [](SceneObject& root) {
            auto& burn = root.AddComponent<DamagePerSecondStatusEffect>();
            burn.damagePerSecond = 10.0f;
            burn.statusEffectDuration = 2.0f;
        });
        spawn = &TestScene().CreateObject("Spawn").GetTransform();
        gun = &TestScene().Spawn<Weapon>("Gun");
        gun->InitWeapon(warrior);
        Frames(1);
    }

    TestBullet& Take() {
        auto* bullet = pooler->GetInstance<TestBullet>("Bullet");
        bullet->SetWeapon(gun);
        return *bullet;
    }
    // The origin has to be set before Shoot, because the flight starts there and its distance is
    // measured from it. Shoot takes the first step at once, so the returned bullet is already 100
    // / 32 = 3.125 units out at the default speed.
    TestBullet& Fire() {
        TestBullet& bullet = Take();
        bullet.SetOrigin(*spawn);
        bullet.Shoot();
        return bullet;
    }
    Collider& Surface(const char* tag) {
        SceneObject& object = TestScene().CreateObject(tag);
        object.SetTag(tag);
        return object.AddComponent<SphereCollider>();
    }
    static bool InPool(const Projectile& p) { return p.TimeToDie() == 0.0f && !p.Owner().ActiveSelf(); }

    Setup setup;
    std::function<std::unique_ptr<ProjectileTrajectory>()> trajectory;
    Transform* spawn = nullptr;
    Weapon* gun = nullptr;
};

} // namespace

// Dt is 1/32 s here, so a step at speed 100 covers 3.125 units. Five steps make 15.625; 17 steps
// would make 53.125, past the limit of 50, so by then the bullet must be back in the pool.
TEST_F(Projectiles, AStraightProjectileFliesAtItsSpeedAndIsLostFarFromItsOrigin) {
    setup = [](TestBullet& b) {
        b.MaxDistanceFromPlayer = 50.0f;
        b.ProjectileLostEffect.lostEffectType = ProjectileLostEffect::LostEffectType::DestroyAndHit;
        b.ProjectileLostEffect.hitEffectOnDestroy = "LostHit";
    };
    TestBullet& bullet = Fire();
    EXPECT_TRUE(bullet.Owner().ActiveSelf());
    EXPECT_FLOAT_EQ(bullet.CurrentDamage, 10.0f);
    EXPECT_FLOAT_EQ(bullet.GetTransform().Position().z, 100.0f * Dt); // the first step at once
    Frames(4);
    EXPECT_FLOAT_EQ(bullet.GetTransform().Position().z, 5 * 100.0f * Dt);
    EXPECT_FLOAT_EQ(bullet.DistanceFromStartPosGetter(), 5 * 100.0f * Dt);
    Frames(12);
    EXPECT_TRUE(InPool(bullet));
    EXPECT_FALSE(bullet.IsFlying());
    EXPECT_EQ(pooler->IdleCount("Bullet"), 1u);
    EXPECT_TRUE(pooler->HasPool("LostHit"));
    EXPECT_EQ(pooler->TimedCount(), 1u); // the lost effect plays out
}

// The speed changes on the step that takes the bullet past FarModeDistance: three steps reach
// 9.375 and keep 100, the fourth reaches 12.5 and drops to 20.
TEST_F(Projectiles, FarModeSlowsTheProjectileBeyondItsDistance) {
    setup = [](TestBullet& b) {
        b.HasFarMode = true;
        b.FarModeDistance = 10.0f;
        b.FarModeSpeed = 20.0f;
    };
    TestBullet& bullet = Fire();
    Frames(2); // 9.4 units out
    EXPECT_FLOAT_EQ(bullet.CurrentSpeedGetter(), 100.0f);
    Frames(1); // 12.5
    EXPECT_FLOAT_EQ(bullet.CurrentSpeedGetter(), 20.0f);
}

// Uses Take rather than Fire to see what SetOrigin does alone: a spawn scale of 2 passes to the
// bullet and moves its origin to z = 4.
TEST_F(Projectiles, ASpawnPointWiderThanOnePlacesTheBulletAheadAndItNeverGrows) {
    spawn->SetLocalScale({2.0f, 2.0f, 2.0f});
    TestBullet& bullet = Take();
    bullet.SetOrigin(*spawn);
    EXPECT_EQ(bullet.OriginPositionGetter(), (Vector3{0.0f, 0.0f, 4.0f}));
    EXPECT_EQ(bullet.GetTransform().Position(), (Vector3{0.0f, 0.0f, 4.0f}));
    EXPECT_EQ(bullet.GetTransform().LocalScale(), (Vector3{2.0f, 2.0f, 2.0f}));
    bullet.Shoot();
    Frames(40);
    EXPECT_EQ(bullet.GetTransform().LocalScale(), (Vector3{2.0f, 2.0f, 2.0f}));
}

TEST_F(Projectiles, ASmallCannonBulletGrowsAfterHalfASecondUntilItPassesOne) {
    setup = [](TestBullet& b) { b.MaxDistanceFromPlayer = 10000.0f; };
    spawn->SetLocalScale({0.25f, 0.25f, 0.25f});
    TestBullet& bullet = Fire();
    Frames(16); // 0.5 s of flight: not yet
    EXPECT_FLOAT_EQ(bullet.GetTransform().LocalScale().x, 0.25f);
    Frames(8);
    const float grown = bullet.GetTransform().LocalScale().x;
    EXPECT_GT(grown, 0.25f);
    Frames(32);
    const float stopped = bullet.GetTransform().LocalScale().x;
    EXPECT_GT(stopped, 1.0f);
    // Growth adds (11 - 0.25) / 2 a second, or about 0.168 a step, and stops once the scale has
    // passed 1. The last step may start just below 1, so the final scale stays under about 1.169.
    EXPECT_LT(stopped, 1.0f + (11.0f - 0.25f) * Dt / 2.0f + 0.001f); // one step past 1 at most
    Frames(16);
    EXPECT_FLOAT_EQ(bullet.GetTransform().LocalScale().x, stopped);
}

// Each row touches the surface twice: at 3.125 units, where the contact must be ignored, and at
// 6.25, where the row's outcome applies. A reflective trajectory keeps flying yet still plays the
// surface effect, while an ignored ocean neither ends the flight nor plays one.
TEST_F(Projectiles, SurfacesAndTheOceanEndTheFlightOnlyBeyondFiveUnitsAndAsAuthored) {
    struct Case {
        const char* tag;
        bool reflective;
        bool ignoreOcean;
        bool flies;
        const char* effectPool;
    };
    const Case cases[] = {{"hardCollider", false, false, false, "SurfaceHit"},
                          {"hardCollider", true, false, true, "SurfaceHit"},
                          {"ocean", false, false, false, "OceanHit"},
                          {"ocean", false, true, true, nullptr},
                          {"Untagged", false, false, true, nullptr}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << c.tag << " reflective " << c.reflective << " ignore " << c.ignoreOcean);
        setup = [c](TestBullet& b) {
            b.ignoreOcean = c.ignoreOcean;
            b.HasSurfaceHitEffect = true;
            b.SurfaceHitEffectRef = "SurfaceHit";
            b.HasOceanHitEffect = true;
            b.OceanHitEffectRef = "OceanHit";
        };
        trajectory = [c] {
            auto straight = std::make_unique<ProjectileStraightTrajectory>();
            straight->isSurfaceReflective = c.reflective;
            return straight;
        };
        Collider& surface = Surface(c.tag);
        TestBullet& bullet = Fire();
        bullet.Touch(surface); // 3 units out: too close to react
        EXPECT_TRUE(bullet.IsFlying());
        Frames(1);
        const std::size_t effectsBefore = pooler->TimedCount();
        bullet.Touch(surface);
        EXPECT_EQ(bullet.IsFlying(), c.flies);
        if (c.reflective) {
            EXPECT_GT(bullet.GetTransform().Forward().y, 0.9f);
        }
        EXPECT_EQ(pooler->TimedCount(), effectsBefore + (c.effectPool ? 1u : 0u));
        if (c.effectPool) {
            EXPECT_TRUE(pooler->HasPool(c.effectPool));
        }
        // Rows whose bullet is still flying need this to end the flight; for the others it is a
        // second finish.
        bullet.ProjectileFinished();
        surface.Owner().Destroy();
        // Drops the pooled bullet so that the next row builds a new one. A reused bullet would
        // keep the options and trajectory of the row before, since the template applies them at
        // creation.
        pooler->EmptyPooler();
        Frames(1);
    }
}

TEST_F(Projectiles, AHomingProjectileTurnsTowardsTheOwnersTargetAndPassesOneBehindIt) {
    auto& checker = TestScene().Spawn<ViewPortTargetsChecker>("Checker");
    checker.Init(warrior);
    FakeUnit& unit = Unit("Jet", {20.0f, 0.0f, 100.0f});
    // The wave has to be filled before RefreshTargets, and the checker refreshed before Fire, so
    // that a target is there to be picked when the bullet starts.
    targets.wave = {&unit};
    checker.RefreshTargets();
    setup = [](TestBullet& b) { b.MaxSpeed = 50.0f; };
    trajectory = [] {
        auto homing = std::make_unique<ProjectileHomingTrajectory>();
        homing->homingSensitivity = 4.0f;
        return homing;
    };
    TestBullet& bullet = Fire();
    auto* homing = dynamic_cast<ProjectileHomingTrajectory*>(bullet.ProjectileTrajectoryGetter());
    ASSERT_NE(homing, nullptr);
    Frames(8);
    EXPECT_EQ(homing->Target(), &unit);
    EXPECT_GT(bullet.GetTransform().Forward().x, 0.1f); // turned right, towards the unit
    // The unit falls behind: the projectile flies straight on.
    unit.GetTransform().SetPosition(bullet.GetTransform().Position() -
                                    bullet.GetTransform().Forward() * 30.0f);
    // Read after the unit has been put 30 units behind, so a turn back towards it in the next four
    // frames would show as an angle.
    const Vector3 heading = bullet.GetTransform().Forward();
    Frames(4);
    EXPECT_LT(Vector3::Angle(bullet.GetTransform().Forward(), heading), 0.01f);
}

// With chaseOnlyOneTarget set, the trajectory keeps its first target even when that unit is dead
// and another is in the wave. hasChanceToAssignTargetIfNotFoundYet is on as well, which shows that
// it does not reopen the choice once a target has been found.
TEST_F(Projectiles, AHomingProjectileThatChasesOneTargetNeverTakesAnother) {
    auto& checker = TestScene().Spawn<ViewPortTargetsChecker>("Checker");
    checker.Init(warrior);
    FakeUnit& first = Unit("First", {0.0f, 0.0f, 100.0f});
    FakeUnit& second = Unit("Second", {0.0f, 0.0f, 120.0f});
    targets.wave = {&first};
    checker.RefreshTargets();
    trajectory = [] {
        auto homing = std::make_unique<ProjectileHomingTrajectory>();
        homing->chaseOnlyOneTarget = true;
        homing->hasChanceToAssignTargetIfNotFoundYet = true;
        return homing;
    };
    TestBullet& bullet = Fire();
    auto* homing = dynamic_cast<ProjectileHomingTrajectory*>(bullet.ProjectileTrajectoryGetter());
    EXPECT_EQ(homing->Target(), &first);
    first.alive = false;
    targets.wave = {&second};
    Frames(4);
    EXPECT_EQ(homing->Target(), &first);
}

TEST_F(Projectiles, AHitLeavesTheTargetEffectOnTheUnitAndSendsTheProjectileHome) {
    setup = [](TestBullet& b) {
        b.HasTargetHitEffect = true;
        b.TargetHitEffectRef = "TargetHit";
        b.TimeToReleaseTargetHitEffect = 0.5f;
    };
    sceneManager.RegisterTemplate("TargetHit", [](SceneObject& root) {
        auto& effect = root.AddComponent<HitOrdinaryEffect>();
        effect.LeavesHitEffectOnInfected = true;
        effect.hitEffectOnInfectedRef = "Mark";
    });
    FakeUnit& unit = Unit("Jet", {0.0f, 0.0f, 20.0f});
    TestBullet& bullet = Fire();
    gun->DamageMultiplier = 2.0f;
    bullet.CurrentDamage *= gun->DamageMultiplier;
    // What the unit does on a "bullet" contact: the hit, then the damage with the bullet as dealer.
    const float damage = bullet.CurrentDamage;
    // The damage was read before this call, as the hit sends the bullet back to the pool. The
    // pooled bullet still exists, so it can be named as the dealer afterwards.
    bullet.OnHitTarget(unit, {0.0f, 0.0f, 19.0f});
    unit.DoDamage(damage, &bullet);
    EXPECT_TRUE(InPool(bullet));
    EXPECT_EQ(unit.visualEffects, (std::vector<std::string>{"Mark"}));
    ASSERT_EQ(unit.dealers.size(), 1u);
    EXPECT_FLOAT_EQ(unit.damageTaken[0], 20.0f);
    EXPECT_EQ(unit.dealers[0]->WarriorBelonged(), warrior); // the kill goes to the gun's owner
    EXPECT_EQ(pooler->TimedCount(), 1u);
    // 17 frames are about 0.53 s, just past the 0.5 s set as TimeToReleaseTargetHitEffect.
    Frames(17);
    EXPECT_EQ(pooler->TimedCount(), 0u);
    EXPECT_EQ(pooler->IdleCount("TargetHit"), 1u);
}

TEST_F(Projectiles, ABurnDealsItsDamagePerSecondForItsDurationThenShrinksAwayCreditingTheGunsOwner) {
    sceneManager.RegisterTemplate("TargetHit", [](SceneObject& root) {
        auto& effect = root.AddComponent<HitOrdinaryEffect>();
        effect.LeavesStatusEffectOnInfected = true;
        effect.statusEffect = "Burn";
    });
    setup = [](TestBullet& b) {
        b.HasTargetHitEffect = true;
        b.TargetHitEffectRef = "TargetHit";
    };
    FakeUnit& unit = Unit("Blimp", {0.0f, 0.0f, 20.0f});
    unit.health = 1000.0f;
    TestBullet& bullet = Fire();
    bullet.OnHitTarget(unit, {0.0f, 0.0f, 19.0f});
    auto* burn = unit.Owner().GetComponentInChildren<DamagePerSecondStatusEffect>();
    ASSERT_NE(burn, nullptr); // parented to the unit
    EXPECT_TRUE(burn->IsDamaging());
    EXPECT_EQ(burn->WarriorBelonged(), warrior);
    // Read before a frame has passed, so the first damage must already come with the hit itself.
    EXPECT_EQ(unit.dealers.front()->WarriorBelonged(), warrior);
    Frames(64);
    // 64 frames are the full 2 s, worth 10 * 2 = 20 damage. The tolerance is one step's worth, 10
    // / 32 = 0.3125, plus a little for rounding.
    EXPECT_NEAR(unit.TotalDamage(), 20.0f, 10.0f * Dt + 0.001f);
    EXPECT_TRUE(burn->IsShrinking());
    Frames(16);
    EXPECT_LT(burn->GetTransform().LocalScale().x, 0.6f);
    Frames(17);
    EXPECT_FALSE(burn->IsShrinking());
    // The pooled copy must have its scale restored, or the next unit would get a burn that is
    // already shrunk.
    EXPECT_EQ(burn->GetTransform().LocalScale(), Vector3::One());
    EXPECT_EQ(pooler->IdleCount("Burn"), 1u);
}

// Death ends the damage but not the object: the burn goes straight to its shrink, and 8 frames
// later it is still found under the unit.
TEST_F(Projectiles, ABurnOnAUnitThatDiesStopsAtOnce) {
    sceneManager.RegisterTemplate("TargetHit", [](SceneObject& root) {
        auto& effect = root.AddComponent<HitOrdinaryEffect>();
        effect.LeavesStatusEffectOnInfected = true;
        effect.statusEffect = "Burn";
    });
    setup = [](TestBullet& b) {
        b.HasTargetHitEffect = true;
        b.TargetHitEffectRef = "TargetHit";
    };
    FakeUnit& unit = Unit("Boat", {0.0f, 0.0f, 20.0f});
    Fire().OnHitTarget(unit, {});
    Frames(8);
    unit.alive = false;
    // Counted with no frame between the death and this line, so a single tick after it would make
    // the counts differ.
    const std::size_t ticks = unit.damageTaken.size();
    Frames(8);
    EXPECT_EQ(unit.damageTaken.size(), ticks);
    EXPECT_TRUE(unit.Owner().GetComponentInChildren<DamagePerSecondStatusEffect>()->IsShrinking());
}

// The first flight shortens the trail of a bullet that is later reused, so a new flight has to put
// back the creation time of 0.3. Otherwise the second one would start from about 0.081.
TEST_F(Projectiles, APooledCannonBulletStartsEachFlightWithTheTrailTimeItWasCreatedWith) {
    setup = [](TestBullet& b) {
        b.bulletHasTrail = true;
        b.minTrailSize = 0.05f;
        b.trailDisappearDuration = 0.25f;
        b.MaxDistanceFromPlayer = 50.0f;
    };
    TestBullet& bullet = Fire();
    EXPECT_FLOAT_EQ(bullet.CreatedTrailTime(), 0.3f);
    // Shortened in flight: the last step of the shrink leaves it one step short of the minimum.
    const float shortened = 0.3f + (0.05f - 0.3f) * (1.0f - Dt / 0.25f);
    // 13 steps in all put the bullet at about 40.6 units, inside its limit of 50, with the 0.25 s
    // shrink (8 steps) already over. Eight more steps would pass the limit, which sends it to the
    // pool.
    Frames(12);
    ASSERT_TRUE(bullet.IsFlying());
    EXPECT_FLOAT_EQ(bullet.trailRenderer->Time(), shortened);
    Frames(8);
    ASSERT_TRUE(InPool(bullet));
    TestBullet& again = Fire();
    EXPECT_EQ(&again, &bullet); // the same copy, reused
    EXPECT_FLOAT_EQ(again.trailRenderer->Time(), 0.3f);
    Frames(12);
    EXPECT_FLOAT_EQ(again.trailRenderer->Time(), shortened);
}

// The delay holds across separate effect objects: the second is taken at the same moment as the
// first and stays silent, and the third, six steps later, sounds again.
TEST_F(Projectiles, HitsWithinTheDelayOfEachOtherPlayOneHitSound) {
    auto& audio = TestScene().Spawn<AudioManager>("Audio");
    audio.isAudioEnabled = true;
    AudioClip clip("hit", 1.0f);
    sceneManager.RegisterTemplate("Loud", [&clip](SceneObject& root) {
        auto& source = root.AddComponent<AudioSource>();
        source.SetPlayOnAwake(false);
        source.SetClip(clip);
        auto& effect = root.AddComponent<HitOrdinaryEffect>();
        effect.audioSource = Handle<AudioSource>(&source);
        effect.delay = 0.1f;
    });
    Step(10, FrameLoop::DefaultFixedDeltaTime);
    auto* first = pooler->GetInstance<HitOrdinaryEffect>("Loud");
    auto* second = pooler->GetInstance<HitOrdinaryEffect>("Loud");
    EXPECT_TRUE(first->audioSource->IsPlaying());
    EXPECT_FALSE(second->audioSource->IsPlaying());
    Step(6, FrameLoop::DefaultFixedDeltaTime);
    auto* third = pooler->GetInstance<HitOrdinaryEffect>("Loud");
    EXPECT_TRUE(third->audioSource->IsPlaying());
}

// Ownership is looked up through the bullet's current weapon, so changing the weapon is enough to
// move the credit from warrior to npc and back.
TEST_F(Projectiles, AKillByAnNpcGunsProjectileIsReportedToThatOwnerAndDoesNotCountForThePlayer) {
    auto& npc = TestScene().Spawn<FakeWarrior>("Duelist");
    npc.info = Info(Info::WarriorType::NPC, "Duelist");
    auto& npcGun = TestScene().Spawn<Weapon>("NpcGun");
    npcGun.InitWeapon(&npc);
    std::vector<Modules::Common::Scripts::IDamageable*> reported;
    Subscription kills = npc.OnKilledDamageable().Subscribe(
        [&](Modules::Common::Scripts::IWarrior*, Modules::Common::Scripts::IDamageable* victim) {
            reported.push_back(victim);
        });
    FakeUnit& unit = Unit("Jet", {0.0f, 0.0f, 20.0f});
    TestBullet& bullet = Take();
    bullet.SetWeapon(&npcGun);
    // The unit's death step, as the battle runs it.
    Modules::Common::Scripts::IWarrior* killer = Modules::Common::Scripts::KillAttribution::OwnerOf(&bullet);
    EXPECT_EQ(killer, &npc);
    EXPECT_FALSE(Modules::Common::Scripts::KillAttribution::CountsForPlayer(killer));
    Modules::Common::Scripts::KillAttribution::ReportKill(&bullet, unit);
    EXPECT_EQ(reported, (std::vector<Modules::Common::Scripts::IDamageable*>{&unit}));
    // The player's bullet counts for the player.
    bullet.SetWeapon(gun);
    EXPECT_TRUE(Modules::Common::Scripts::KillAttribution::CountsForPlayer(
        Modules::Common::Scripts::KillAttribution::OwnerOf(&bullet)));
}

namespace {

// A small unit that reacts to projectiles the way the battle's unit does: on a "bullet" contact.
class ContactUnit final : public Component {
public:
    int bulletContacts = 0;

protected:
    void OnTriggerEnter(Collider& other) override {
        if (other.Owner().CompareTag(Projectile::Tag)) ++bulletContacts;
    }
};

} // namespace

// A bullet moving 10 units a frame can step right over a sphere 2 units wide, so the contact has
// to be found along the path, not just at the end positions.
TEST_F(Projectiles, AFastProjectileStillTouchesASmallUnitBetweenPhysicsSteps) {
    PhysicsWorld world{frameLoop};
    ASSERT_TRUE(WeaponTemplates::Register(sceneManager).Ok());
    // Tries a hit through the centre and one 0.5 off it, still inside the radius of 1.
    for (float lateral : {0.0f, 0.5f}) {
        SCOPED_TRACE(lateral);
        SceneObject& target = TestScene().CreateObject("Jet");
        target.GetTransform().SetPosition({lateral, 0.0f, 150.0f});
        target.AddComponent<Rigidbody>().SetIsKinematic(true);
        target.AddComponent<SphereCollider>().SetRadius(1.0f);
        auto& unit = target.AddComponent<ContactUnit>();
        auto* bullet = pooler->GetInstance<Projectile>(WeaponTemplates::DefaultCannonBullet);
        ASSERT_NE(bullet, nullptr);
        bullet->SetWeapon(gun);
        bullet->SetOrigin(*spawn);
        bullet->Shoot();
        // 150 units at about 10 a frame take some 15 frames, so 30 leave room; the bound makes a
        // miss fail the check below instead of looping for ever.
        for (int frame = 0; frame < 30 && unit.bulletContacts == 0; ++frame)
            Step(1, 1.0f / 60);
        EXPECT_EQ(unit.bulletContacts, 1); // about 10 units a frame against a unit 2 units wide
        bullet->ProjectileFinished();
        target.Destroy();
        Step(1, 1.0f / 60);
    }
}
