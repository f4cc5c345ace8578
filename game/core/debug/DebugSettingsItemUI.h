#pragma once

#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/ui/Dropdown.h"
#include "game/core/debug/IDebugSetting.h"

namespace engine {
class Image;
class LayoutElement;
class RectTransform;
class Slider;
class Text;
} // namespace engine

// The row of a toggle, float slider or drop-down setting. The scene binds the widget events to
// ToggleKnobValueClicked, SliderValueChanged, SliderPointerUp, OnDropdownValueChange and
// VisibleDelay. A slider commits its value only when released; a value set by code is shown
// with the slider's listener held off for SliderListenerDelay so it is not taken for a user
// change.
class DebugSettingsItemUI : public engine::Component, public IDebugSetting {
public:
    static constexpr float ShortRowHeight = 100.0f;
    static constexpr float SliderRowHeight = 250.0f;
    static constexpr float DropdownListHeight = 400.0f;
    static constexpr float SliderListenerDelay = 0.1f; // seconds

    // IDebugSetting
    void Init(SettingsItemScript& item) override;
    engine::SceneObject& InstanceObject() const override { return Owner(); }

    // Bound to the widgets
    void ToggleKnobValueClicked();
    void SliderValueChanged();
    void SliderPointerUp();
    void OnDropdownValueChange();
    void VisibleDelay();

    // Showing values without calling back
    void SetBool(bool value);
    void SetFloat(float value);
    void SetDropdownValue(int index);
    void UpdateDropdownUI();
    int currentDropdownValue() const;

    // Slider text: a plain number for whole-number sliders, else two decimals.
    static std::string SliderText(float value, bool wholeNumbers);

    engine::Handle<engine::Text> titleTxt;
    engine::Handle<engine::RectTransform> titleRectTransform;
    engine::Handle<engine::RectTransform> sliderTitlePos;
    engine::Handle<engine::SceneObject> ToggleContainer;
    engine::Handle<engine::SceneObject> DropdownContainer;
    engine::Handle<engine::SceneObject> FloatSliderContainer;
    engine::Handle<engine::LayoutElement> layoutElement;
    engine::Handle<SettingsItemScript> connectedSettingsItemScript;
    bool sliderIgnorePropagation = true;
    float currentValueFloat = 0.0f;
    bool currentValueBool = false;
    engine::Handle<engine::RectTransform> toggleKnob;
    engine::Handle<engine::Image> toggleBackground;
    engine::Color toggleOnBg = engine::Color{0.3f, 0.8f, 0.3f, 1.0f};
    engine::Color toggleoffBg = engine::Color{0.5f, 0.5f, 0.5f, 1.0f};
    engine::Handle<engine::Slider> slider;
    engine::Handle<engine::Text> sliderMinValueText;
    engine::Handle<engine::Text> sliderMaxValueText;
    engine::Handle<engine::Text> sliderCurrentValueText;
    engine::Handle<engine::Dropdown> dropdown;
    std::vector<engine::Dropdown::OptionData> dropdownItems;

private:
    void UpdateToggleUI(bool value);
    void UpdateSliderUI(float value);
    void ShowSliderValue(float value);
    void SetHeight(float height);
    bool IsWholeNumbers() const;
    engine::Routine SliderEnableListener();
    engine::Routine ResizeDropdownList();

    engine::RoutineHandle dropdownRoutine;
    engine::RoutineHandle sliderListenerRoutine;
};
