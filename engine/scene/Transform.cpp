/*
 * Stores placement as local values only and works out world values on demand by walking up the
 * parent chain, so no world value is cached. World setters convert their input into the parent's
 * space, store the local result and call MarkDirty, which stamps and notifies the whole subtree.
 * The hierarchy methods keep pointers and lists in step: a transform is listed in its parent's
 * children, or in its scene's roots when it has no parent.
 */
#include "engine/scene/Transform.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Require.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneRuntime.h"

namespace engine {

namespace {
// An axis with almost no scale cannot be inverted, so it yields 0 instead of infinity or NaN: 6
// over 2 gives 3, 6 over 0 gives 0.
float SafeDivide(float a, float b) {
    return std::fabs(b) < 1e-8f ? 0.0f : a / b;
}
Vector3 DivideScale(Vector3 a, Vector3 b) {
    return {SafeDivide(a.x, b.x), SafeDivide(a.y, b.y), SafeDivide(a.z, b.z)};
}
} // namespace

void Transform::SetLocalPosition(Vector3 p) {
    localPosition = p;
    MarkDirty();
}

void Transform::SetLocalRotation(Quaternion r) {
    // Normalising at each store keeps rounding errors from piling up when Rotate multiplies the
    // stored value again and again.
    localRotation = r.Normalized();
    MarkDirty();
}

void Transform::SetLocalScale(Vector3 s) {
    localScale = s;
    MarkDirty();
}

Vector3 Transform::Position() const {
    return parent != nullptr ? parent->TransformPoint(localPosition) : localPosition;
}

void Transform::SetPosition(Vector3 p) {
    SetLocalPosition(parent != nullptr ? parent->InverseTransformPoint(p) : p);
}

Quaternion Transform::Rotation() const {
    return parent != nullptr ? parent->Rotation() * localRotation : localRotation;
}

void Transform::SetRotation(Quaternion r) {
    SetLocalRotation(parent != nullptr ? Quaternion::Inverse(parent->Rotation()) * r : r);
}

// Multiplies scales axis by axis and ignores rotation, so it is only approximate when a turned
// child sits under an unevenly scaled parent.
Vector3 Transform::LossyScale() const {
    return parent != nullptr ? Vector3::Scale(parent->LossyScale(), localScale) : localScale;
}

// Writes both values before the single MarkDirty, so OnTransformChanged sees the final pair and
// runs once.
void Transform::SetPositionAndRotation(Vector3 p, Quaternion r) {
    localPosition = parent != nullptr ? parent->InverseTransformPoint(p) : p;
    localRotation = (parent != nullptr ? Quaternion::Inverse(parent->Rotation()) * r : r).Normalized();
    MarkDirty();
}

void Transform::Translate(Vector3 delta, Space relativeTo) {
    SetPosition(Position() + (relativeTo == Space::Self ? TransformDirection(delta) : delta));
}

void Transform::Rotate(Vector3 eulerDegrees, Space relativeTo) {
    const Quaternion q = Quaternion::Euler(eulerDegrees);
    if (relativeTo == Space::Self) {
        SetLocalRotation(localRotation * q);
    } else {
        SetRotation(q * Rotation());
    }
}

void Transform::RotateAround(Vector3 point, Vector3 axis, float degrees) {
    const Quaternion q = Quaternion::AngleAxis(degrees, axis);
    // Both arguments are computed from the old placement. Turning 180 degrees about Y around
    // (1,0,0) takes (3,0,0) to (-1,0,0): the offset (2,0,0) becomes (-2,0,0).
    SetPositionAndRotation(point + q * (Position() - point), q * Rotation());
}

void Transform::LookAt(Vector3 worldTarget, Vector3 worldUp) {
    const Vector3 direction = worldTarget - Position();
    if (Vector3::Dot(direction, direction) < 1e-12f) return;
    SetRotation(Quaternion::LookRotation(direction, worldUp));
}

Matrix4x4 Transform::LocalToWorldMatrix() const {
    const Matrix4x4 local = Matrix4x4::TRS(localPosition, localRotation, localScale);
    return parent != nullptr ? parent->LocalToWorldMatrix() * local : local;
}

Matrix4x4 Transform::WorldToLocalMatrix() const {
    return LocalToWorldMatrix().Inverse();
}

Vector3 Transform::TransformPoint(Vector3 p) const {
    // Scale, then rotate, then move: with scale 2, no rotation and local position (1,0,0), the
    // point (3,0,0) becomes (7,0,0) in the parent.
    const Vector3 inParent = localPosition + localRotation * Vector3::Scale(localScale, p);
    return parent != nullptr ? parent->TransformPoint(inParent) : inParent;
}

Vector3 Transform::InverseTransformPoint(Vector3 p) const {
    const Vector3 inParent = parent != nullptr ? parent->InverseTransformPoint(p) : p;
    // Undoes TransformPoint's steps in reverse, once the ancestors' steps are undone: (7 - 1) / 2
    // gives back 3. An axis scaled to zero comes back as 0.
    return DivideScale(Quaternion::Inverse(localRotation) * (inParent - localPosition), localScale);
}

Vector3 Transform::TransformDirection(Vector3 d) const {
    return Rotation() * d;
}

Vector3 Transform::InverseTransformDirection(Vector3 d) const {
    return Quaternion::Inverse(Rotation()) * d;
}

Vector3 Transform::TransformVector(Vector3 v) const {
    const Vector3 inParent = localRotation * Vector3::Scale(localScale, v);
    return parent != nullptr ? parent->TransformVector(inParent) : inParent;
}

// Hierarchy

void Transform::SetParent(Transform* newParent, bool keepWorld) {
    if (newParent == parent) return;
    // A cycle would make every walk up the parent chain endless.
    Require(newParent == nullptr || !newParent->IsChildOf(*this),
            "A transform cannot be parented to itself or one of its descendants");
    SceneObject& self = Owner();
    // Read through the old parent, so these must be taken before any link changes.
    const Vector3 worldPosition = Position();
    const Quaternion worldRotation = Rotation();
    const Vector3 worldScale = LossyScale();

    Scene* scene = &self.GetScene();
    if (parent != nullptr) {
        std::erase(parent->children, this);
    } else {
        std::erase(scene->roots, this);
    }
    if (newParent != nullptr && &newParent->Owner().GetScene() != scene) {
        // Parenting into another scene moves the object there.
        scene->manager->Runtime().MoveToScene(self, newParent->Owner().GetScene());
        scene = &self.GetScene();
    }
    parent = newParent;
    if (parent != nullptr) {
        parent->children.push_back(this);
    } else {
        scene->roots.push_back(this);
    }

    if (keepWorld) {
        // Here parent is already the new one. World scale 2 under a parent of lossy scale 4 is
        // stored as 0.5.
        localPosition = parent != nullptr ? parent->InverseTransformPoint(worldPosition) : worldPosition;
        localRotation =
            (parent != nullptr ? Quaternion::Inverse(parent->Rotation()) * worldRotation : worldRotation)
                .Normalized();
        localScale = parent != nullptr ? DivideScale(worldScale, parent->LossyScale()) : worldScale;
    }
    SceneObject::HierarchyChanged();
    MarkDirty();
    self.RefreshActiveInHierarchy();
}

Transform* Transform::GetChild(int index) const {
    Require(index >= 0 && index < ChildCount(), "Transform::GetChild index out of range");
    return children[static_cast<std::size_t>(index)];
}

// Takes the first live match at each level and never backtracks: with two children named A, "A/B"
// finds nothing if only the second has a B.
Transform* Transform::Find(std::string_view path) const {
    if (path.empty()) return nullptr;
    const std::vector<Transform*>* level = &children;
    Transform* found = nullptr;
    while (true) {
        const std::size_t slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        found = nullptr;
        for (Transform* child : *level) {
            if (!child->Owner().IsDestroyed() && child->Owner().Name() == part) {
                found = child;
                break;
            }
        }
        if (found == nullptr || slash == std::string_view::npos) return found;
        path = path.substr(slash + 1);
        level = &found->children;
    }
}

bool Transform::IsChildOf(const Transform& other) const {
    for (const Transform* t = this; t != nullptr; t = t->parent)
        if (t == &other) return true;
    return false;
}

int Transform::SiblingIndex() const {
    const std::vector<Transform*>& siblings = parent != nullptr ? parent->children : Owner().GetScene().roots;
    const auto it = std::find(siblings.begin(), siblings.end(), this);
    return it == siblings.end() ? 0 : static_cast<int>(it - siblings.begin());
}

// The index counts positions after this transform is taken out: in [A, B, C], moving A to 1 gives
// [B, A, C]. World placement does not depend on sibling order, so MarkDirty is not needed.
void Transform::SetSiblingIndex(int index) {
    std::vector<Transform*>& siblings = parent != nullptr ? parent->children : Owner().GetScene().roots;
    const auto it = std::find(siblings.begin(), siblings.end(), this);
    if (it == siblings.end()) return;
    siblings.erase(it);
    SceneObject::HierarchyChanged();
    const int clamped = std::clamp(index, 0, static_cast<int>(siblings.size()));
    siblings.insert(siblings.begin() + clamped, this);
}

void Transform::SetAsLastSibling() {
    // The count still includes this transform, so it is one too high and the clamp brings it to
    // the end.
    SetSiblingIndex(
        static_cast<int>(parent != nullptr ? parent->children.size() : Owner().GetScene().roots.size()));
}

Transform& Transform::Root() {
    Transform* t = this;
    while (t->parent != nullptr)
        t = t->parent;
    return *t;
}

void Transform::MarkDirty() {
    // The stamp is unsigned and may wrap, so caches should compare for inequality, not order.
    ++changeStamp;
    OnTransformChanged();
    for (Transform* child : children)
        child->MarkDirty();
}

} // namespace engine
