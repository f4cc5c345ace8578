/*
 * Moves a content rectangle in the viewport's local space, where bounds, positions and velocity
 * are all expressed. Drag, wheel and the per-frame glide each propose a position, ask
 * CalculateOffset how far it leaves an edge uncovered, and apply it through SetContentPosition.
 * LateUpdate runs the spring or inertia, then samples velocity during a drag, and finally calls
 * NotifyIfMoved, which compares with the last recorded state and emits the change. That order
 * matters, because the velocity sample needs the position stored by the previous notification.
 */
#include "engine/ui/ScrollRect.h"

#include <cmath>

#include "engine/time/FrameLoop.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine {

namespace {
// This overload allows assignment to a component; the const one below also accepts temporaries
// such as Size().
float& AxisOf(Vector2& v, int axis) {
    return axis == 0 ? v.x : v.y;
}
float AxisOf(const Vector2& v, int axis) {
    return axis == 0 ? v.x : v.y;
}

// How far content follows a pull past its edge: less and less the further it is pulled.
float RubberDelta(float overStretching, float viewSize) {
    // The result approaches viewSize but never reaches it. With a view of 100, a pull of 100 gives
    // (1 - 1/1.55) * 100, about 35.5, and a pull of 200 about 52.4.
    if (viewSize <= 0.0f) return 0.0f;
    return (1.0f - 1.0f / (std::fabs(overStretching) * 0.55f / viewSize + 1.0f)) * viewSize *
           Mathf::Sign(overStretching);
}

// A critically damped spring towards target; speed is carried between calls.
float SmoothDamp(float current, float target, float& speed, float smoothTime, float deltaTime) {
    // The floor keeps omega finite when the smooth time is zero.
    smoothTime = std::max(0.0001f, smoothTime);
    float omega = 2.0f / smoothTime;
    float x = omega * deltaTime;
    // A polynomial approximation of e^-x, which stays stable for long frames.
    float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    float temp = (speed + omega * change) * deltaTime;
    speed = (speed - omega * temp) * decay;
    float output = target + (change + temp) * decay;
    // Never overshoot the target.
    if ((target - current > 0.0f) == (output > target)) {
        output = target;
        speed = 0.0f;
    }
    return output;
}
} // namespace

RectTransform* ScrollRect::Content() const {
    return content.Get();
}

void ScrollRect::SetContent(RectTransform* rect) {
    content = Handle<RectTransform>(rect);
    // Makes the next NotifyIfMoved record a fresh baseline without emitting, and keeps a drag from
    // deriving velocity from the old content's position.
    hasPrevious = false;
}

RectTransform* ScrollRect::Viewport() const {
    if (RectTransform* v = viewport.Get()) return v;
    return ComponentCast<RectTransform>(&GetTransform());
}

void ScrollRect::SetViewport(RectTransform* rect) {
    viewport = Handle<RectTransform>(rect);
    hasPrevious = false;
}

ScrollRect::Bounds2 ScrollRect::ViewBounds() const {
    RectTransform* view = Viewport();
    if (!view) return {};
    Rect r = view->GetRect();
    return {r.Min(), r.Max()};
}

ScrollRect::Bounds2 ScrollRect::ContentBounds() const {
    RectTransform* c = Content();
    RectTransform* view = Viewport();
    if (!c || !view) return {};
    // Starts inside out so that the first corner sets both ends. Going through all corners gives
    // an axis-aligned box even when the content is rotated or scaled relative to the view.
    Bounds2 b{{Mathf::Infinity, Mathf::Infinity}, {-Mathf::Infinity, -Mathf::Infinity}};
    for (Vector3 corner : c->WorldCorners()) {
        Vector3 p = view->InverseTransformPoint(corner);
        b.min = {std::min(b.min.x, p.x), std::min(b.min.y, p.y)};
        b.max = {std::max(b.max.x, p.x), std::max(b.max.y, p.y)};
    }
    // Content smaller than the view is treated as view-sized, resting by its pivot.
    Bounds2 v = ViewBounds();
    Vector2 size = b.Size(), center = b.Center();
    Vector2 excess = v.Size() - size;
    if (excess.x > 0.0f) {
        // Shifts the centre so that growth leaves the pivot side in place. With a view 100 wide
        // and content at 40..100, pivot 0 moves the centre from 70 to 90 and gives 40..140; pivot
        // 1 gives 0..100.
        center.x -= excess.x * (c->Pivot().x - 0.5f);
        size.x = v.Size().x;
    }
    if (excess.y > 0.0f) {
        center.y -= excess.y * (c->Pivot().y - 0.5f);
        size.y = v.Size().y;
    }
    return {center - size * 0.5f, center + size * 0.5f};
}

// Returns the correction to add after moving by delta so that no gap shows at an edge; zero means
// the move is fine. For a view of 0..100 and content of 0..300, a delta of 20 opens a gap on the
// left and returns -20. Since ContentBounds is at least view-sized, gaps on both sides of an axis
// do not occur together. The small tolerance ignores rounding noise.
Vector2 ScrollRect::CalculateOffset(Vector2 delta) const {
    Vector2 offset;
    if (movementType == MovementType::Unrestricted) return offset;
    Bounds2 b = ContentBounds(), v = ViewBounds();
    if (horizontal) {
        float minOffset = v.min.x - (b.min.x + delta.x);
        float maxOffset = v.max.x - (b.max.x + delta.x);
        if (minOffset < -0.001f)
            offset.x = minOffset;
        else if (maxOffset > 0.001f)
            offset.x = maxOffset;
    }
    if (vertical) {
        float minOffset = v.min.y - (b.min.y + delta.y);
        float maxOffset = v.max.y - (b.max.y + delta.y);
        if (maxOffset > 0.001f)
            offset.y = maxOffset;
        else if (minOffset < -0.001f)
            offset.y = minOffset;
    }
    return offset;
}

// This is the transform's own position, not a corner of its bounds. Differences between two such
// positions can be passed to CalculateOffset as a delta.
Vector2 ScrollRect::ContentPosition() const {
    RectTransform* c = Content();
    RectTransform* view = Viewport();
    if (!c || !view) return {};
    Vector3 p = view->InverseTransformPoint(c->Position());
    return {p.x, p.y};
}

void ScrollRect::MoveContentBy(Vector2 viewportDelta) {
    SetContentPosition(ContentPosition() + viewportDelta);
}

void ScrollRect::SetContentPosition(Vector2 position) {
    RectTransform* c = Content();
    RectTransform* view = Viewport();
    if (!c || !view) return;
    Vector3 current = view->InverseTransformPoint(c->Position());
    // A locked axis takes back its current coordinate, so callers may pass a full position without
    // checking the flags.
    if (!horizontal) position.x = current.x;
    if (!vertical) position.y = current.y;
    // Skips the write when nothing moves, so the transform is not touched needlessly.
    if (position.x == current.x && position.y == current.y) return;
    c->SetPosition(view->TransformPoint({position.x, position.y, current.z}));
}

float ScrollRect::HorizontalNormalizedPosition() const {
    Bounds2 b = ContentBounds(), v = ViewBounds();
    float hidden = b.Size().x - v.Size().x;
    // With nothing hidden there is no range to divide by, so the answer is one of the two ends.
    if (hidden <= 0.0f || Mathf::Approximately(b.Size().x, v.Size().x))
        return v.min.x > b.min.x ? 1.0f : 0.0f;
    // For a view of 0..100 and content at -50..250, 200 units are hidden and 50 of them lie to the
    // left, giving 0.25.
    return (v.min.x - b.min.x) / hidden;
}

float ScrollRect::VerticalNormalizedPosition() const {
    Bounds2 b = ContentBounds(), v = ViewBounds();
    float hidden = b.Size().y - v.Size().y;
    if (hidden <= 0.0f || Mathf::Approximately(b.Size().y, v.Size().y))
        return v.min.y > b.min.y ? 1.0f : 0.0f;
    return (v.min.y - b.min.y) / hidden;
}

void ScrollRect::SetNormalizedPosition(Vector2 value) {
    SetNormalizedPositionOnAxis(value.x, 0);
    SetNormalizedPositionOnAxis(value.y, 1);
}

// Inverts the getters: 0.25 with 200 hidden units puts the content's min edge 50 before the
// view's. The value is not clamped, so numbers outside 0..1 move the content past its edge. NaN is
// ignored because it would spoil the transform.
void ScrollRect::SetNormalizedPositionOnAxis(float value, int axis) {
    if (!Content() || std::isnan(value)) return;
    Bounds2 b = ContentBounds(), v = ViewBounds();
    float hidden = AxisOf(b.Size(), axis) - AxisOf(v.Size(), axis);
    float targetMin = AxisOf(v.min, axis) - value * hidden;
    float delta = targetMin - AxisOf(b.min, axis);
    if (std::fabs(delta) <= 0.01f) return;
    // Set on this axis alone, whichever axes the drag may move.
    RectTransform* c = Content();
    RectTransform* view = Viewport();
    Vector3 p = view->InverseTransformPoint(c->Position());
    (axis == 0 ? p.x : p.y) += delta;
    c->SetPosition(view->TransformPoint(p));
    // Drops the glide on this axis, which would otherwise carry the content away from the position
    // just set.
    AxisOf(velocity, axis) = 0.0f;
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData& eventData) {
    if (eventData.button != InputButton::Left) return;
    // A left press stops a running glide even if no drag follows.
    velocity = {};
}

void ScrollRect::OnBeginDrag(PointerEventData& eventData) {
    if (eventData.button != InputButton::Left || !IsOperable()) return;
    std::optional<Vector2> local = RectTransformUtility::ScreenPointToLocalPointInRectangle(
        *Viewport(), eventData.position, eventData.PressEventCamera());
    if (!local) return;
    pointerStartLocal = *local;
    // OnDrag measures from this pair of start points, so both must be taken at the same moment.
    contentStartPosition = ContentPosition();
    dragging = true;
}

void ScrollRect::OnDrag(PointerEventData& eventData) {
    if (!dragging || eventData.button != InputButton::Left || !IsOperable()) return;
    std::optional<Vector2> local = RectTransformUtility::ScreenPointToLocalPointInRectangle(
        *Viewport(), eventData.position, eventData.PressEventCamera());
    if (!local) return;
    // Computed from the drag's start rather than from the last frame, so rounding and edge
    // resistance do not accumulate.
    Vector2 position = contentStartPosition + (*local - pointerStartLocal);
    Vector2 offset = CalculateOffset(position - ContentPosition());
    // First brings the content back to the edge; Elastic then lets it out again by the damped
    // amount. Pulled 100 past the left edge of a view 100 wide, offset.x is -100 and the content
    // ends about 35.5 past it. Clamped stops at the edge.
    position += offset;
    if (movementType == MovementType::Elastic) {
        Vector2 view = ViewBounds().Size();
        if (offset.x != 0.0f) position.x -= RubberDelta(offset.x, view.x);
        if (offset.y != 0.0f) position.y -= RubberDelta(offset.y, view.y);
    }
    SetContentPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData& eventData) {
    // Does not require IsOperable, so the drag also ends when the content has gone. Velocity is
    // kept for the glide.
    if (eventData.button != InputButton::Left) return;
    dragging = false;
}

void ScrollRect::OnScroll(PointerEventData& eventData) {
    if (!IsOperable()) return;
    Vector2 delta = eventData.scrollDelta;
    // Wheel up shows what is above: the content moves down.
    delta.y = -delta.y;
    if (vertical && !horizontal) {
        // With one movable axis the stronger wheel component drives it, so an ordinary vertical
        // wheel can scroll a horizontal list.
        if (std::fabs(delta.x) > std::fabs(delta.y)) delta.y = delta.x;
        delta.x = 0.0f;
    }
    if (horizontal && !vertical) {
        if (std::fabs(delta.y) > std::fabs(delta.x)) delta.x = delta.y;
        delta.y = 0.0f;
    }
    Vector2 position = ContentPosition() + delta * scrollSensitivity;
    // Elastic is left out here: the wheel may push past the edge and LateUpdate pulls the content
    // back.
    if (movementType == MovementType::Clamped) position += CalculateOffset(position - ContentPosition());
    SetContentPosition(position);
    scrolling = true;
}

void ScrollRect::OnEnable() {
    // The first comparison after enabling sets the baseline, so changes made while disabled are
    // not reported.
    hasPrevious = false;
    NotifyIfMoved();
}

void ScrollRect::OnDisable() {
    dragging = false;
    velocity = {};
}

void ScrollRect::NotifyIfMoved() {
    if (!Content()) return;
    Bounds2 v = ViewBounds(), b = ContentBounds();
    Vector2 p = ContentPosition();
    bool changed = !(v == previousViewBounds && b == previousContentBounds && p == previousPosition);
    bool first = !hasPrevious;
    // The new state is stored before emitting. If a listener moves the content, the next call sees
    // that as another change.
    previousViewBounds = v;
    previousContentBounds = b;
    previousPosition = p;
    hasPrevious = true;
    if (changed && !first) onValueChanged.Emit(NormalizedPosition());
}

void ScrollRect::LateUpdate() {
    if (!Content()) return;
    FrameLoop* loop = FrameLoop::TryCurrent();
    // Without a frame loop dt is zero, which skips all motion and the division by dt below;
    // changes made from outside are still reported.
    const float dt = loop ? loop->UnscaledDeltaTime() : 0.0f;
    if (dt > 0.0f) {
        Vector2 offset = CalculateOffset({});
        if (!dragging && (offset != Vector2::Zero() || velocity != Vector2::Zero())) {
            Vector2 position = ContentPosition();
            for (int axis = 0; axis < 2; ++axis) {
                // A reference into velocity, so the spring and the glide share one speed and a
                // fast glide runs into the edge smoothly.
                float& speed = AxisOf(velocity, axis);
                if (movementType == MovementType::Elastic && AxisOf(offset, axis) != 0.0f) {
                    // A wheel step this frame softens the pull-back threefold, so the spring
                    // fights the wheel less.
                    float smoothTime = scrolling ? elasticity * 3.0f : elasticity;
                    float now = AxisOf(position, axis);
                    AxisOf(position, axis) =
                        SmoothDamp(now, now + AxisOf(offset, axis), speed, smoothTime, dt);
                    if (std::fabs(speed) < 1.0f) speed = 0.0f;
                } else if (inertia) {
                    // The power makes the decay independent of frame rate. At the default 0.135, a
                    // speed of 1000 is about 367 after half a second and 135 after a whole one,
                    // however the time is divided.
                    speed *= std::pow(decelerationRate, dt);
                    // The decay alone would never reach zero, so very slow movement is cut off.
                    if (std::fabs(speed) < 1.0f) speed = 0.0f;
                    AxisOf(position, axis) += speed * dt;
                } else {
                    speed = 0.0f;
                }
            }
            if (movementType == MovementType::Clamped)
                position += CalculateOffset(position - ContentPosition());
            SetContentPosition(position);
        }
        if (dragging && inertia && hasPrevious) {
            Vector2 newVelocity = (ContentPosition() - previousPosition) / dt;
            // Blends towards the measured speed, by 20% for a frame of 0.02 s, so one uneven frame
            // before release does not decide the glide.
            velocity = Vector2::Lerp(velocity, newVelocity, dt * 10.0f);
        }
    }
    NotifyIfMoved();
    // Cleared last, so a wheel event affects one LateUpdate.
    scrolling = false;
}

} // namespace engine
