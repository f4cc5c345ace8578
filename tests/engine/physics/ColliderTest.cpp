/*
 * Checks the geometry of sphere, box and capsule colliders directly, without running a simulation
 * step. Each test places shapes through the PhysicsTest helpers, changes their transforms or
 * sizes, and asks for bounds, closest points or ray hits worked out by hand. The later tests cover
 * which rigidbody a collider belongs to as the hierarchy changes, and the refusal of negative
 * sizes.
 */
#include <gmock/gmock.h>

#include "tests/engine/physics/PhysicsTest.h"

using namespace engine;

namespace {

class ColliderTest : public PhysicsTest {};

// Compares each axis on its own, because rotations leave small rounding errors that an exact
// comparison would reject.
void ExpectVectorNear(Vector3 actual, Vector3 expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

TEST_F(ColliderTest, WorldScaleRotationAndCentreShapeTheBounds) {
    // Sphere: the largest scale axis scales the radius; the centre moves with scale and rotation.
    auto& sphere = Sphere("Sphere", {1, 2, 3}, 0.5f);
    sphere.SetCenter({1, 0, 0});
    sphere.GetTransform().SetLocalScale({2, 4, 1});
    sphere.GetTransform().SetRotation(Quaternion::Euler(0, 90, 0)); // local +x becomes world -z
    Bounds b = sphere.GetBounds();
    // The centre is scaled first, (1,0,0) to (2,0,0), then turned to (0,0,-2), then added to the
    // position (1,2,3), giving (1,2,1). The radius is 0.5 times the largest scale 4, so 2 on every
    // axis.
    ExpectVectorNear(b.center, {1, 2, 1});
    ExpectVectorNear(b.extents, {2, 2, 2});

    // Box: the size scales per axis and the box turns with the transform.
    auto& box = Box("Box", {0, 0, 0}, {2, 1, 1});
    box.GetTransform().SetLocalScale({1, 3, 1});
    box.GetTransform().SetRotation(Quaternion::Euler(0, 0, 90)); // local +x becomes world +y
    Bounds bb = box.GetBounds();
    // The scaled size is (2,3,1), with half sizes (1, 1.5, 0.5). The quarter turn about z swaps x
    // and y.
    ExpectVectorNear(bb.extents, {1.5f, 1, 0.5f});

    // Capsule along z: height scales with z, radius with the larger of x and y.
    auto& capsule = Place("Capsule", {0, 0, 0}).AddComponent<CapsuleCollider>();
    capsule.SetDirection(CapsuleDirection::Z);
    capsule.SetRadius(0.5f);
    capsule.SetHeight(4.0f);
    capsule.GetTransform().SetLocalScale({2, 1, 3});
    Bounds cb = capsule.GetBounds();
    // Radius 0.5 times 2 gives 1, and height 4 times 3 gives 12, so 6 each way along z. The height
    // includes the round caps; otherwise the extent would be 7.
    ExpectVectorNear(cb.extents, {1, 1, 6});

    // The same box under an unmoved parent gives the same shape (roots take a shorter path).
    SceneObject& holder = Place("Holder", {0, 0, 0});
    SceneObject& nested = Place("Nested", {0, 0, 0}, &holder);
    auto& nestedBox = nested.AddComponent<BoxCollider>();
    nestedBox.SetSize({2, 1, 1});
    nested.GetTransform().SetLocalScale({1, 3, 1});
    nested.GetTransform().SetRotation(Quaternion::Euler(0, 0, 90));
    ExpectVectorNear(nestedBox.GetBounds().extents, bb.extents);
    // The query lies beyond the box on all three axes, so the answer is the corner (1.5, 1, 0.5).
    // It would show a wrong rotation or scale on either path.
    ExpectVectorNear(nestedBox.ClosestPoint({5, 5, 5}), box.ClosestPoint({5, 5, 5}));

    // A child inherits its parent's scale.
    SceneObject& parent = Place("Parent", {10, 0, 0});
    parent.GetTransform().SetLocalScale({3, 3, 3});
    SceneObject& child = Place("Child", {10, 0, 0}, &parent);
    auto& inherited = child.AddComponent<SphereCollider>();
    // The child's own scale is untouched. A new sphere collider has radius 0.5, and the parent's 3
    // makes it 1.5.
    ExpectVectorNear(inherited.GetBounds().extents, {1.5f, 1.5f, 1.5f});
}

// A query outside a shape is projected onto its surface, while a query inside comes back unchanged
// rather than being pushed out to the nearest face.
TEST_F(ColliderTest, ClosestPointIsOnTheSurfaceOrThePointItselfInside) {
    auto& sphere = Sphere("Sphere", {0, 0, 0}, 1.0f);
    auto& box = Box("Box", {10, 0, 0}, {2, 2, 2});
    box.GetTransform().SetRotation(Quaternion::Euler(0, 45, 0));
    auto& capsule = Place("Capsule", {20, 0, 0}).AddComponent<CapsuleCollider>(); // y from -1 to 1

    struct Case {
        const char* name;
        Collider* collider;
        Vector3 query;
        Vector3 expected;
    };
    // Half the diagonal of a 2 by 2 square. Turned by 45 degrees about y, the box points an edge
    // along x, which reaches 10 + 1.414 instead of 11.
    const float diagonal = std::sqrt(2.0f);
    // The capsule's straight part runs from y = -0.5 to 0.5. The side query at y = 0.25 therefore
    // keeps its height and lands one radius from the axis, at x = 20.5, while the query from above
    // meets the cap at y = 1.
    const Case cases[] = {
        {"sphere outside", &sphere, {0, 5, 0}, {0, 1, 0}},
        {"sphere inside", &sphere, {0.2f, 0.1f, 0}, {0.2f, 0.1f, 0}},
        {"turned box, towards a corner", &box, {15, 0, 0}, {10 + diagonal, 0, 0}},
        {"turned box, inside", &box, {10.5f, 0.5f, 0}, {10.5f, 0.5f, 0}},
        {"capsule cap", &capsule, {20, 5, 0}, {20, 1, 0}},
        {"capsule side", &capsule, {23, 0.25f, 0}, {20.5f, 0.25f, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ExpectVectorNear(c.collider->ClosestPoint(c.query), c.expected);
    }
}

TEST_F(ColliderTest, RaycastAgainstOneColliderGivesPointNormalAndDistance) {
    auto& box = Box("Box", {0, 0, 10}, {2, 2, 2});
    box.Owner().SetLayer(LayerMask::IgnoreRaycastLayer); // a single-collider cast ignores layers
    box.SetIsTrigger(true);                              // and trigger flags

    // The box spans z from 9 to 11, so the ray meets the near face after 9 units, and the normal
    // points back towards the ray's origin.
    auto hit = box.Raycast({{0, 0, 0}, {0, 0, 1}}, 100.0f);
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit->distance, 9.0f, 1e-5f);
    ExpectVectorNear(hit->point, {0, 0, 9});
    ExpectVectorNear(hit->normal, {0, 0, -1});
    EXPECT_EQ(hit->collider.Get(), &box);
    EXPECT_EQ(hit->transform.Get(), &box.GetTransform());

    // The face is 9 units away, so a limit of 8.5 stops short of it.
    EXPECT_FALSE(box.Raycast({{0, 0, 0}, {0, 0, 1}}, 8.5f)) << "beyond the maximum distance";
    EXPECT_FALSE(box.Raycast({{0, 0, 0}, {0, 1, 0}}, 100.0f)) << "pointing away";
    EXPECT_FALSE(box.Raycast({{0, 0, 10}, {0, 0, 1}}, 100.0f)) << "starting inside";

    box.GetTransform().SetLocalScale({1, 1, 4}); // now from z = 6 to 14
    // The half depth is now 4, which puts the near face at 10 - 4 = 6. No step runs in between, so
    // the cast has to use the transform as it stands now.
    hit = box.Raycast({{0, 0, 0}, {0, 0, 1}}, 100.0f);
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit->distance, 6.0f, 1e-5f);
}

TEST_F(ColliderTest, RaycastHitsCapsuleSidesAndCaps) {
    auto& capsule = Place("Capsule", {0, 0, 0}).AddComponent<CapsuleCollider>(); // y from -1 to 1, r 0.5
    struct Case {
        const char* name;
        Ray ray;
        float distance;
        Vector3 normal;
    };
    // Expected distances are measured to the surface: from x = -5 to -0.5 is 4.5, from y = 5 down
    // to 1 is 4, and from y = -4 up to -1 is 3.
    const Case cases[] = {
        {"side", {{-5, 0.2f, 0}, {1, 0, 0}}, 4.5f, {-1, 0, 0}},
        {"top cap", {{0, 5, 0}, {0, -1, 0}}, 4.0f, {0, 1, 0}},
        {"bottom cap from below", {{0, -4, 0}, {0, 1, 0}}, 3.0f, {0, -1, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto hit = capsule.Raycast(c.ray, 100.0f);
        // Must be an assert, since the lines below read through the hit.
        ASSERT_TRUE(hit);
        EXPECT_NEAR(hit->distance, c.distance, 1e-4f);
        ExpectVectorNear(hit->normal, c.normal);
    }
    EXPECT_FALSE(capsule.Raycast({{-5, 1.6f, 0}, {1, 0, 0}}, 100.0f)) << "passing above the cap";
}

TEST_F(ColliderTest, ShortCapsuleIsASphere) {
    auto& capsule = Place("Capsule", {0, 0, 0}).AddComponent<CapsuleCollider>();
    capsule.SetRadius(1.0f);
    capsule.SetHeight(0.5f);
    // The height 0.5 is less than twice the radius, so no straight part is left and the radius
    // alone sets the size. Half the height would wrongly give 0.25 on y.
    ExpectVectorNear(capsule.GetBounds().extents, {1, 1, 1});
}

// The same collider is asked again after each change, so the answer must follow bodies being
// added, disabled or cut off by a new parent.
TEST_F(ColliderTest, AttachedRigidbodyIsTheNearestEnabledBodyUpTheHierarchy) {
    SceneObject& root = Place("Root", {0, 0, 0});
    auto& rootBody = root.AddComponent<Rigidbody>();
    SceneObject& middle = Place("Middle", {0, 0, 0}, &root);
    SceneObject& leaf = Place("Leaf", {0, 0, 0}, &middle);
    auto& collider = leaf.AddComponent<SphereCollider>();
    EXPECT_EQ(collider.AttachedRigidbody(), &rootBody);

    auto& middleBody = middle.AddComponent<Rigidbody>();
    EXPECT_EQ(collider.AttachedRigidbody(), &middleBody);
    middleBody.SetEnabled(false);
    // A disabled body is skipped and the search goes on upwards to the root's body.
    EXPECT_EQ(collider.AttachedRigidbody(), &rootBody);

    leaf.GetTransform().SetParent(nullptr);
    EXPECT_EQ(collider.AttachedRigidbody(), nullptr);
    // The link is kept from both ends: once the leaf has left the hierarchy, the old body must no
    // longer list its collider.
    EXPECT_TRUE(rootBody.AttachedColliders().empty());
}

TEST_F(ColliderTest, RejectsNegativeSizes) {
    auto& sphere = Sphere("Sphere", {0, 0, 0}, 1.0f);
    // A refused value must leave the old one in place, which the following check confirms.
    EXPECT_THROW(sphere.SetRadius(-1.0f), std::logic_error);
    EXPECT_FLOAT_EQ(sphere.Radius(), 1.0f);
    auto& box = Box("Box", {0, 0, 0}, {1, 1, 1});
    // One negative axis rejects the whole vector, so the valid axes are not stored either.
    EXPECT_THROW(box.SetSize({1, -1, 1}), std::logic_error);
    EXPECT_EQ(box.Size(), Vector3::One());
}

} // namespace
