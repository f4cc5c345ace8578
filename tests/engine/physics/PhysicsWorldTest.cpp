/*
 * Tests the physics world's queries and its search for overlapping pairs. The query tests share a
 * row of colliders along +x, built by the fixture's constructor, and compare names in the order
 * the world returns them, so both the set and the nearest-first order are checked. The pair tests
 * treat the brute-force broadphase as the reference and require sweep and prune to agree with it,
 * first on random crowds and then over many steps of movement. Both also compare the contact count
 * after Simulate with the number of pairs found.
 */
#include <algorithm>

#include <gmock/gmock.h>

#include "engine/core/Random.h"
#include "tests/engine/physics/PhysicsTest.h"

using namespace engine;
using ::testing::ElementsAreArray;

namespace {

// Keeps the order of the result, as the tests check order as well as content.
std::vector<std::string> NamesOf(const std::vector<Collider*>& colliders) {
    std::vector<std::string> out;
    for (Collider* c : colliders)
        out.push_back(c->Name());
    return out;
}
std::vector<std::string> NamesOf(const std::vector<RaycastHit>& hits) {
    std::vector<std::string> out;
    for (const RaycastHit& h : hits)
        out.push_back(h.collider->Name());
    return out;
}

// Colliders along +x: Disabled (3), Inactive (4), Near (5), Box (10, layer 8), Trigger (15),
// Far (20, capsule, layer 9).
class Queries : public PhysicsTest {
protected:
    Queries() {
        // These two stand in front of Near, so a query that failed to skip them would report them
        // first.
        Sphere("Disabled", {3, 0, 0}, 0.5f).SetEnabled(false);
        Sphere("Inactive", {4, 0, 0}, 0.5f).Owner().SetActive(false);
        // The body lets the raycast test check that a hit carries its collider's rigidbody.
        Sphere("Near", {5, 0, 0}, 0.5f, Body::Kinematic);
        Box("Box", {10, 0, 0}, {1, 1, 1}).Owner().SetLayer(8);
        Sphere("Trigger", {15, 0, 0}, 0.5f, Body::None, Trigger::Yes);
        SceneObject& far = Place("Far", {20, 0, 0});
        far.SetLayer(9);
        far.AddComponent<CapsuleCollider>();
    }
};

// One ray from the origin along +x, answered by both Raycast and RaycastAll.
struct RayCase {
    const char* name;
    int mask;
    QueryTriggerInteraction triggers;
    float maxDistance;
    std::vector<std::string> hits; // nearest first; the first is Raycast's answer
};

TEST_F(Queries, RaycastsGiveTheNearestHitAndRespectMasksTriggersAndDisabledColliders) {
    using Q = QueryTriggerInteraction;
    // The mask ~1 clears bit 0, the default layer, and leaves Box on layer 8 and Far on layer 9. A
    // reach of 12 includes Box, whose face is at 9.5, but not Trigger, whose surface starts at
    // 14.5. A reach of 19 ends before Far's surface. UseGlobal finds triggers here because the
    // world's setting has not been changed.
    const RayCase cases[] = {
        {"everything", LayerMask::AllLayers, Q::UseGlobal, 100, {"Near", "Box", "Trigger", "Far"}},
        {"enemy layer only", 1 << 8, Q::UseGlobal, 100, {"Box"}},
        {"all but default", ~1, Q::UseGlobal, 100, {"Box", "Far"}},
        {"triggers ignored", LayerMask::AllLayers, Q::Ignore, 100, {"Near", "Box", "Far"}},
        {"short ray", LayerMask::AllLayers, Q::Collide, 12, {"Near", "Box"}},
        {"nothing in reach", 1 << 9, Q::UseGlobal, 19, {}},
        {"empty mask", 0, Q::Collide, 100, {}},
    };
    for (const RayCase& c : cases) {
        SCOPED_TRACE(c.name);
        auto hit = world.Raycast({0, 0, 0}, {1, 0, 0}, c.maxDistance, c.mask, c.triggers);
        // Leaves the test on a hit that was not expected, so front() below is never called on an
        // empty list.
        ASSERT_EQ(hit.has_value(), !c.hits.empty());
        if (hit) {
            EXPECT_EQ(hit->collider->Name(), c.hits.front());
        }
        EXPECT_THAT(NamesOf(world.RaycastAll({0, 0, 0}, {1, 0, 0}, c.maxDistance, c.mask, c.triggers)),
                    ElementsAreArray(c.hits));
    }

    auto hit = world.Raycast({0, 0, 0}, {2, 0, 0}); // directions need not be unit
    ASSERT_TRUE(hit);
    // Distance is in world units whatever the direction's length: 5 - 0.5 = 4.5, not the 2.25 that
    // a multiple of (2, 0, 0) would give.
    EXPECT_NEAR(hit->distance, 4.5f, 1e-5f);
    EXPECT_NEAR(hit->point.x, 4.5f, 1e-5f);
    EXPECT_NEAR(hit->normal.x, -1.0f, 1e-5f);
    EXPECT_EQ(hit->rigidbody.Get(), hit->collider->AttachedRigidbody());
    // Without this the comparison above would also pass with two null pointers.
    EXPECT_TRUE(hit->rigidbody);
}

TEST_F(Queries, GlobalTriggerOptionAndIgnoreRaycastLayer) {
    // Changes what UseGlobal means for this world; a query that passes Collide itself still finds
    // triggers.
    world.SetQueriesHitTriggers(false);
    EXPECT_THAT(NamesOf(world.RaycastAll({0, 0, 0}, {1, 0, 0})), ElementsAreArray({"Near", "Box", "Far"}));
    EXPECT_THAT(NamesOf(world.RaycastAll({0, 0, 0}, {1, 0, 0}, 100, LayerMask::AllLayers,
                                         QueryTriggerInteraction::Collide)),
                ElementsAreArray({"Near", "Box", "Trigger", "Far"}));

    // Near stays in the scene but leaves the default mask, so Box becomes the nearest hit.
    TestScene().Find("Near")->SetLayer(LayerMask::IgnoreRaycastLayer);
    EXPECT_EQ(world.Raycast({0, 0, 0}, {1, 0, 0})->collider->Name(), "Box")
        << "default mask skips Ignore Raycast";
}

TEST_F(Queries, RayStartingInsideAColliderPassesThroughIt) {
    // The ray starts at the centre of Box. Neither its entry nor its exit face counts, Near lies
    // behind the start, and so the next surface, Trigger's at 14.5, is the answer.
    auto hit = world.Raycast({10, 0, 0}, {1, 0, 0});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider->Name(), "Trigger");
}

TEST_F(Queries, QueriesSeeTransformsMovedSinceTheLastStep) {
    // No frame is stepped in this test, so the queries themselves must pick up the move, the new
    // collider and the destruction. Near's surface is now at 7 - 0.5 = 6.5.
    TestScene().Find("Near")->GetTransform().SetPosition({7, 0, 0});
    EXPECT_NEAR(world.Raycast({0, 0, 0}, {1, 0, 0})->distance, 6.5f, 1e-5f);
    SphereCollider& late = Sphere("Late", {1, 0, 0}, 0.25f);
    EXPECT_EQ(world.Raycast({0, 0, 0}, {1, 0, 0})->collider.Get(), &late);
    late.Owner().Destroy();
    EXPECT_EQ(world.Raycast({0, 0, 0}, {1, 0, 0})->collider->Name(), "Near")
        << "destroyed at once for queries";
}

// One sphere overlap, checked through both OverlapSphere and CheckSphere.
struct OverlapCase {
    const char* name;
    int mask;
    QueryTriggerInteraction triggers;
    std::vector<std::string> colliders; // nearest surface first
};

TEST_F(Queries, OverlapsListTouchingCollidersNearestFirst) {
    using Q = QueryTriggerInteraction;
    // Around x = 9 with radius 6: Box 0.5 away, Near 3.5, Trigger 5.5; Inactive (4.5) and
    // Disabled (5.5) would be in reach.
    const OverlapCase cases[] = {
        {"everything", LayerMask::AllLayers, Q::UseGlobal, {"Box", "Near", "Trigger"}},
        {"enemy layer", 1 << 8, Q::UseGlobal, {"Box"}},
        {"no triggers", LayerMask::AllLayers, Q::Ignore, {"Box", "Near"}},
        {"far layer", 1 << 9, Q::UseGlobal, {}},
    };
    for (const OverlapCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_THAT(NamesOf(world.OverlapSphere({9, 0, 0}, 6.0f, c.mask, c.triggers)),
                    ElementsAreArray(c.colliders));
        // CheckSphere must agree with the list: true exactly when the list has an entry.
        EXPECT_EQ(world.CheckSphere({9, 0, 0}, 6.0f, c.mask, c.triggers), !c.colliders.empty());
    }
    // OverlapBox takes half extents. Half extent 1 around x = 9 reaches 10 and so enters Box,
    // which starts at 9.5; half extent 0.4 ends at 9.4 and misses it. The turned box below reaches
    // 8.95 + 0.57 = 9.52, where an unturned one would end at 9.35.
    EXPECT_THAT(NamesOf(world.OverlapBox({9, 0, 0}, {1, 1, 1})), ElementsAreArray({"Box"}));
    EXPECT_THAT(NamesOf(world.OverlapBox({9, 0, 0}, {0.4f, 0.4f, 0.4f})), ::testing::IsEmpty());
    // A box turned 45 degrees about y reaches 0.4 * sqrt(2) = 0.57 along x: into Box (from 9.5).
    EXPECT_THAT(NamesOf(world.OverlapBox({8.95f, 0, 0}, {0.4f, 0.4f, 0.4f}, Quaternion::Euler(0, 45, 0))),
                ElementsAreArray({"Box"}));
    // The probe box starts at y = 0.8 on the capsule's axis, higher than a sphere of radius 0.5
    // would reach, so it finds the upper part of the upright capsule.
    EXPECT_TRUE(
        world.CheckBox({20, 0.9f, 0}, {0.1f, 0.1f, 0.1f}, Quaternion::Identity(), LayerMask::AllLayers));
}

TEST_F(Queries, SphereCastFindsWhatAThinRayMisses) {
    EXPECT_FALSE(world.Raycast({0, 1.2f, 0}, {1, 0, 0}));
    auto hit = world.SphereCast({0, 1.2f, 0}, 1.0f, {1, 0, 0});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider->Name(), "Near");
    // The cast sphere touches Near when the centres are 1 + 0.5 = 1.5 apart. With a height
    // difference of 1.2 that leaves sqrt(1.5^2 - 1.2^2) = 0.9 along x, so the distance is 5 - 0.9
    // = 4.1.
    EXPECT_NEAR(hit->distance, 4.1f, 1e-4f);
}

TEST_F(Queries, PhysicsFacadeUsesTheCurrentWorld) {
    EXPECT_EQ(&PhysicsWorld::Current(), &world);
    EXPECT_EQ(Physics::Raycast({0, 0, 0}, {1, 0, 0})->collider->Name(), "Near");
    EXPECT_EQ(Physics::OverlapSphere({10, 0, 0}, 0.1f).size(), 1u);
    // Set through the facade and read back from the world, which shows that writes reach the same
    // world as queries.
    Physics::SetGravity({0, -1, 0});
    EXPECT_EQ(world.Gravity(), Vector3(0, -1, 0));
}

TEST_F(Queries, LayerSettingsRejectOutOfRangeLayers) {
    // Valid layers run from 0 to 31, one for each bit of a 32-bit mask; 32 and -1 are the first
    // values outside on either side.
    EXPECT_THROW(world.IgnoreLayerCollision(0, 32), std::logic_error);
    EXPECT_THROW((void)world.GetIgnoreLayerCollision(-1, 0), std::logic_error);
    EXPECT_EQ(world.GetLayerCollisionMask(3), LayerMask::AllLayers);
    world.IgnoreLayerCollision(3, 3);
    // Ignoring layer 3 against itself clears only bit 3 of its own mask.
    EXPECT_EQ(world.GetLayerCollisionMask(3), ~(1 << 3));
    // A step must have a positive length; zero is refused rather than treated as a step that does
    // nothing.
    EXPECT_THROW(world.Simulate(0.0f), std::logic_error);
}

// A crowd like the benchmark's: moving sphere triggers on kinematic bodies, boxes (some turned,
// some on dynamic bodies) among them.
void BuildRandomScene(PhysicsTest& test, Scene& scene, std::uint32_t seed, int spheres, int boxes) {
    (void)test;
    RandomGenerator random(seed);
    for (int i = 0; i < spheres; ++i) {
        SceneObject& o = scene.CreateObject("Sphere");
        // Draws in a braced list run from left to right, so x, y and z take the same draws from a
        // seed on any compiler.
        o.GetTransform().SetPosition(
            {random.Range(-40.0f, 40.0f), random.Range(-10.0f, 10.0f), random.Range(-40.0f, 40.0f)});
        o.AddComponent<Rigidbody>().SetIsKinematic(true);
        auto& c = o.AddComponent<SphereCollider>();
        c.SetRadius(random.Range(0.3f, 1.2f));
        // With each sphere a trigger, contacts that are not triggers can come only from pairs of
        // boxes.
        c.SetIsTrigger(true);
    }
    for (int i = 0; i < boxes; ++i) {
        SceneObject& o = scene.CreateObject("Box");
        o.GetTransform().SetPosition(
            {random.Range(-40.0f, 40.0f), random.Range(-10.0f, 10.0f), random.Range(-40.0f, 40.0f)});
        o.GetTransform().SetRotation(
            Quaternion::Euler(random.Range(0.0f, 90.0f), random.Range(0.0f, 90.0f), 0));
        // Boxes with an even index get a dynamic body and the others stay static, so the crowd
        // mixes both kinds. Gravity is off for these bodies.
        if (i % 2 == 0) o.AddComponent<Rigidbody>().SetUseGravity(false);
        o.AddComponent<BoxCollider>().SetSize(
            {random.Range(1.0f, 6.0f), random.Range(1.0f, 6.0f), random.Range(1.0f, 6.0f)});
    }
}

TEST_F(Queries, SweepAndPruneFindsExactlyTheBruteForceContacts) {
    for (std::uint32_t seed : {1u, 2u}) {
        SCOPED_TRACE(seed);
        for (SceneObject* o : TestScene().RootObjects())
            o->Destroy();
        // Runs one short frame between destroying the old objects and building the next crowd, so
        // the seeds do not share a scene.
        Step(1, 0.001f);
        BuildRandomScene(*this, TestScene(), seed, 1000, 100);

        auto brute = world.FindOverlappingPairs(Broadphase::BruteForce);
        auto sweep = world.FindOverlappingPairs(Broadphase::SweepAndPrune);
        // Two empty lists would be equal too, so the crowd must first prove that it has many
        // pairs, and some that are not triggers.
        EXPECT_GT(brute.size(), 100u);
        EXPECT_TRUE(std::any_of(brute.begin(), brute.end(), [](const auto& p) { return !p.isTrigger; }));
        EXPECT_TRUE(brute == sweep);

        // Stepping with either method keeps the same contacts. Kinematic bodies only, so the
        // response moves nothing between the two steps.
        for (Rigidbody* body : sceneManager.FindObjectsOfType<Rigidbody>())
            body->SetIsKinematic(true);
        // Counted again after the bodies became kinematic, as the kind of a body can decide
        // whether a pair counts.
        std::size_t expected = world.FindOverlappingPairs(Broadphase::BruteForce).size();
        world.SetBroadphase(Broadphase::BruteForce);
        world.Simulate(FixedDt);
        EXPECT_EQ(world.ContactCount(), expected);
        // Switching on a live world must not lose or double contacts: this step starts with those
        // kept by the brute-force step.
        world.SetBroadphase(Broadphase::SweepAndPrune);
        world.Simulate(FixedDt);
        EXPECT_EQ(world.ContactCount(), expected);
    }
}

// A battle's field: far wider than its colliders, a ground under all of them, outliers far
// away, and layers that ignore each other. The sweep keeps its order and stripes from step to
// step, so the comparison runs over many steps of movement.
TEST_F(Queries, SweepAndPruneKeepsTheBruteForceContactsWhileAWideFieldMoves) {
    RandomGenerator random(5);
    constexpr int Enemy = 8, Shot = 9;
    // With both layers ignoring themselves, enemies can pair with shots but not with enemies, and
    // shots not with shots. Both broadphases must apply this filter alike.
    world.IgnoreLayerCollision(Enemy, Enemy);
    world.IgnoreLayerCollision(Shot, Shot);
    // The top is at y = -1 + 2 / 2 = 0 and the sides reach 200 in x and z, the same range the
    // movers start in. On x and z its bounds therefore overlap those of nearly the whole field.
    Box("Ground", {0, -1, 0}, {400, 2, 400});
    Box("FarAway", {5000, 0, 0}, {2, 2, 2}, Body::Kinematic);
    std::vector<std::pair<Rigidbody*, Vector3>> movers;
    for (int i = 0; i < 300; ++i) {
        // One in three is an enemy: 100 large boxes and 200 small shots.
        const bool shot = i % 3 != 0;
        Vector3 at{random.Range(-200.0f, 200.0f), random.Range(0.0f, 40.0f), random.Range(-200.0f, 200.0f)};
        // The casts give both branches the type Collider&; the conditional operator cannot find a
        // common type for two sibling classes by itself.
        Collider& c = shot ? static_cast<Collider&>(Sphere("Shot", at, 2.0f, Body::Kinematic, Trigger::Yes))
                           : static_cast<Collider&>(Box("Enemy", at, {14, 4, 14}, Body::Kinematic));
        c.Owner().SetLayer(shot ? Shot : Enemy);
        // At a fixed step of 0.02 a mover travels 0.4 to 3 units each step, so the fastest cover
        // 120 units in 40 steps and the order along an axis keeps changing.
        movers.emplace_back(c.AttachedRigidbody(), random.OnUnitSphere() * random.Range(20.0f, 150.0f));
    }
    world.SetBroadphase(Broadphase::SweepAndPrune);
    std::size_t most = 0;
    for (int step = 0; step < 40; ++step) {
        SCOPED_TRACE(step);
        // MovePosition acts at once on a kinematic body, so Position() already holds the new place
        // when the next step adds to it.
        for (auto& [body, velocity] : movers)
            body->MovePosition(body->Position() + velocity * FixedDt);
        world.Simulate(FixedDt);
        const auto brute = world.FindOverlappingPairs(Broadphase::BruteForce);
        // Stops at the first step that differs, since later steps would start from an order that
        // has already gone wrong.
        ASSERT_TRUE(brute == world.FindOverlappingPairs(Broadphase::SweepAndPrune));
        EXPECT_EQ(world.ContactCount(), brute.size());
        most = std::max(most, brute.size());
    }
    EXPECT_GT(most, 20u) << "the field must have contacts to compare";
}

} // namespace
