/*
 * Keeps one number within a range and mirrors it in the anchors of the fill and the handle.
 * Pointer input becomes a fraction of an area, then a value, and goes through Set like changes
 * from code do. Set clamps, stores, updates the anchors and then notifies, so listeners find the
 * visuals current.
 */
#include "engine/ui/Slider.h"

#include <cmath>

#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine {

RectTransform* Slider::FillRect() const {
    return fillRect.Get();
}
RectTransform* Slider::HandleRect() const {
    return handleRect.Get();
}

void Slider::SetFillRect(RectTransform* rect) {
    fillRect = Handle<RectTransform>(rect);
    UpdateVisuals();
}

void Slider::SetHandleRect(RectTransform* rect) {
    handleRect = Handle<RectTransform>(rect);
    UpdateVisuals();
}

float Slider::ClampValue(float v) const {
    // The limits are sorted first because minValue may be greater than maxValue, which runs the
    // slider backwards.
    float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
    v = Mathf::Clamp(v, lo, hi);
    return wholeNumbers ? std::round(v) : v;
}

void Slider::Set(float newValue, Notify notify) {
    if (std::isnan(newValue)) return;
    float clamped = ClampValue(newValue);
    // Compared after clamping, so pushing further against a limit or moving within the same whole
    // number emits nothing.
    if (clamped == value) return;
    value = clamped;
    UpdateVisuals();
    if (notify == Notify::Yes) onValueChanged.Emit(value);
}

float Slider::NormalizedValue() const {
    // An empty range has no meaningful fraction, so the slider shows its start.
    if (Mathf::Approximately(minValue, maxValue)) return 0.0f;
    return Mathf::InverseLerp(minValue, maxValue, value);
}

void Slider::SetNormalizedValue(float normalized) {
    if (std::isnan(normalized)) return;
    SetValue(Mathf::Lerp(minValue, maxValue, normalized));
}

void Slider::SetMinValue(float v) {
    if (std::isnan(v) || v == minValue) return;
    minValue = v;
    // Fits the value into the new range and notifies if it changed.
    SetValue(value);
    UpdateVisuals();
}

void Slider::SetMaxValue(float v) {
    if (std::isnan(v) || v == maxValue) return;
    maxValue = v;
    SetValue(value);
    // Needed even when the value stays the same, because its fraction moves: 5 in 0..10 is 0.5,
    // but in 0..20 it is 0.25.
    UpdateVisuals();
}

void Slider::SetWholeNumbers(bool v) {
    if (v == wholeNumbers) return;
    wholeNumbers = v;
    SetValue(value);
    UpdateVisuals();
}

void Slider::SetDirection(Direction d) {
    direction = d;
    UpdateVisuals();
}

int Slider::AxisIndex() const {
    return (direction == Direction::LeftToRight || direction == Direction::RightToLeft) ? 0 : 1;
}

bool Slider::IsReversed() const {
    return direction == Direction::RightToLeft || direction == Direction::TopToBottom;
}

void Slider::UpdateVisuals() {
    const int axis = AxisIndex();
    const float n = NormalizedValue();
    auto setAxis = [axis](Vector2 v, float x) {
        (axis == 0 ? v.x : v.y) = x;
        return v;
    };
    if (RectTransform* fill = fillRect.Get()) {
        Vector2 min = fill->AnchorMin(), max = fill->AnchorMax();
        if (IsReversed()) {
            // Reversed fills grow from the far end: at n = 0.25 the anchors span 0.75 to 1.
            min = setAxis(min, 1.0f - n);
            max = setAxis(max, 1.0f);
        } else {
            min = setAxis(min, 0.0f);
            max = setAxis(max, n);
        }
        fill->SetAnchors(min, max);
    }
    if (RectTransform* handle = handleRect.Get()) {
        float at = IsReversed() ? 1.0f - n : n;
        // Both anchors meet at one point on the slider's axis, so the handle moves without
        // stretching along it; the other axis keeps its anchors.
        handle->SetAnchors(setAxis(handle->AnchorMin(), at), setAxis(handle->AnchorMax(), at));
    }
}

void Slider::UpdateFromPointer(const PointerEventData& eventData) {
    // The area the value maps onto: the handle's container, else the fill's, else the slider.
    RectTransform* area = nullptr;
    // The parent is used because the handle's anchors are fractions of it, which puts the handle
    // under the pointer.
    if (RectTransform* handle = handleRect.Get()) area = handle->ParentRectTransform();
    if (!area)
        if (RectTransform* fill = fillRect.Get()) area = fill->ParentRectTransform();
    if (!area) area = ComponentCast<RectTransform>(&GetTransform());
    if (!area) return;
    std::optional<Vector2> local = RectTransformUtility::ScreenPointToLocalPointInRectangle(
        *area, eventData.position, eventData.PressEventCamera());
    if (!local) return;
    Rect r = area->GetRect();
    const int axis = AxisIndex();
    float size = axis == 0 ? r.width : r.height;
    // A collapsed area would mean dividing by zero, so the value is left alone.
    if (size <= 0.0f) return;
    // Measured from the area's min edge, since local coordinates need not start there. With XMin
    // -50 and width 200, a local x of 0 gives 0.25, or 0.75 when reversed.
    float n = Mathf::Clamp01(((axis == 0 ? local->x : local->y) - (axis == 0 ? r.XMin() : r.YMin())) / size);
    SetNormalizedValue(IsReversed() ? 1.0f - n : n);
}

void Slider::OnPointerDown(PointerEventData& eventData) {
    // The base call comes first so the pressed state is set before listeners hear of a new value.
    Selectable::OnPointerDown(eventData);
    if (eventData.button != InputButton::Left || !IsOperable()) return;
    UpdateFromPointer(eventData);
}

void Slider::OnDrag(PointerEventData& eventData) {
    if (eventData.button != InputButton::Left || !IsOperable()) return;
    UpdateFromPointer(eventData);
}

void Slider::OnInitializePotentialDrag(PointerEventData& eventData) {
    // Asks for dragging without a minimum distance, so the handle follows small movements too.
    eventData.useDragThreshold = false;
}

void Slider::OnEnable() {
    // Brings the anchors in line with the stored value before any change has happened.
    UpdateVisuals();
}

} // namespace engine
