/*
 * Checks that the raycaster answers from the current physics world with the nearest collider's own
 * object, obeys its distance and layer mask, and finds nothing when no world exists.
 */
#include <gtest/gtest.h>

#include "engine/physics/PhysicsWorldRaycaster.h"
#include "tests/engine/physics/PhysicsTest.h"

using namespace engine;

namespace {

class PhysicsWorldRaycasterTest : public PhysicsTest {};

TEST_F(PhysicsWorldRaycasterTest, CameraRayFindsTheNearestColliderObject) {
    SceneObject& root = Place("Building", {0, 0, 10});
    SceneObject& part = Place("Roof", {0, 0, 10}, &root);
    part.AddComponent<BoxCollider>().SetSize({2, 2, 2});
    Sphere("Behind", {0, 0, 20}, 1.0f);
    // Its surface at z = 4.5 is nearer than the roof's, so it would win if the initial mask let
    // its layer through.
    Sphere("Hidden", {0, 0, 5}, 0.5f).Owner().SetLayer(LayerMask::IgnoreRaycastLayer);

    PhysicsWorldRaycaster raycaster;
    auto hit = raycaster.Raycast({{0, 0, 0}, {0, 0, 1}}, 100.0f);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->object, &part) << "the collider's own object, not its parent";
    EXPECT_NEAR(hit->distance, 9.0f, 1e-5f);
    EXPECT_NEAR(hit->normal.z, -1.0f, 1e-5f);
    // The roof's cube of edge 2 at z = 10 begins at z = 9, just out of reach of 8 units.
    EXPECT_FALSE(raycaster.Raycast({{0, 0, 0}, {0, 0, 1}}, 8.0f));

    raycaster.SetMask(LayerMask::AllLayers);
    EXPECT_EQ(raycaster.Raycast({{0, 0, 0}, {0, 0, 1}}, 100.0f)->object->Name(), "Hidden");
}

// A plain TEST, because the fixture would create a world.
TEST(PhysicsWorldRaycaster, FindsNothingWithoutAWorld) {
    ASSERT_EQ(PhysicsWorld::TryCurrent(), nullptr);
    PhysicsWorldRaycaster raycaster;
    EXPECT_FALSE(raycaster.Raycast({{0, 0, 0}, {0, 0, 1}}, 100.0f));
}

} // namespace
