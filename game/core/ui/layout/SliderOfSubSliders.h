#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/tween/Sequence.h"

namespace engine {
class HorizontalLayoutGroup;
}

class SubSlider;

namespace Modules::Gameplay::Common::Scripts::UI {

// A progress bar made of equal segments that fills segment after segment.
//
// The segments are the SubSlider children of the container, collected when the bar is created,
// or copies of a template made by GenerateSubSliders. SetValue(value) shows a value at once;
// SetValue(value, duration) animates from the stored value, one segment after the other, with
// per-segment callbacks. A bar runs one animated fill at a time: a new one kills the old.
class SliderOfSubSliders : public engine::Component {
public:
    static constexpr const char* NoSubSlidersMessage =
        "Setting value to SliderOfSubSlider that has no sub sliders";
    static constexpr const char* NegativeDurationMessage =
        "eachFillDuration for SliderOfSubSliders can't be negative";
    static constexpr const char* NonPositiveCountMessage =
        "Arguments 'numberOfSubSliders' should be greater from zero.";
    static constexpr const char* ChildWithoutSubSliderWarning =
        "There is a child in sub sliders' container that has no SubSlider component attached to it. "
        "Unintended UI "
        "layout may be noticed.Object path: ";

    // Authored
    float spacing = 0.0f; // gap between segments, applied to the container; never negative
    engine::Handle<engine::HorizontalLayoutGroup> containerOfSubSliders;
    bool shouldGenerateSubSliderAtRuntime = false;
    std::string subSliderRef; // template (root with a SubSlider) copied by GenerateSubSliders

    // State
    float currentFillValue = 0.0f;                     // 0..1
    std::vector<engine::Handle<SubSlider>> subSliders; // in container order

    // Value
    int NumberOfSubSliders() const { return static_cast<int>(subSliders.size()); }
    float Value() const { return currentFillValue; }
    // Shows the value (clamped to 0..1) at once; returns it in segment units. Throws
    // GameLogicException without segments.
    float SetValue(float value);
    // Animates from the stored value to this one, eachFillDuration seconds per segment.
    // std::invalid_argument for a negative duration; nothing without segments.
    SliderOfSubSliders& SetValue(float value, float eachFillDuration);

    // Segments
    // Replaces the segments by n new copies of the template. InspectorInitializationException
    // without a template, std::invalid_argument for n <= 0.
    void GenerateSubSliders(int numberOfSubSliders);
    // The container's children with a SubSlider, in order; others are skipped with a warning.
    void CollectChildSubSliders();

    // Animated fill settings
    SliderOfSubSliders& SetIntervalBetweenSubSliders(float interval);
    SliderOfSubSliders& OnSubSliderStartedFill(std::function<void(SubSlider&)> callback);
    SliderOfSubSliders& OnSubSliderFilled(std::function<void(SubSlider&)> callback);
    SliderOfSubSliders& OnFillTaskCompleted(std::function<void()> callback);

    // Editor hooks: Reset applies the spacing, collects and shows 0; OnValidate raises a negative
    // spacing to 0, applies it, collects and shows the stored value. Nothing without a container.
    void Reset();
    void OnValidate();

protected:
    void Awake() override;

private:
    void ApplySpacingAndCollect();
    void NotifyStartedFill(const engine::Handle<SubSlider>& segment) const;
    void NotifyFilled(const engine::Handle<SubSlider>& segment) const;

    float _intervalDuration = 0.0f;            // pause after each whole segment of an animated fill
    float _eachSubSliderFillProportion = 0.0f; // 1 / number of segments
    std::function<void(SubSlider&)> _onSubSliderFilledCallback;
    std::function<void(SubSlider&)> _onSubSliderStartedFillCallback;
    std::function<void()> _onFillTaskCompletedCallback;
    engine::Sequence _fillSequence;
};

} // namespace Modules::Gameplay::Common::Scripts::UI
