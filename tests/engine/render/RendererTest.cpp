/*
 * Exercises how a renderer shares or copies its materials, how its world bounds are derived from a
 * local box, and when a camera counts it as visible. Materials start out shared, and asking the
 * renderer for its own replaces the slot with a copy that later reads return. Bounds start from a
 * local box, either set by hand or taken from the mesh in a MeshFilter, and pass through the
 * object's transform. The visibility tests then place such a box in front of a camera and vary one
 * condition at a time.
 */
#include "engine/render/Renderer.h"

#include <gtest/gtest.h>

#include <array>
#include <stdexcept>

#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "tests/engine/render/RenderTest.h"

using namespace engine;

namespace {

class RendererTest : public RenderTest {
protected:
    Renderer& MakeRenderer(std::string name) { return TestScene().Spawn<Renderer>(std::move(name)); }
};

// Extents are half sizes, so a box measuring 2 by 4 by 6 is expected as {1, 2, 3}. ExpectNear
// widens its tolerance with the size of the expected vector.
void ExpectBoundsNear(const Bounds& actual, const Bounds& expected) {
    ExpectNear(actual.center, expected.center);
    ExpectNear(actual.extents, expected.extents);
}

} // namespace

TEST_F(RendererTest, SharedMaterialStaysSharedUntilTheRendererAsksForItsOwn) {
    auto hull = Material::Create("Hull");
    hull->SetColor(Color::White());
    Renderer& a = MakeRenderer("A");
    Renderer& b = MakeRenderer("B");
    a.SetSharedMaterial(hull);
    b.SetSharedMaterial(hull);

    // The first call copies the shared material, adds "(Instance)" to the name and puts the copy
    // in the slot, so SharedMaterial returns the copy from then on.
    auto own = a.GetMaterial();
    ASSERT_NE(own, nullptr);
    EXPECT_NE(own, hull);
    EXPECT_EQ(own->Name(), "Hull (Instance)");
    EXPECT_TRUE(a.HasInstancedMaterial());
    // The copy is made once and then used as the renderer's material.
    EXPECT_EQ(a.GetMaterial(), own);
    EXPECT_EQ(a.SharedMaterial(), own);

    // Turning the copy red must reach neither the original nor the other renderer that still
    // points at it.
    own->SetColor(Color::Red());
    EXPECT_EQ(hull->GetColor(), Color::White());
    EXPECT_EQ(b.SharedMaterial(), hull);
    EXPECT_FALSE(b.HasInstancedMaterial());

    // Setting the shared material again shares it; the next own copy is a new one.
    a.SetSharedMaterial(hull);
    EXPECT_FALSE(a.HasInstancedMaterial());
    auto second = a.GetMaterial();
    EXPECT_NE(second, own);
    // White shows that the new copy was made from hull and not from the earlier copy, which is
    // red.
    EXPECT_EQ(second->GetColor(), Color::White());

    // A material set as the renderer's own is used as it is.
    auto custom = Material::Create("Custom");
    // The material counts as the renderer's own already, so GetMaterial returns this same pointer
    // without making another copy.
    a.SetMaterial(custom);
    EXPECT_EQ(a.GetMaterial(), custom);
}

TEST_F(RendererTest, EverySlotGetsItsOwnCopyInOrder) {
    auto body = Material::Create("Body");
    auto glass = Material::Create("Glass");
    Renderer& renderer = MakeRenderer("Aircraft");
    // Body fills slots 0 and 2 on purpose, to see whether copies are made per slot or per distinct
    // material.
    renderer.SetSharedMaterials({body, glass, body});

    std::vector<std::shared_ptr<Material>> own = renderer.GetMaterials();
    ASSERT_EQ(own.size(), 3u);
    EXPECT_EQ(own[0]->Name(), "Body (Instance)");
    EXPECT_EQ(own[1]->Name(), "Glass (Instance)");
    // A material used in two slots gets two copies.
    EXPECT_NE(own[0], own[2]);
    // Comparing vectors of shared_ptr compares addresses, so these two checks prove that the same
    // copies come back and no new ones are made.
    EXPECT_EQ(renderer.SharedMaterials(), own);
    EXPECT_EQ(renderer.GetMaterials(), own);

    // Copy, replace one slot, assign back: the tier switch's way of changing one slot.
    std::vector<std::shared_ptr<Material>> slots = renderer.SharedMaterials();
    auto low = Material::Create("Low");
    // The vector is a local copy, so this has no effect on the renderer until SetSharedMaterials
    // hands it back. Slot 0 keeps its earlier copy throughout.
    slots[1] = low;
    renderer.SetSharedMaterials(slots);
    EXPECT_EQ(renderer.SharedMaterials()[1], low);
    EXPECT_EQ(renderer.SharedMaterials()[0], own[0]);

    // With no material set, the getters return null, but asking whether the material is instanced
    // throws.
    Renderer& empty = MakeRenderer("Empty");
    EXPECT_EQ(empty.GetMaterial(), nullptr);
    EXPECT_EQ(empty.SharedMaterial(), nullptr);
    EXPECT_THROW((void)empty.HasInstancedMaterial(), std::logic_error);
}

TEST_F(RendererTest, WorldBoundsFollowPositionRotationAndScale) {
    Renderer& renderer = MakeRenderer("Crate");
    // The box is off centre: it spans 0 to 2 in x, -2 to 2 in y and -3 to 3 in z. That way a
    // transform that forgot to move the centre would be noticed.
    renderer.SetLocalBounds({{1, 0, 0}, {1, 2, 3}});
    Transform& t = renderer.GetTransform();

    t.SetPosition({10, 0, 0});
    ExpectBoundsNear(renderer.WorldBounds(), {{11, 0, 0}, {1, 2, 3}});

    t.SetLocalScale({2, 2, 2});
    // Scale acts on the offset as well as the size: the centre is 10 + 1 * 2 = 12 and the extents
    // double.
    ExpectBoundsNear(renderer.WorldBounds(), {{12, 0, 0}, {2, 4, 6}});

    // A quarter turn about the vertical swaps the x and z extents.
    t.SetRotation(Quaternion::Euler(0, 90, 0));
    // The scaled extents {2, 4, 6} become {6, 4, 2}. Taking the centre from TransformPoint keeps
    // the check independent of which way the turn goes.
    ExpectBoundsNear(renderer.WorldBounds(), {t.TransformPoint({1, 0, 0}), {6, 4, 2}});

    // Under a parent and at 45 degrees, the box still holds every corner, touching each face.
    SceneObject& parent = TestScene().CreateObject("Parent");
    parent.GetTransform().SetPosition({0, 5, 0});
    parent.GetTransform().SetLocalScale({1, 3, 1});
    t.SetParent(&parent.GetTransform(), false);
    // All three local values are set again after parenting, so nothing from the earlier steps
    // leaks into the result. The world position comes from the parent, and so does the factor of 3
    // in y.
    t.SetLocalPosition({0, 0, 0});
    t.SetLocalScale({1, 1, 1});
    t.SetLocalRotation(Quaternion::Euler(0, 45, 0));
    Bounds world = renderer.WorldBounds();
    // The seeds are swapped, with lo starting at the box maximum and hi at the minimum. The
    // corners must then pull them out to the opposite faces, so a box that is too large fails the
    // comparison after the loop.
    Vector3 lo = world.Max(), hi = world.Min();
    for (int i = 0; i < 8; ++i) {
        // Each bit of i picks one side of an axis: bit 0 for x, bit 1 for y, bit 2 for z. For
        // example, i = 5 gives {2, -2, 3}.
        Vector3 corner{i & 1 ? 2.0f : 0.0f, i & 2 ? 2.0f : -2.0f, i & 4 ? 3.0f : -3.0f};
        Vector3 p = t.TransformPoint(corner);
        // The box is grown by a thousandth on each side so that a corner lying exactly on a face
        // is not lost to rounding.
        EXPECT_TRUE(Bounds({world.center, world.extents + Vector3{1e-3f, 1e-3f, 1e-3f}}).Contains(p));
        lo = Vector3::Min(lo, p);
        hi = Vector3::Max(hi, p);
    }
    ExpectNear(lo, world.Min());
    ExpectNear(hi, world.Max());
    // A turn about the vertical leaves y alone, so the extent is the local 2 times the parent's 3.
    EXPECT_NEAR(world.extents.y, 6.0f, 1e-3f);
}

TEST_F(RendererTest, MeshRendererUsesItsMeshBoxUnlessOneIsSet) {
    SceneObject& object = TestScene().CreateObject("Tank");
    object.GetTransform().SetPosition({0, 0, 5});
    MeshFilter& filter = object.AddComponent<MeshFilter>();
    MeshRenderer& renderer = object.AddComponent<MeshRenderer>();
    filter.SetSharedMesh(Mesh::CreateBox({2, 4, 6}));
    ExpectBoundsNear(renderer.WorldBounds(), {{0, 0, 5}, {1, 2, 3}});

    renderer.SetLocalBounds({{0, 1, 0}, {0.5f, 0.5f, 0.5f}});
    ExpectBoundsNear(renderer.WorldBounds(), {{0, 1, 5}, {0.5f, 0.5f, 0.5f}});
    renderer.ResetLocalBounds();
    ExpectBoundsNear(renderer.WorldBounds(), {{0, 0, 5}, {1, 2, 3}});

    // The filter's own mesh copy leaves the shared one alone.
    auto shared = filter.SharedMesh();
    // GetMesh works like GetMaterial: the copy takes the shared mesh's place in the filter. The
    // pointer taken just before still reaches the original.
    auto own = filter.GetMesh();
    const Vector3 stretched[] = {{-4, 0, 0}, {4, 1, 1}};
    own->SetVertices(stretched);
    EXPECT_EQ(filter.SharedMesh(), own);
    EXPECT_EQ(shared->GetBounds(), (Bounds{{0, 0, 0}, {1, 2, 3}}));
    // The two points span -4 to 4 in x and 0 to 1 in y and z, which gives centre {0, 0.5, 0.5}.
    // The object's z of 5 is then added.
    ExpectBoundsNear(renderer.WorldBounds(), {{0, 0.5f, 5.5f}, {4, 0.5f, 0.5f}});
}

TEST_F(RendererTest, VisibleOnlyInsideTheFrustumAndTheLayerCullDistance) {
    Camera& camera = MakeCamera("Camera");
    camera.SetLayerCullDistance(3, 50.0f);
    Renderer& renderer = MakeRenderer("Target");
    renderer.Owner().SetLayer(3);
    renderer.SetLocalBounds({{0, 0, 0}, {1, 1, 1}});

    struct Case {
        const char* what;
        Vector3 position;
        bool visible;
    };
    // The box reaches 1 unit each way and the camera stands at the origin. The cull distance is
    // measured to the box and not its centre: at z = 50 the near face is at 49 and shows, at 52 it
    // is at 51 and does not.
    const Case cases[] = {{"ahead, within 50", {0, 0, 40}, true},
                          {"its near face at 49", {0, 0, 50}, true},
                          {"beyond 50", {0, 0, 52}, false},
                          {"behind", {0, 0, -10}, false},
                          {"far off to the side", {200, 0, 20}, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        renderer.GetTransform().SetPosition(c.position);
        EXPECT_EQ(renderer.IsVisibleFrom(camera), c.visible);
        EXPECT_EQ(renderer.IsVisible(), c.visible);
    }

    // Back to a spot known to be visible, so that each refusal below has a single cause. Each
    // switch is restored before the next one is tried.
    renderer.GetTransform().SetPosition({0, 0, 40});
    renderer.SetEnabled(false);
    EXPECT_FALSE(renderer.IsVisible());
    renderer.SetEnabled(true);
    // Clears the bit of layer 3, the layer the target was put on.
    camera.SetCullingMask(Camera::EverythingMask & ~(1u << 3));
    EXPECT_FALSE(renderer.IsVisible());
    camera.SetCullingMask(Camera::EverythingMask);
    camera.SetEnabled(false);
    EXPECT_FALSE(renderer.IsVisible());
    // IsVisible ignores disabled cameras, while IsVisibleFrom answers for the camera it is given
    // even when that one is off.
    EXPECT_TRUE(renderer.IsVisibleFrom(camera));
}
