/*
 * Keeps the base transform's local position in step with the anchored layout. The anchored
 * position is not stored: it is the local position minus anchorReference, so a setter reads it,
 * changes the layout values, then recomputes the reference and writes the local position back.
 * Size and pivot changes are passed down to child rectangles, which re-place themselves the same
 * way. The cached parent and local position reveal reparenting, which has to be settled by
 * RefreshCache before the anchors or pivot change.
 */
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {
Vector2 Mul(Vector2 a, Vector2 b) {
    return {a.x * b.x, a.y * b.y};
}
Vector2 LerpComponents(Vector2 a, Vector2 b, Vector2 t) {
    return {a.x + (b.x - a.x) * t.x, a.y + (b.y - a.y) * t.y};
}
float& AxisOf(Vector2& v, int axis) {
    return axis == 0 ? v.x : v.y;
}

// Raises the flag for one scope and restores its former value, so an inner guard does not end an
// outer one early.
class SyncGuard {
public:
    explicit SyncGuard(bool& flagRef) : flag(flagRef), previous(flagRef) { flag = true; }
    ~SyncGuard() { flag = previous; }
    SyncGuard(const SyncGuard&) = delete;
    SyncGuard& operator=(const SyncGuard&) = delete;

private:
    bool& flag;
    bool previous;
};
} // namespace

RectTransform* RectTransform::ParentRectTransform() const {
    return ComponentCast<RectTransform>(Parent());
}

Rect RectTransform::ParentRect() const {
    if (const RectTransform* parentRect = ParentRectTransform()) return parentRect->GetRect();
    return {};
}

// In a parent 200 wide, anchors 0 to 1 with a size delta of -20 give a width of 180; a pivot of
// 0.5 then puts the left edge at -90.
Rect RectTransform::GetRect() const {
    Vector2 size = Mul(ParentRect().Size(), anchorMax - anchorMin) + sizeDelta;
    return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
}

// For a parent spanning -100 to 100, anchors 0 and 0.5 with a pivot of 0.5 meet at fraction 0.25,
// which is -50.
Vector2 RectTransform::ComputeAnchorReference() const {
    Rect outer = ParentRect();
    return outer.Min() + Mul(outer.Size(), LerpComponents(anchorMin, anchorMax, pivot));
}

// Lets the const getters give the right answer while a parent change is pending, without updating
// the cache.
Vector2 RectTransform::AnchorReferenceNow() const {
    if (Parent() == cachedParent) return anchorReference;
    // A parent change not caught up with yet: what RefreshCache would make of it.
    if (LocalPosition() == cachedLocalPosition) return anchorReference;
    return ComputeAnchorReference();
}

Vector2 RectTransform::AnchoredPosition() const {
    return Vector2(LocalPosition().x, LocalPosition().y) - AnchorReferenceNow();
}

Vector3 RectTransform::AnchoredPosition3D() const {
    Vector2 a = AnchoredPosition();
    return {a.x, a.y, LocalPosition().z};
}

void RectTransform::SetAnchoredPosition(Vector2 value) {
    RefreshCache();
    ApplyAnchoredPosition(value);
}

// Writes the position itself because ApplyAnchoredPosition would keep the old z.
void RectTransform::SetAnchoredPosition3D(Vector3 value) {
    RefreshCache();
    anchorReference = ComputeAnchorReference();
    SetLocalPositionQuietly({anchorReference.x + value.x, anchorReference.y + value.y, value.z});
}

void RectTransform::ApplyAnchoredPosition(Vector2 anchored) {
    anchorReference = ComputeAnchorReference();
    SetLocalPositionQuietly(
        {anchorReference.x + anchored.x, anchorReference.y + anchored.y, LocalPosition().z});
}

void RectTransform::SetLocalPositionQuietly(Vector3 p) {
    {
        // OnTransformChanged returns at once while the flag is up, so this write is not handled as
        // a move from outside.
        SyncGuard guard(syncing);
        SetLocalPosition(p);
    }
    cachedLocalPosition = LocalPosition();
    cachedParent = Parent();
}

void RectTransform::SetAnchorMin(Vector2 value) {
    SetAnchors(value, anchorMax);
}
void RectTransform::SetAnchorMax(Vector2 value) {
    SetAnchors(anchorMin, value);
}

void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
    RefreshCache();
    if (min == anchorMin && max == anchorMax) return;
    // Measured from the old reference, which ApplyAnchoredPosition replaces. With a centred parent
    // 200 wide, moving both anchors from 0.5 to 0 shifts the reference from 0 to -100, so an
    // anchored 10 goes from local 10 to -90.
    Vector2 anchored = AnchoredPosition();
    anchorMin = min;
    anchorMax = max;
    BumpChangeStamp();
    ApplyAnchoredPosition(anchored);
    NotifyChildrenOfRectChange();
}

void RectTransform::SetPivot(Vector2 value) {
    RefreshCache();
    if (value == pivot) return;
    Vector2 anchored = AnchoredPosition();
    pivot = value;
    BumpChangeStamp();
    ApplyAnchoredPosition(anchored);
    NotifyChildrenOfRectChange();
}

// The anchor reference does not depend on the size, so the local position stays and only the
// children need re-placing.
void RectTransform::SetSizeDelta(Vector2 value) {
    if (value == sizeDelta) return;
    sizeDelta = value;
    BumpChangeStamp();
    NotifyChildrenOfRectChange();
}

Vector2 RectTransform::OffsetMin() const {
    return AnchoredPosition() - Mul(sizeDelta, pivot);
}

Vector2 RectTransform::OffsetMax() const {
    return AnchoredPosition() + Mul(sizeDelta, Vector2::One() - pivot);
}

// Moves the lower-left corner and leaves OffsetMax as it was. With pivot 0.5, anchored 0 and size
// delta 100, the offsets are -50 and 50. Setting -30 gives offset 20, size delta 80 and anchored
// 10, so the offsets become -30 and 50.
void RectTransform::SetOffsetMin(Vector2 value) {
    Vector2 offset = value - OffsetMin();
    Vector2 anchored = AnchoredPosition() + Mul(offset, Vector2::One() - pivot);
    SetSizeDelta(sizeDelta - offset);
    SetAnchoredPosition(anchored);
}

void RectTransform::SetOffsetMax(Vector2 value) {
    Vector2 offset = value - OffsetMax();
    // The pivot's share of the growth goes into the position, which holds OffsetMin still; with
    // pivot 0 the position does not move.
    Vector2 anchored = AnchoredPosition() + Mul(offset, pivot);
    SetSizeDelta(sizeDelta + offset);
    SetAnchoredPosition(anchored);
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    int a = axis == Axis::Horizontal ? 0 : 1;
    Vector2 parentSize = ParentRect().Size();
    Vector2 span = anchorMax - anchorMin;
    Vector2 delta = sizeDelta;
    // For size 150 in a parent 200 wide with an anchor span of 0.5, the delta is 50. The result
    // holds for the parent's present size: a stretched rectangle still follows later changes.
    AxisOf(delta, a) = size - AxisOf(parentSize, a) * AxisOf(span, a);
    SetSizeDelta(delta);
}

void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
    int axis = (edge == Edge::Top || edge == Edge::Bottom) ? 1 : 0;
    bool farEdge = edge == Edge::Top || edge == Edge::Right;
    float anchorValue = farEdge ? 1.0f : 0.0f;
    Vector2 min = anchorMin, max = anchorMax, delta = sizeDelta;
    Vector2 anchored = AnchoredPosition();
    AxisOf(min, axis) = anchorValue;
    // With both anchors on the edge the span is zero, so the size delta is the size itself.
    AxisOf(max, axis) = anchorValue;
    AxisOf(delta, axis) = size;
    float p = axis == 0 ? pivot.x : pivot.y;
    // Inset 10, size 50 and pivot 0.5 give 35 from the left edge and -35 from the right one.
    AxisOf(anchored, axis) = farEdge ? -inset - size * (1.0f - p) : inset + size * p;
    SetAnchors(min, max);
    SetSizeDelta(delta);
    SetAnchoredPosition(anchored);
}

std::array<Vector3, 4> RectTransform::LocalCorners() const {
    Rect r = GetRect();
    return {Vector3(r.XMin(), r.YMin(), 0.0f), Vector3(r.XMin(), r.YMax(), 0.0f),
            Vector3(r.XMax(), r.YMax(), 0.0f), Vector3(r.XMax(), r.YMin(), 0.0f)};
}

std::array<Vector3, 4> RectTransform::WorldCorners() const {
    std::array<Vector3, 4> corners = LocalCorners();
    // Transforming each corner keeps a rotated rectangle's true corners rather than a bounding
    // box.
    for (Vector3& c : corners)
        c = TransformPoint(c);
    return corners;
}

Vector3 RectTransform::WorldCenter() const {
    Vector2 c = GetRect().Center();
    return TransformPoint({c.x, c.y, 0.0f});
}

void RectTransform::NotifyChildrenOfRectChange() {
    for (Transform* child : Children())
        if (auto* rect = ComponentCast<RectTransform>(child)) rect->OnParentRectChanged();
}

void RectTransform::OnParentRectChanged() {
    RefreshCache();
    // The argument still uses the old reference. If the parent's right edge goes from 100 to 150,
    // a child anchored there at -20 moves from local 80 to 130.
    ApplyAnchoredPosition(AnchoredPosition());
    // A rectangle stretched between anchors changes size with its parent; its children follow.
    if (anchorMin.x != anchorMax.x || anchorMin.y != anchorMax.y) NotifyChildrenOfRectChange();
}

void RectTransform::RefreshCache() {
    if (Parent() == cachedParent) return;
    OnTransformChanged();
}

void RectTransform::OnTransformChanged() {
    if (syncing) return;
    if (Parent() != cachedParent) {
        // Reparented, or created under a parent. An unchanged local position means the local
        // values were kept (as at creation, or a template built under a parent): keep the anchored
        // layout in the new parent. Otherwise the world placement was kept and the anchored
        // position follows from it.
        Vector2 anchored = Vector2(cachedLocalPosition.x, cachedLocalPosition.y) - anchorReference;
        bool localKept = LocalPosition() == cachedLocalPosition;
        // Recorded before the layout is applied, so a RefreshCache reached from here finds nothing
        // left to do.
        cachedParent = Parent();
        // Say the old reference was 0, the anchored position 10, and the new reference is -50. A
        // kept local position of 10 becomes -40 and stays anchored at 10; a local position changed
        // to 30 is left alone and reads as anchored at 80.
        if (localKept)
            ApplyAnchoredPosition(anchored);
        else
            anchorReference = ComputeAnchorReference();
        cachedLocalPosition = LocalPosition();
        NotifyChildrenOfRectChange();
        return;
    }
    // The parent is the same, so this was a direct move. Leaving anchorReference alone is what
    // carries the anchored position along.
    cachedLocalPosition = LocalPosition();
}

} // namespace engine
