/*
 * Spreads one value from 0 to 1 over a row of equal segments, either at once or as a sequence of
 * tweens. Segments come from CollectChildSubSliders or GenerateSubSliders, and both also set the
 * share of the value each segment covers, so one of them must run before a value is set. Dividing
 * a value by that share gives a position in segment units: the whole part is the number of full
 * segments and the fraction is the fill of the next. The animated SetValue uses the immediate one
 * to fix its starting picture, then builds one step per segment it passes.
 */
#include "game/core/ui/layout/SliderOfSubSliders.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "game/core/base/GameExceptions.h"
#include "game/core/ui/layout/SubSlider.h"
#include "game/core/utilities/Utilities.h"

namespace Modules::Gameplay::Common::Scripts::UI {

// A bar meant to be generated at runtime stays empty until GenerateSubSliders is called.
void SliderOfSubSliders::Awake() {
    if (!shouldGenerateSubSliderAtRuntime) CollectChildSubSliders();
}

float SliderOfSubSliders::SetValue(float value) {
    if (subSliders.empty()) throw GameLogicException(NoSubSlidersMessage);
    value = engine::Mathf::Clamp01(value);
    currentFillValue = value;
    // With 4 segments each share is 0.25, so 0.625 gives position 2.5: segments 0 and 1 are full,
    // segment 2 is half full and segment 3 is empty. A value of 1 gives 4, which no index equals,
    // so all are full.
    const float position = value / _eachSubSliderFillProportion;
    const int full = static_cast<int>(position);
    const int count = NumberOfSubSliders();
    for (int i = 0; i < count; ++i) {
        SubSlider* segment = subSliders[static_cast<std::size_t>(i)].Get();
        if (segment == nullptr) continue;
        if (i < full)
            segment->SetValue(1.0f);
        else if (i == full)
            segment->SetValue(position - static_cast<float>(full));
        else
            segment->SetValue(0.0f);
    }
    return position;
}

namespace {

// Positions within this of a segment boundary are on it, so whole-segment moves stay exact.
constexpr float BoundarySnap = 1e-4f;

// Float division can land just beside a whole number. Without this, 2.99995 would be cut to
// segment 2 with a fill of 0.99995 instead of meaning three full segments.
float SnapToBoundary(float position) {
    const float nearest = std::round(position);
    return std::fabs(position - nearest) < BoundarySnap ? nearest : position;
}

} // namespace

SliderOfSubSliders& SliderOfSubSliders::SetValue(float value, float eachFillDuration) {
    if (eachFillDuration < 0.0f) throw std::invalid_argument(NegativeDurationMessage);
    if (subSliders.empty()) return *this;
    value = engine::Mathf::Clamp01(value);
    // Killed before the new fill is built, so the old sequence's last segment is reported as
    // filled before any new step starts.
    _fillSequence.Kill();

    // The stored value is already the target of the previous fill, so an interrupted bar jumps to
    // that target and the new fill starts from there.
    const float start = SnapToBoundary(SetValue(currentFillValue));
    const float change = value - currentFillValue;
    // Stored before the animation runs, so Value() returns the target while the segments are still
    // moving.
    currentFillValue = value;
    // From 0.25 to 0.625 with 4 segments, start is 1 and target 2.5: segment 1 fills to 1, then
    // segment 2 to 0.5. Back to 0.25, segment 2 empties first, then segment 1.
    const float target = SnapToBoundary(start + change / _eachSubSliderFillProportion);
    const int targetIndex = static_cast<int>(target);
    const float targetFill = target - static_cast<float>(targetIndex);
    const bool filling = change >= 0.0f;
    const int last = NumberOfSubSliders() - 1;

    // Filling starts in the segment the fill ends in and goes up through the whole segments to
    // the target segment, which gets its fraction (nothing to animate when that is 0). Emptying
    // starts in the topmost non-empty segment and goes down the same way.
    int index = filling ? static_cast<int>(start) : static_cast<int>(std::ceil(start)) - 1;
    // A full bar starts at position 4 of 4, one past the last segment, and an empty one can give
    // -1 when emptying; both are brought back to a real segment.
    index = std::clamp(index, 0, last);

    engine::Sequence sequence = engine::Tweens::CreateSequence();
    sequence.SetLink(*this);
    while (true) {
        const engine::Handle<SubSlider> segment = subSliders[static_cast<std::size_t>(index)];
        const bool isTarget = index == targetIndex;
        const float fill = isTarget ? targetFill : (filling ? 1.0f : 0.0f);
        SubSlider* live = segment.Get();
        // A destroyed segment gets a tween that changes nothing but lasts as long, so the timing
        // of the others stays the same.
        engine::Tween step = live != nullptr
                                 ? live->DOFillAmount(fill, eachFillDuration)
                                 : engine::Tweens::Float(0.0f, fill, eachFillDuration, [](float) {});
        step.OnStart([this, segment] { NotifyStartedFill(segment); });
        step.OnComplete([this, segment] { NotifyFilled(segment); });
        sequence.Append(step);
        // The pause also follows a whole segment that ends the fill: going from 0 to 0.5 with 4
        // segments, completion is reported one interval after segment 1 is full.
        if (!isTarget) sequence.AppendInterval(_intervalDuration);
        // Only the last step's segment is reported again when the sequence goes away.
        sequence.OnKill([this, segment] { NotifyFilled(segment); });

        if (isTarget) break;
        index += filling ? 1 : -1;
        // Filling to 1 with 4 segments gives target index 4, so the loop ends after segment 3.
        // Emptying does visit a target whose fraction is 0, because that segment still has to be
        // emptied.
        const bool more =
            filling ? index < targetIndex || (index == targetIndex && index <= last && targetFill > 0.0f)
                    : index >= targetIndex && index >= 0;
        if (!more) break;
    }

    sequence.OnComplete([this] {
        if (_onFillTaskCompletedCallback) _onFillTaskCompletedCallback();
    });
    _fillSequence = sequence;
    return *this;
}

// The callback is looked up when the step fires, not when the sequence is built, so replacing it
// also affects a running fill. A segment destroyed by then is not reported.
void SliderOfSubSliders::NotifyStartedFill(const engine::Handle<SubSlider>& segment) const {
    SubSlider* live = segment.Get();
    if (live != nullptr && _onSubSliderStartedFillCallback) _onSubSliderStartedFillCallback(*live);
}

void SliderOfSubSliders::NotifyFilled(const engine::Handle<SubSlider>& segment) const {
    SubSlider* live = segment.Get();
    if (live != nullptr && _onSubSliderFilledCallback) _onSubSliderFilledCallback(*live);
}

// The template name, count and container are checked before any old segment is removed. The stored
// value is left as it was and is not shown on the new segments; that takes a SetValue call.
void SliderOfSubSliders::GenerateSubSliders(int numberOfSubSliders) {
    if (subSliderRef.empty())
        throw InspectorInitializationException("SliderOfSubSliders '" + Owner().Path() +
                                               "' has no template sub slider to generate sub sliders from.");
    if (numberOfSubSliders <= 0) throw std::invalid_argument(NonPositiveCountMessage);
    engine::HorizontalLayoutGroup* container = containerOfSubSliders.Get();
    if (container == nullptr)
        throw InspectorInitializationException("SliderOfSubSliders '" + Owner().Path() +
                                               "' has no container to generate sub sliders in.");

    // Children are destroyed at the end of the frame; taken out of the container now so the new
    // segments are its only children at once.
    engine::Transform& containerTransform = container->GetTransform();
    // A copy of the list, because SetParent changes the container's children during the loop.
    const std::vector<engine::Transform*> oldChildren = containerTransform.Children();
    for (engine::Transform* child : oldChildren) {
        child->SetParent(nullptr, false);
        child->Owner().Destroy();
    }
    subSliders.clear();
    for (int i = 0; i < numberOfSubSliders; ++i) {
        engine::SceneObject& copy =
            engine::SceneManager::Current().Instantiate(subSliderRef, &container->Owner());
        SubSlider* segment = copy.GetComponent<SubSlider>();
        if (segment == nullptr)
            throw InspectorInitializationException("SliderOfSubSliders template '" + subSliderRef +
                                                   "' has no SubSlider on its root.");
        subSliders.emplace_back(segment);
    }
    _eachSubSliderFillProportion = 1.0f / static_cast<float>(numberOfSubSliders);
}

// Rebuilds the list from scratch; without a container it ends up empty.
void SliderOfSubSliders::CollectChildSubSliders() {
    subSliders.clear();
    if (engine::HorizontalLayoutGroup* container = containerOfSubSliders.Get()) {
        for (engine::Transform* child : container->GetTransform().Children()) {
            // Destroyed children can stay in the container until the end of the frame and must not
            // become segments.
            if (child->IsDestroyed()) continue;
            if (SubSlider* segment = child->Owner().GetComponent<SubSlider>()) {
                subSliders.emplace_back(segment);
            } else {
                engine::Log::Warning(std::string(ChildWithoutSubSliderWarning) +
                                     Utilities::GetHierarchyPath(child));
            }
        }
    }
    _eachSubSliderFillProportion = 1.0f / static_cast<float>(subSliders.size());
}

// Read while a sequence is being built, so it has to be set before the animated SetValue; a
// running fill keeps its old pauses.
SliderOfSubSliders& SliderOfSubSliders::SetIntervalBetweenSubSliders(float interval) {
    _intervalDuration = interval;
    return *this;
}

SliderOfSubSliders& SliderOfSubSliders::OnSubSliderStartedFill(std::function<void(SubSlider&)> callback) {
    _onSubSliderStartedFillCallback = std::move(callback);
    return *this;
}

SliderOfSubSliders& SliderOfSubSliders::OnSubSliderFilled(std::function<void(SubSlider&)> callback) {
    _onSubSliderFilledCallback = std::move(callback);
    return *this;
}

SliderOfSubSliders& SliderOfSubSliders::OnFillTaskCompleted(std::function<void()> callback) {
    _onFillTaskCompletedCallback = std::move(callback);
    return *this;
}

// Needs a live container; both callers check the handle first.
void SliderOfSubSliders::ApplySpacingAndCollect() {
    containerOfSubSliders.Get()->SetSpacing(spacing);
    CollectChildSubSliders();
}

void SliderOfSubSliders::Reset() {
    if (!containerOfSubSliders) return;
    ApplySpacingAndCollect();
    // An empty container is a bar still being laid out, not a broken one.
    if (!subSliders.empty()) SetValue(0.0f);
}

void SliderOfSubSliders::OnValidate() {
    if (!containerOfSubSliders) return;
    spacing = std::max(spacing, 0.0f);
    ApplySpacingAndCollect();
    // SetValue also clamps the stored value, so a number outside 0..1 typed in the editor is
    // brought back into range.
    if (!subSliders.empty()) SetValue(currentFillValue);
}

} // namespace Modules::Gameplay::Common::Scripts::UI
