/*
 * Checks how a transform hierarchy combines local values into world values and how it behaves when
 * it is re-parented, reordered or destroyed. Make creates objects in the fixture's scene and hands
 * back references to their transforms; the tests change those and compare against values worked
 * out by hand. World setters are checked through the local values they produce, and local setters
 * through the resulting world values. Comparisons of vectors and rotations allow a small tolerance
 * because the results are floats.
 */
#include "engine/scene/Transform.h"

#include <gtest/gtest.h>

#include "engine/scene/Scene.h"
#include "tests/support/EngineTest.h"

using namespace engine;

namespace {
void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}
// A unit quaternion and its negation describe the same rotation, so the dot product of equal
// rotations may be 1 or -1. Taking the absolute value accepts both.
void ExpectSameRotation(Quaternion a, Quaternion b) {
    EXPECT_NEAR(std::fabs(Quaternion::Dot(a, b)), 1.0f, 1e-4f);
}

class ChangeCounter : public Transform {
public:
    int changes = 0;

protected:
    void OnTransformChanged() override { ++changes; }
};
} // namespace

class TransformTest : public EngineTest {
protected:
    // With no parent the object becomes a root of the test scene. With one, the parent's owning
    // object is passed on, because CreateObject works on scene objects, not transforms.
    Transform& Make(const char* name, Transform* parent = nullptr) {
        return TestScene().CreateObject(name, parent != nullptr ? &parent->Owner() : nullptr).GetTransform();
    }
};

TEST_F(TransformTest, WorldValuesComposeThroughParents) {
    Transform& root = Make("Root");
    root.SetLocalPosition({10, 0, 0});
    root.SetLocalRotation(Quaternion::Euler(0, 90, 0));
    root.SetLocalScale({2, 2, 2});
    Transform& child = Make("Child", &root);
    child.SetLocalPosition({0, 0, 1});

    // Forward (z) turned 90 degrees about y points along +x, scaled by 2.
    ExpectNear(child.Position(), {12, 0, 0});
    ExpectSameRotation(child.Rotation(), Quaternion::Euler(0, 90, 0));
    ExpectNear(child.LossyScale(), {2, 2, 2});
    ExpectNear(child.Forward(), {1, 0, 0});

    // The offset from root is (0, 4, 0). The turn about y leaves it alone and the scale of 2
    // halves it, hence a local y of 2.
    child.SetPosition({10, 4, 0});
    ExpectNear(child.LocalPosition(), {0, 2, 0});
    child.SetRotation(Quaternion::Identity());
    // To be unrotated in the world, the child has to cancel its parent's 90 degrees with -90 of
    // its own.
    ExpectSameRotation(child.LocalRotation(), Quaternion::Euler(0, -90, 0));

    ExpectNear(root.InverseTransformPoint(root.TransformPoint({1, 2, 3})), {1, 2, 3});
    // Directions are only rotated and keep their length, while vectors are scaled too: the same
    // input gives x = 1 here and x = 2 on the next line.
    ExpectNear(root.TransformDirection({0, 0, 1}), {1, 0, 0});
    ExpectNear(root.TransformVector({0, 0, 1}), {2, 0, 0});
    ExpectNear(root.InverseTransformDirection({1, 0, 0}), {0, 0, 1});
    ExpectNear(child.LocalToWorldMatrix().MultiplyPoint3x4({0, 0, 0}), child.Position());
    ExpectNear(child.WorldToLocalMatrix().MultiplyPoint3x4(child.Position()), {0, 0, 0});
}

TEST_F(TransformTest, SetParentKeepsWorldValuesOrLocalOnes) {
    Transform& parent = Make("Parent");
    parent.SetPosition({5, 0, 0});
    parent.SetLocalRotation(Quaternion::Euler(0, 0, 90));
    // Uneven scale combined with a quarter turn still lines up with the world axes, so a child can
    // get back to a world scale of (1, 1, 1) without shear.
    parent.SetLocalScale({2, 1, 1});
    Transform& a = Make("A");
    a.SetPosition({1, 1, 1});
    Transform& b = Make("B");
    b.SetPosition({1, 1, 1});

    a.SetParent(&parent, true);
    ExpectNear(a.Position(), {1, 1, 1});
    ExpectSameRotation(a.Rotation(), Quaternion::Identity());
    ExpectNear(a.LossyScale(), {1, 1, 1}, 1e-3f);

    b.SetParent(&parent, false);
    ExpectNear(b.LocalPosition(), {1, 1, 1});
    // By hand: (1, 1, 1) scales to (2, 1, 1), turns about z to (-1, 2, 1) and moves by 5 to (4, 2,
    // 1).
    ExpectNear(b.Position(), parent.TransformPoint({1, 1, 1}));

    a.SetParent(nullptr, true);
    ExpectNear(a.Position(), {1, 1, 1});
    EXPECT_EQ(a.Parent(), nullptr);
    EXPECT_EQ(parent.ChildCount(), 1);
}

TEST_F(TransformTest, ParentingIntoItsOwnSubtreeIsRejected) {
    Transform& root = Make("Root");
    Transform& child = Make("Child", &root);
    // Either call would close a loop in the tree. The checks after the throws confirm that the old
    // links are still in place.
    EXPECT_THROW(root.SetParent(&child), std::logic_error);
    EXPECT_THROW(root.SetParent(&root), std::logic_error);
    EXPECT_EQ(child.Parent(), &root);
    EXPECT_EQ(root.Parent(), nullptr);
    EXPECT_TRUE(child.IsChildOf(root));
    // A transform counts as a child of itself, so callers wanting strict descendants must exclude
    // that case.
    EXPECT_TRUE(child.IsChildOf(child));
    EXPECT_FALSE(root.IsChildOf(child));
    EXPECT_EQ(&child.Root(), &root);
}

TEST_F(TransformTest, SiblingOrderAndFindByPath) {
    Transform& root = Make("Root");
    Transform& a = Make("A", &root);
    Transform& b = Make("B", &root);
    Transform& c = Make("C", &root);
    Transform& deep = Make("Deep", &b);
    EXPECT_EQ(b.SiblingIndex(), 1);
    // The order goes from A, B, C to C, A, B, which moves A to index 1.
    c.SetAsFirstSibling();
    EXPECT_EQ(root.GetChild(0), &c);
    EXPECT_EQ(a.SiblingIndex(), 1);
    a.SetAsLastSibling();
    EXPECT_EQ(root.GetChild(2), &a);
    // The order before this is C, B, A. An index past the end means the last place, giving C, A,
    // B.
    b.SetSiblingIndex(99); // clamped
    EXPECT_EQ(root.GetChild(2), &b);
    EXPECT_THROW(root.GetChild(3), std::logic_error);

    EXPECT_EQ(root.Find("B/Deep"), &deep);
    EXPECT_EQ(root.Find("Deep"), nullptr) << "only direct children at each level";
    EXPECT_EQ(root.Find("B/Nope"), nullptr);
    EXPECT_EQ(root.Find(""), nullptr);
    EXPECT_EQ(TestScene().Find("Root/B/Deep"), &deep.Owner());
    EXPECT_EQ(deep.Owner().Path(), "Root/B/Deep");

    // Scene roots keep an order too.
    Transform& other = Make("Other");
    EXPECT_EQ(other.SiblingIndex(), 1);
    other.SetAsFirstSibling();
    EXPECT_EQ(TestScene().RootObjects().front(), &other.Owner());
}

TEST_F(TransformTest, ReparentingUpdatesActiveInHierarchy) {
    Transform& hidden = Make("Hidden");
    hidden.Owner().SetActive(false);
    Transform& t = Make("T");
    t.SetParent(&hidden);
    // T was never deactivated itself; only its parent is. That is why detaching it is enough to
    // make it active again.
    EXPECT_FALSE(t.Owner().ActiveInHierarchy());
    t.SetParent(nullptr);
    EXPECT_TRUE(t.Owner().ActiveInHierarchy());
    Transform& child = Make("Child", &hidden);
    EXPECT_FALSE(child.Owner().ActiveInHierarchy()) << "created under an inactive parent";
}

TEST_F(TransformTest, MovementHelpers) {
    Transform& t = Make("T");
    t.SetRotation(Quaternion::Euler(0, 90, 0));
    t.Translate({0, 0, 1}); // local forward is world +x
    ExpectNear(t.Position(), {1, 0, 0});
    // In world space the turn is ignored, so z grows by 1. The default local space would have
    // moved x again.
    t.Translate({0, 0, 1}, Space::World);
    ExpectNear(t.Position(), {1, 0, 1});

    t.SetPositionAndRotation({1, 0, 0}, Quaternion::Identity());
    // A quarter turn about the up axis takes +x to -z, so (1, 0, 0) lands on (0, 0, -1).
    t.RotateAround({0, 0, 0}, Vector3::Up(), 90);
    ExpectNear(t.Position(), {0, 0, -1});

    t.LookAt({0, 0, 5});
    ExpectNear(t.Forward(), {0, 0, 1});
    t.Rotate({0, 90, 0});
    ExpectNear(t.Forward(), {1, 0, 0});
}

TEST_F(TransformTest, SubclassHearsChangesOfItselfAndItsAncestors) {
    Transform& parent = Make("Parent");
    SceneObject& o = TestScene().CreateObjectWith<ChangeCounter>("Counted", &parent.Owner());
    auto& counted = o.GetTransformAs<ChangeCounter>();
    // Creation and parenting may already have raised notices, so the test counts from this point.
    const int before = counted.changes;
    parent.SetLocalPosition({1, 0, 0});
    counted.SetLocalScale({2, 2, 2});
    // One notice comes from the parent's move and one from the object's own scale.
    EXPECT_EQ(counted.changes, before + 2);
    EXPECT_THROW((void)parent.Owner().GetTransformAs<ChangeCounter>(), std::logic_error);
}

TEST_F(TransformTest, DestroyingAnObjectDetachesItFromItsParent) {
    Transform& root = Make("Root");
    Transform& child = Make("Child", &root);
    Make("Grandchild", &child);
    child.Owner().Destroy();
    EXPECT_EQ(root.Find("Child"), nullptr) << "a destroyed child is not found";
    Step(1);
    EXPECT_EQ(root.ChildCount(), 0);
    // Only Root is left: the grandchild went together with the child.
    EXPECT_EQ(TestScene().ObjectCount(), 1u);
}
