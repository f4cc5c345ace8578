/*
 * Runs the helpers that touch scene objects, pictures and resource files against real engine
 * objects in a test scene. Scene tests build small hierarchies, call one helper and read the
 * result back from transforms, renderers or components. The particle test also steps time, since
 * the effect's removal is delayed. The image and collider tests need no scene, while the import
 * tests write their own files to a temporary folder and point the resource root at it.
 */
#include "game/core/utilities/Utilities.h"

#include <filesystem>
#include <fstream>

#include "engine/render/Material.h"
#include "engine/render/Picture.h"
#include "engine/render/Renderer.h"
#include "engine/render/effects/ParticleSystem.h"
#include "engine/resources/Resources.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "tests/game/support/GameTest.h"

namespace {

using engine::Bounds;
using engine::MeshRenderer;
using engine::Vector3;

// Compares by component, so a failure shows which axis is off.
void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

class UtilitiesSceneTest : public GameTest {
protected:
    // A renderer on its own object at `position`, with a local box.
    MeshRenderer& MakeRenderer(const char* name, Vector3 position, Bounds local,
                               engine::SceneObject* parent = nullptr) {
        engine::SceneObject& o = TestScene().CreateObject(name, parent);
        o.GetTransform().SetPosition(position);
        MeshRenderer& renderer = o.AddComponent<MeshRenderer>();
        renderer.SetLocalBounds(local);
        return renderer;
    }
    // Bounds takes half sizes, so the full size is halved here: a size of 1 reaches 0.5 to each
    // side of the center.
    static Bounds Box(Vector3 center, Vector3 size) { return {center, size * 0.5f}; }
};

TEST_F(UtilitiesSceneTest, WorldBoundsOfRenderers) {
    MeshRenderer& a = MakeRenderer("A", {10, 0, 0}, Box({}, {1, 1, 1}));
    MeshRenderer& b = MakeRenderer("B", {20, 2, 0}, Box({}, {1, 1, 1}));
    const std::vector<MeshRenderer*> both{&a, &b};

    // On x the boxes cover 9.5 to 10.5 and 19.5 to 20.5, and the union spans both with the gap
    // between them.
    const Bounds bounds = Utilities::GetMeshRenderersBounds(both);
    ExpectNear(bounds.Min(), {9.5f, -0.5f, -0.5f});
    ExpectNear(bounds.Max(), {20.5f, 2.5f, 0.5f});
    // The list form starts at the origin, which is then always inside.
    const Bounds fromOrigin = Utilities::GetMeshRenderersBoundsFromOrigin(both);
    ExpectNear(fromOrigin.Min(), {0, -0.5f, -0.5f});
    ExpectNear(fromOrigin.Max(), {20.5f, 2.5f, 0.5f});

    // Without renderers this form has no first box to start from and throws, while the form
    // starting at the origin returns empty bounds.
    EXPECT_THROW((void)Utilities::GetMeshRenderersBounds({}), std::out_of_range);
    EXPECT_EQ(Utilities::GetMeshRenderersBoundsFromOrigin({}), Bounds{});
}

TEST_F(UtilitiesSceneTest, LocalBoundsIncludeTheOrigin) {
    MeshRenderer& far = MakeRenderer("Far", {100, 0, 0}, Box({5, 0, 0}, {2, 2, 2}));
    const std::vector<MeshRenderer*> one{&far};
    const Bounds local = Utilities::GetMeshRenderersLocalBounds(one);
    // The box covers 4 to 6 on x, and the origin extends it down to 0. The object's position of
    // 100 plays no part, as the bounds stay in local space.
    ExpectNear(local.Min(), {0, -1, -1});
    ExpectNear(local.Max(), {6, 1, 1});
}

TEST_F(UtilitiesSceneTest, MaterialInstancesReplaceEverySlot) {
    auto metal = engine::Material::Create("Metal");
    auto glass = engine::Material::Create("Glass");
    MeshRenderer& a = MakeRenderer("A", {}, Box({}, {1, 1, 1}));
    MeshRenderer& b = MakeRenderer("B", {}, Box({}, {1, 1, 1}));
    a.SetSharedMaterials({metal, glass});
    // Metal is used by both renderers, which shows whether copies are made per slot or per
    // distinct material.
    b.SetSharedMaterials({metal});
    const std::vector<MeshRenderer*> renderers{&a, &b};

    const auto copies = Utilities::CreateMeshRendererMaterialInstances(renderers);
    // One copy per slot, in the order of renderers and then of slots: two for a, then one for b.
    ASSERT_EQ(copies.size(), 3u);
    EXPECT_EQ(copies[0]->Name(), "Metal");
    EXPECT_EQ(copies[1]->Name(), "Glass");
    EXPECT_EQ(copies[2]->Name(), "Metal");
    EXPECT_EQ(a.SharedMaterials(), (std::vector<std::shared_ptr<engine::Material>>{copies[0], copies[1]}));
    EXPECT_EQ(b.SharedMaterial(), copies[2]);
    EXPECT_NE(copies[0], copies[2]);
    EXPECT_TRUE(a.HasInstancedMaterial(0));
    EXPECT_TRUE(a.HasInstancedMaterial(1));

    // Changing one copy must reach neither the original nor the other copy of the same material.
    copies[0]->SetColor(engine::Color::Red());
    EXPECT_NE(metal->GetColor(), engine::Color::Red());
    EXPECT_NE(copies[2]->GetColor(), engine::Color::Red());

    // The first-slot form copies slot 0 only.
    MeshRenderer& c = MakeRenderer("C", {}, Box({}, {1, 1, 1}));
    c.SetSharedMaterials({metal, glass});
    const std::vector<MeshRenderer*> third{&c};
    const auto firstOnly = Utilities::CreateMeshRendererFirstMaterialInstances(third);
    ASSERT_EQ(firstOnly.size(), 1u);
    EXPECT_EQ(c.SharedMaterials()[0], firstOnly[0]);
    // Slot 1 still holds the very material that was assigned, not a copy.
    EXPECT_EQ(c.SharedMaterials()[1], glass);
}

TEST_F(UtilitiesSceneTest, HierarchyHelpers) {
    engine::SceneObject& root = TestScene().CreateObject("A");
    engine::SceneObject& child0 = TestScene().CreateObject("B", &root);
    engine::SceneObject& child1 = TestScene().CreateObject("C", &root);
    engine::SceneObject& grandchild = TestScene().CreateObject("D", &child0);

    // The result starts with the object itself and goes one level deep, so D, a child of B, is
    // missing.
    EXPECT_EQ(Utilities::GetChildObjects(root.GetTransform()),
              (std::vector<engine::SceneObject*>{&root, &child0, &child1}));
    EXPECT_EQ(Utilities::GetChildObjects(child1.GetTransform()),
              (std::vector<engine::SceneObject*>{&child1}));

    // An object without a parent has no root above it and gives null, not itself.
    EXPECT_EQ(Utilities::GetRootParent(root.GetTransform()), nullptr);
    EXPECT_EQ(Utilities::GetRootParent(child0.GetTransform()), &root.GetTransform());
    EXPECT_EQ(Utilities::GetRootParent(grandchild.GetTransform()), &root.GetTransform());

    EXPECT_EQ(Utilities::GetHierarchyPath(&root), "/A");
    EXPECT_EQ(Utilities::GetHierarchyPath(&grandchild), "/A/B/D");
    auto& group = grandchild.AddComponent<engine::CanvasGroup>();
    // A component is reported by the path of the object it sits on.
    EXPECT_EQ(Utilities::GetHierarchyPath(&group), "/A/B/D");
    // The cast picks the overload; a bare nullptr would fit both the object and the component
    // form.
    EXPECT_THROW((void)Utilities::GetHierarchyPath(static_cast<const engine::SceneObject*>(nullptr)),
                 std::invalid_argument);
    try {
        (void)Utilities::GetHierarchyPath(static_cast<const engine::CanvasGroup*>(nullptr));
        ADD_FAILURE() << "no error";
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "Component is null");
    }
}

// Stands in for a collider: anything with ClosestPoint.
struct SphereShape {
    Vector3 center;
    float radius = 1.0f;
    Vector3 ClosestPoint(Vector3 p) const {
        const Vector3 d = p - center;
        const float length = d.Magnitude();
        // A point inside is its own closest point. One outside is pulled along its line to the
        // center: from the origin to a sphere at (10, 0, 0) with radius 1, the offset (-10, 0, 0)
        // is scaled by 1/10, giving (9, 0, 0). A point at the center takes the first branch, so
        // there is no division by zero.
        return length <= radius ? p : center + d * (radius / length);
    }
};

TEST(UtilitiesStick, ClosestPointOverAllColliders) {
    const Vector3 from{0, 0, 0};
    // Without shapes there is nothing to stick to, and the start point comes back unchanged.
    EXPECT_EQ(Utilities::GetStickPositionOnColliders(std::vector<SphereShape>{}, from), from);

    // The closest points are (9, 0, 0), (0, 4, 0) and (0, -4, 0); the last two are equally near.
    const std::vector<SphereShape> shapes{{{10, 0, 0}, 1}, {{0, 5, 0}, 1}, {{0, -5, 0}, 1}};
    ExpectNear(Utilities::GetStickPositionOnColliders(shapes, from), {0, 4, 0}); // the first of two ties
    // A list of pointers is accepted as well. Leaving out the earlier of the tied shapes makes the
    // other one win.
    const std::vector<const SphereShape*> pointers{&shapes[0], &shapes[2]};
    ExpectNear(Utilities::GetStickPositionOnColliders(pointers, from), {0, -4, 0});
}

TEST_F(UtilitiesSceneTest, SetInteractableUsesOrAddsACanvasGroup) {
    auto& rect = TestScene()
                     .CreateObjectWith<engine::RectTransform>("Panel", nullptr)
                     .GetTransformAs<engine::RectTransform>();
    Utilities::SetInteractable(rect, false);
    engine::CanvasGroup* group = rect.Owner().GetComponent<engine::CanvasGroup>();
    ASSERT_NE(group, nullptr);
    EXPECT_FALSE(group->BlocksRaycasts());
    Utilities::SetInteractable(rect, true);
    // The second call has to find the group added by the first one; a second group would leave the
    // panel with two settings.
    EXPECT_EQ(rect.Owner().GetComponents<engine::CanvasGroup>().size(), 1u);
    EXPECT_TRUE(group->BlocksRaycasts());
}

TEST_F(UtilitiesSceneTest, NormalizeScaleFitsTheRenderersToTheUnitSize) {
    engine::SceneObject& model = TestScene().CreateObject("Model");
    model.GetTransform().SetPosition({1, 2, 3});
    // A 2 x 2 x 1 box has a diagonal of 3.
    MakeRenderer("Body", {1, 2, 3}, Box({}, {2, 2, 1}), &model);
    // The target size 6 divided by the diagonal 3 gives the scale 2 on each axis.
    Utilities::NormalizeScale(&model, 6.0f);
    ExpectNear(model.GetTransform().LocalScale(), {2, 2, 2});
    ExpectNear(model.GetTransform().Position(), {1, 2, 3});

    engine::SceneObject& empty = TestScene().CreateObject("Empty");
    Utilities::NormalizeScale(&empty, 6.0f);
    Utilities::NormalizeScale(nullptr, 6.0f);
    ExpectNear(empty.GetTransform().LocalScale(), {1, 1, 1});
    // One error for the object without renderers and one for null. Neither call throws, and the
    // scale stays at 1, as there is no size to divide by.
    EXPECT_EQ(logCapture.Messages(engine::LogLevel::Error).size(), 2u);
}

TEST_F(UtilitiesSceneTest, DoParticlePlacesPlaysAndDestroysTheEffect) {
    sceneManager.RegisterTemplate("Sparks", [](engine::SceneObject& root) {
        // Playing on awake is switched off so that a playing effect proves that DoParticle started
        // it.
        root.AddComponent<engine::ParticleSystem>().SetPlayOnAwake(false);
    });
    engine::SceneObject& parent = TestScene().CreateObject("Parent");
    parent.GetTransform().SetPosition({100, 0, 0});

    engine::ParticleSystem* effect = Utilities::DoParticle(
        "Sparks", {1, 2, 3}, engine::Quaternion::Identity(), 2.0f, 0.5f, &parent.GetTransform(), true);
    ASSERT_NE(effect, nullptr);
    // The handle can be asked after the object's destruction, when the effect pointer must no
    // longer be used.
    const engine::Handle<engine::SceneObject> object(effect->Owner());
    EXPECT_TRUE(effect->IsPlaying());
    EXPECT_EQ(effect->Owner().Tag(), "destroyOnInit");
    EXPECT_EQ(effect->Owner().Parent(), &parent);
    // The position is meant in world space: a parent at x = 100 does not shift it.
    ExpectNear(effect->GetTransform().Position(), {1, 2, 3});
    ExpectNear(effect->GetTransform().LocalScale(), {2, 2, 2});
    // With a lifetime of 0.5, the object has to survive 29 steps and be gone after 31, which
    // brackets the moment of removal.
    Step(29);
    EXPECT_TRUE(object);
    Step(2);
    EXPECT_FALSE(object);

    // KeepParticle in place of a lifetime turns the removal off, so the object outlives 600 steps.
    engine::ParticleSystem* kept = Utilities::DoParticle("Sparks", {}, engine::Quaternion::Identity(), 1.0f,
                                                         Utilities::KeepParticle, nullptr, false);
    const engine::Handle<engine::SceneObject> keptObject(kept->Owner());
    Step(600);
    EXPECT_TRUE(keptObject);
}

TEST(UtilitiesImage, ResizeFiltersBilinearly) {
    engine::Picture source(2, 1);
    source.SetPixel(0, 0, {0, 0, 0, 255});
    source.SetPixel(1, 0, {255, 255, 255, 255});
    const engine::Picture wide = Utilities::ResizeImage(source, 4, 2);
    ASSERT_EQ(wide.Width(), 4);
    ASSERT_EQ(wide.Height(), 2);
    // Pixel centers are mapped back to the source: x = 1 lies at 1.5 * 2 / 4 - 0.5 = 0.25, and
    // 0.25 * 255 = 63.75 rounds to 64. The outer pixels fall beyond the source centers and take
    // the edge color.
    const int expected[] = {0, 64, 191, 255};
    // The source has a single row, so both target rows must be alike.
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 4; ++x) {
            SCOPED_TRACE(x);
            EXPECT_EQ(wide.GetPixel(x, y).r, expected[x]);
            EXPECT_EQ(wide.GetPixel(x, y).a, 255);
        }
    // An empty source still gives a picture of the requested size, whereas a target width of zero
    // is refused.
    EXPECT_EQ(Utilities::ResizeImage(engine::Picture(), 3, 3).Width(), 3);
    EXPECT_THROW((void)Utilities::ResizeImage(source, 0, 3), std::logic_error);
}

class UtilitiesImportJsonTest : public GameTest {
protected:
    UtilitiesImportJsonTest() {
        std::filesystem::create_directories(root / "Tables");
        // The stream is a temporary that closes at the end of the statement, so the text is on
        // disk before a test reads it.
        std::ofstream(root / "Tables" / "Numbers.json") << R"({"list":[1,2,3]})";
        std::ofstream(root / "Tables" / "Mixed.json") << R"({"list":[1,"two",3]})";
        engine::Resources::SetRoot(root);
    }
    ~UtilitiesImportJsonTest() override {
        // The resource root is reset before the folder it points to is deleted, so later tests do
        // not inherit a missing path.
        engine::Resources::Reset();
        std::filesystem::remove_all(root);
    }
    std::filesystem::path root = std::filesystem::path(::testing::TempDir()) / "utilities_import_json";
};

TEST_F(UtilitiesImportJsonTest, ReadsAResourceIntoARecord) {
    // The resource name is relative to the root and goes without the .json ending.
    const auto numbers = Utilities::ImportJson<Utilities::SerializableList<int>>("Tables/Numbers");
    ASSERT_TRUE(numbers.Ok());
    EXPECT_EQ(numbers.Value().list, (std::vector<int>{1, 2, 3}));

    EXPECT_FALSE(Utilities::ImportJson<Utilities::SerializableList<int>>("Tables/Missing").Ok());

    // A value that does not fit is reported and the rest is kept.
    const auto mixed = Utilities::ImportJson<Utilities::SerializableList<int>>("Tables/Mixed");
    // A single misfit does not make the import fail; the word among the numbers shows up as a
    // logged warning instead.
    ASSERT_TRUE(mixed.Ok());
    EXPECT_FALSE(logCapture.Messages(engine::LogLevel::Warning).empty());
    EXPECT_TRUE(Utilities::SerializableList<int>{}.list.empty());
}

} // namespace
