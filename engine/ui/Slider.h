#pragma once

#include "engine/events/Signal.h"
#include "engine/scene/Object.h"
#include "engine/ui/Selectable.h"

namespace engine {

class RectTransform;

// A value between MinValue and MaxValue, shown by a fill rectangle and a handle that follow it
// through their anchors. Pressing or dragging on the slider's area sets the value from the
// pointer position. The value is always clamped (and rounded with WholeNumbers).
class Slider : public Selectable, public IDragHandler, public IInitializePotentialDragHandler {
public:
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    // Value
    float Value() const { return value; }
    void SetValue(float newValue) { Set(newValue, Notify::Yes); }
    void SetValueWithoutNotify(float newValue) { Set(newValue, Notify::No); }
    float NormalizedValue() const;
    void SetNormalizedValue(float normalized);
    float MinValue() const { return minValue; }
    void SetMinValue(float v);
    float MaxValue() const { return maxValue; }
    void SetMaxValue(float v);
    bool WholeNumbers() const { return wholeNumbers; }
    void SetWholeNumbers(bool v);
    Signal<float>& OnValueChanged() { return onValueChanged; }

    // Visuals
    Direction GetDirection() const { return direction; }
    void SetDirection(Direction d);
    RectTransform* FillRect() const;
    void SetFillRect(RectTransform* rect);
    RectTransform* HandleRect() const;
    void SetHandleRect(RectTransform* rect);

    // Pointer
    void OnPointerDown(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnInitializePotentialDrag(PointerEventData& eventData) override;

protected:
    void OnEnable() override;

private:
    enum class Notify { No, Yes };
    void Set(float newValue, Notify notify);
    float ClampValue(float v) const;
    void UpdateVisuals();
    void UpdateFromPointer(const PointerEventData& eventData);
    int AxisIndex() const;
    bool IsReversed() const;

    float minValue = 0.0f;
    float maxValue = 1.0f;
    bool wholeNumbers = false;
    float value = 0.0f;
    Direction direction = Direction::LeftToRight;
    Handle<RectTransform> fillRect;
    Handle<RectTransform> handleRect;
    Signal<float> onValueChanged;
};

} // namespace engine
