#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace engine {

enum class Space { World, Self };

// Position, rotation and scale of a SceneObject relative to its parent, and the hierarchy.
// Every SceneObject has exactly one (a Transform or a subclass such as RectTransform),
// created with it and destroyed with it.
class Transform : public Component {
public:
    Transform() = default;

    // Local values
    Vector3 LocalPosition() const { return localPosition; }
    void SetLocalPosition(Vector3 p);
    Quaternion LocalRotation() const { return localRotation; }
    void SetLocalRotation(Quaternion r);
    Vector3 LocalScale() const { return localScale; }
    void SetLocalScale(Vector3 s);
    Vector3 LocalEulerAngles() const { return localRotation.EulerAngles(); }
    void SetLocalEulerAngles(Vector3 e) { SetLocalRotation(Quaternion::Euler(e)); }

    // World values
    Vector3 Position() const;
    void SetPosition(Vector3 p);
    Quaternion Rotation() const;
    void SetRotation(Quaternion r);
    Vector3 EulerAngles() const { return Rotation().EulerAngles(); }
    void SetEulerAngles(Vector3 e) { SetRotation(Quaternion::Euler(e)); }
    Vector3 LossyScale() const;
    void SetPositionAndRotation(Vector3 p, Quaternion r);

    Vector3 Forward() const { return Rotation() * Vector3::Forward(); }
    Vector3 Right() const { return Rotation() * Vector3::Right(); }
    Vector3 Up() const { return Rotation() * Vector3::Up(); }
    void SetForward(Vector3 forward) { SetRotation(Quaternion::LookRotation(forward)); }

    void Translate(Vector3 delta, Space relativeTo = Space::Self);
    void Rotate(Vector3 eulerDegrees, Space relativeTo = Space::Self);
    void RotateAround(Vector3 point, Vector3 axis, float degrees);
    void LookAt(Vector3 worldTarget, Vector3 worldUp = Vector3::Up());

    Matrix4x4 LocalToWorldMatrix() const;
    Matrix4x4 WorldToLocalMatrix() const;
    Vector3 TransformPoint(Vector3 p) const;
    Vector3 InverseTransformPoint(Vector3 p) const;
    Vector3 TransformDirection(Vector3 d) const; // rotation only
    Vector3 InverseTransformDirection(Vector3 d) const;
    Vector3 TransformVector(Vector3 v) const; // rotation and scale

    // Hierarchy
    Transform* Parent() const { return parent; }
    // Parents to another transform of the same scene, or to the scene root (nullptr).
    // With keepWorld the world position, rotation and scale are kept.
    void SetParent(Transform* newParent, bool keepWorld = true);
    int ChildCount() const { return static_cast<int>(children.size()); }
    Transform* GetChild(int index) const; // Require: index in range
    const std::vector<Transform*>& Children() const { return children; }
    Transform* Find(std::string_view path) const; // "Child/Grandchild", direct children first
    bool IsChildOf(const Transform& other) const; // true for itself too
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    Transform& Root();

    // Grows whenever this transform or an ancestor moves, turns, scales or changes parent (and a
    // RectTransform's anchors, pivot or size change), so a cache of a placement can tell
    // cheaply whether it may be stale.
    std::uint32_t ChangeStamp() const { return changeStamp; }

protected:
    // Called when the local values or an ancestor's change; RectTransform uses it.
    virtual void OnTransformChanged() {}
    void BumpChangeStamp() { ++changeStamp; }

private:
    friend class SceneObject;
    friend class Scene;
    friend class SceneRuntime;
    void MarkDirty();

    Vector3 localPosition;
    Quaternion localRotation;
    Vector3 localScale = Vector3::One();
    Transform* parent = nullptr;
    std::vector<Transform*> children;
    std::uint32_t changeStamp = 0;
};

} // namespace engine
