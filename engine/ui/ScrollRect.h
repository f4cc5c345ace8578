#pragma once

#include "engine/events/Signal.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/ui/PointerEvents.h"

namespace engine {

class RectTransform;

// A scroll view: a content rectangle moved inside a viewport by drags and the wheel, gliding on
// with inertia after a drag and pulled back (Elastic) or held (Clamped) at the content's edges.
// The glide runs in LateUpdate on unscaled time.
//
// NormalizedPosition is 0 at the left/bottom end of the content and 1 at the right/top end.
// The content is expected to be a child of the viewport (or of an object aligned with it).
class ScrollRect : public Component,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
public:
    enum class MovementType { Unrestricted, Elastic, Clamped };

    // Parts
    RectTransform* Content() const;
    void SetContent(RectTransform* rect);
    // The visible area; the scroll view's own rectangle when none is set.
    RectTransform* Viewport() const;
    void SetViewport(RectTransform* rect);

    // Settings
    bool Horizontal() const { return horizontal; }
    void SetHorizontal(bool value) { horizontal = value; }
    bool Vertical() const { return vertical; }
    void SetVertical(bool value) { vertical = value; }
    MovementType GetMovementType() const { return movementType; }
    void SetMovementType(MovementType value) { movementType = value; }
    float Elasticity() const { return elasticity; }
    void SetElasticity(float value) { elasticity = value; }
    bool Inertia() const { return inertia; }
    void SetInertia(bool value) { inertia = value; }
    // Fraction of the velocity kept after one second of gliding.
    float DecelerationRate() const { return decelerationRate; }
    void SetDecelerationRate(float value) { decelerationRate = Mathf::Clamp01(value); }
    float ScrollSensitivity() const { return scrollSensitivity; }
    void SetScrollSensitivity(float value) { scrollSensitivity = value; }

    // Position and motion
    Vector2 NormalizedPosition() const {
        return {HorizontalNormalizedPosition(), VerticalNormalizedPosition()};
    }
    void SetNormalizedPosition(Vector2 value);
    float HorizontalNormalizedPosition() const;
    void SetHorizontalNormalizedPosition(float value) { SetNormalizedPositionOnAxis(value, 0); }
    float VerticalNormalizedPosition() const;
    void SetVerticalNormalizedPosition(float value) { SetNormalizedPositionOnAxis(value, 1); }
    Vector2 Velocity() const { return velocity; } // viewport units per second
    void SetVelocity(Vector2 value) { velocity = value; }
    void StopMovement() { velocity = {}; }
    bool IsDragging() const { return dragging; }
    Signal<Vector2>& OnValueChanged() { return onValueChanged; }

    // Pointer
    void OnInitializePotentialDrag(PointerEventData& eventData) override;
    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnEndDrag(PointerEventData& eventData) override;
    void OnScroll(PointerEventData& eventData) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    struct Bounds2 {
        Vector2 min;
        Vector2 max;
        Vector2 Size() const { return max - min; }
        Vector2 Center() const { return (min + max) * 0.5f; }
        bool operator==(const Bounds2&) const = default;
    };
    Bounds2 ViewBounds() const;
    Bounds2 ContentBounds() const; // in viewport space, grown to the view where smaller
    Vector2 CalculateOffset(Vector2 delta) const;
    Vector2 ContentPosition() const; // the content's position in viewport space
    void MoveContentBy(Vector2 viewportDelta);
    void SetContentPosition(Vector2 viewportPosition);
    void SetNormalizedPositionOnAxis(float value, int axis);
    void NotifyIfMoved();
    bool IsOperable() const { return IsActiveAndEnabled() && Content() != nullptr; }

    Handle<RectTransform> content;
    Handle<RectTransform> viewport;
    bool horizontal = true;
    bool vertical = true;
    MovementType movementType = MovementType::Elastic;
    float elasticity = 0.1f;
    bool inertia = true;
    float decelerationRate = 0.135f;
    float scrollSensitivity = 1.0f;

    Vector2 velocity;
    bool dragging = false;
    bool scrolling = false;
    Vector2 pointerStartLocal;
    Vector2 contentStartPosition;
    Vector2 previousPosition;
    Bounds2 previousViewBounds;
    Bounds2 previousContentBounds;
    bool hasPrevious = false;
    Signal<Vector2> onValueChanged;
};

} // namespace engine
