#pragma once

#include <array>

#include "engine/core/Math.h"
#include "engine/scene/Transform.h"

namespace engine {

// The transform of a UI object: a rectangle placed by anchors in its parent's rectangle.
//
// Anchors and pivot are fractions (0..1). The anchors mark two points of the parent's rectangle;
// the rectangle's size is the anchors' span plus SizeDelta, and its pivot sits at AnchoredPosition
// from the point between the anchors (interpolated by the pivot). AnchoredPosition and SizeDelta
// are what stay put when the parent's rectangle changes; the base Transform's local position is
// kept equal to the anchored layout, so world positions, matrices and conversions see the layout.
// Moving the local or world position directly moves the anchored position with it.
class RectTransform : public Transform {
public:
    enum class Axis { Horizontal, Vertical };
    enum class Edge { Left, Right, Top, Bottom };

    RectTransform() = default;

    // Layout values
    Vector2 AnchorMin() const { return anchorMin; }
    void SetAnchorMin(Vector2 value);
    Vector2 AnchorMax() const { return anchorMax; }
    void SetAnchorMax(Vector2 value);
    void SetAnchors(Vector2 min, Vector2 max);
    Vector2 Pivot() const { return pivot; }
    void SetPivot(Vector2 value);
    Vector2 AnchoredPosition() const;
    void SetAnchoredPosition(Vector2 value);
    Vector3 AnchoredPosition3D() const;
    void SetAnchoredPosition3D(Vector3 value);
    Vector2 SizeDelta() const { return sizeDelta; }
    void SetSizeDelta(Vector2 value);
    // Offsets of the rectangle's lower-left and upper-right corners from their anchors.
    Vector2 OffsetMin() const;
    void SetOffsetMin(Vector2 value);
    Vector2 OffsetMax() const;
    void SetOffsetMax(Vector2 value);
    // Makes the rectangle's size along one axis equal to size, keeping the anchors.
    void SetSizeWithCurrentAnchors(Axis axis, float size);
    // Anchors the rectangle to one parent edge, inset from it, with the given size on that axis.
    void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);

    // Geometry
    // The rectangle in its own local space; the pivot is at the origin.
    Rect GetRect() const;
    // The rectangle of the parent RectTransform, or an empty one at the origin.
    Rect ParentRect() const;
    // Corners in local or world space: lower-left, upper-left, upper-right, lower-right.
    std::array<Vector3, 4> LocalCorners() const;
    std::array<Vector3, 4> WorldCorners() const;
    Vector3 WorldCenter() const;
    RectTransform* ParentRectTransform() const;

protected:
    void OnTransformChanged() override;
    // Objects are parented at creation without a change notice; the layout is applied here
    // (and by any setter) at the latest.
    void Awake() override { RefreshCache(); }
    void OnEnable() override { RefreshCache(); }

private:
    // The point of the parent's rectangle (in the parent's local space) that AnchoredPosition
    // is measured from.
    Vector2 ComputeAnchorReference() const;
    // Re-places the local position so that the anchored position stays as it is.
    void ApplyAnchoredPosition(Vector2 anchored);
    void SetLocalPositionQuietly(Vector3 p);
    // Called after this rectangle's size or pivot changed: children follow their anchors.
    void NotifyChildrenOfRectChange();
    void OnParentRectChanged();
    // Catches up with a parent change nobody announced (see OnTransformChanged).
    void RefreshCache();
    Vector2 AnchorReferenceNow() const;

    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 pivot{0.5f, 0.5f};
    Vector2 sizeDelta{100.0f, 100.0f};
    // The anchor reference the current local position was computed from, and what the
    // transform looked like then, to tell reparenting and direct moves apart.
    Vector2 anchorReference;
    const Transform* cachedParent = nullptr;
    Vector3 cachedLocalPosition;
    bool syncing = false;
};

} // namespace engine
