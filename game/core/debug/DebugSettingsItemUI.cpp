/*
 * Shows one setting as a toggle, drop-down or slider and sends the user's changes back to it. Init
 * connects the setting, shows the container for its type, fills the widgets and gives the
 * setting's callback its starting value. After that, widget events go to the setting's FromUI
 * methods, while the Set methods just redraw. The slider needs the extra flag
 * sliderIgnorePropagation, because code moves it through SetValue and that must not pass for a
 * drag.
 */
#include "game/core/debug/DebugSettingsItemUI.h"

#include <cmath>
#include <cstdio>

#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/core/debug/SettingsItemScript.h"

namespace {

void SetText(const engine::Handle<engine::Text>& label, std::string text) {
    if (engine::Text* shown = label.Get()) shown->SetText(std::move(text));
}

void SetActive(const engine::Handle<engine::SceneObject>& object, bool active) {
    if (engine::SceneObject* shown = object.Get()) shown->SetActive(active);
}

} // namespace

void DebugSettingsItemUI::Init(SettingsItemScript& item) {
    Owner().SetActive(true);
    // Connected before anything is drawn: ShowSliderValue asks this setting, through
    // IsWholeNumbers, how to format its number.
    connectedSettingsItemScript = engine::Handle<SettingsItemScript>(&item);
    const DebugSettingsItemTypes type = item.debugSettingsItemType;
    // At most one container stays visible; a Button setting hides all three.
    SetActive(ToggleContainer, type == DebugSettingsItemTypes::Toggle);
    SetActive(DropdownContainer, type == DebugSettingsItemTypes::Dropdown);
    SetActive(FloatSliderContainer, type == DebugSettingsItemTypes::FloatSlider);

    switch (type) {
    case DebugSettingsItemTypes::Toggle:
        currentValueBool = item.currentValueBool;
        UpdateToggleUI(currentValueBool);
        // The callback runs here too, so the game takes on the starting value without waiting for
        // a click.
        if (item.toggleValueChangeCallback) item.toggleValueChangeCallback(currentValueBool);
        SetHeight(ShortRowHeight);
        break;
    case DebugSettingsItemTypes::Dropdown:
        dropdownItems.clear();
        for (const SettingDropdownItem& option : item.settingDropdowns)
            dropdownItems.push_back({option.name, ""});
        if (engine::Dropdown* list = dropdown.Get()) {
            list->SetOptions(dropdownItems);
            // Set without notifying, so that filling in the list does not count as a user's
            // choice.
            list->SetValueWithoutNotify(item.currentValueInt);
        }
        // The callback takes option values, at start as after a change in the UI; an index
        // here would apply another option's value whenever values and indices differ.
        if (item.dropdownValueChangeCallback && !item.settingDropdowns.empty()) {
            item.dropdownValueChangeCallback(item.GetDropdownValue());
        }
        SetHeight(ShortRowHeight);
        break;
    case DebugSettingsItemTypes::FloatSlider:
        // The shared title moves into the slider layout; zero offset and size delta let its
        // anchors alone place it.
        if (engine::RectTransform* titleRect = titleRectTransform.Get()) {
            titleRect->SetParent(sliderTitlePos.Get(), false);
            titleRect->SetAnchoredPosition(engine::Vector2(0.0f, 0.0f));
            titleRect->SetSizeDelta(engine::Vector2(0.0f, 0.0f));
        }
        SetText(sliderMinValueText, SliderText(item.floatSliderMinValue, item.isWholeNumbersSlider));
        SetText(sliderMaxValueText, SliderText(item.floatSliderMaxValue, item.isWholeNumbersSlider));
        // The limits and whole-number mode go in before UpdateSliderUI sets the value, so the
        // value meets this setting's range and not the one the slider had before.
        if (engine::Slider* bar = slider.Get()) {
            bar->SetMinValue(item.floatSliderMinValue);
            bar->SetMaxValue(item.floatSliderMaxValue);
            bar->SetWholeNumbers(item.isWholeNumbersSlider);
        }
        UpdateSliderUI(item.currentValueFloatSlider);
        if (item.floatValueChangeCallback) item.floatValueChangeCallback(item.currentValueFloatSlider);
        SetHeight(SliderRowHeight);
        break;
    case DebugSettingsItemTypes::Button:
        break;
    }
    SetText(titleTxt, item.title);
}

// Bound to the widgets

void DebugSettingsItemUI::ToggleKnobValueClicked() {
    currentValueBool = !currentValueBool;
    UpdateToggleUI(currentValueBool);
    if (SettingsItemScript* item = connectedSettingsItemScript.Get())
        item->OnBoolValueChangeFromUI(currentValueBool);
}

void DebugSettingsItemUI::SliderValueChanged() {
    // While dragging, just the number shown and currentValueFloat change; the setting hears
    // nothing until SliderPointerUp.
    if (sliderIgnorePropagation) return;
    if (const engine::Slider* bar = slider.Get()) currentValueFloat = bar->Value();
    ShowSliderValue(currentValueFloat);
}

void DebugSettingsItemUI::SliderPointerUp() {
    // Sends the last value kept by SliderValueChanged or UpdateSliderUI, not a fresh reading of
    // the slider.
    if (SettingsItemScript* item = connectedSettingsItemScript.Get())
        item->OnFloatValueChangeFromUI(currentValueFloat);
}

void DebugSettingsItemUI::OnDropdownValueChange() {
    if (SettingsItemScript* item = connectedSettingsItemScript.Get()) {
        // Passes the option's index, whereas the callback in Init gets the option's value.
        item->OnDropdownValueChangeFromUI(currentDropdownValue());
    }
}

void DebugSettingsItemUI::VisibleDelay() {
    // Opening the list again restarts the search, so one resize routine runs at a time.
    StopRoutine(dropdownRoutine);
    dropdownRoutine = StartRoutine(ResizeDropdownList());
}

// Showing values without calling back

void DebugSettingsItemUI::SetBool(bool value) {
    currentValueBool = value;
    UpdateToggleUI(value);
}

void DebugSettingsItemUI::SetFloat(float value) {
    UpdateSliderUI(value);
}

void DebugSettingsItemUI::SetDropdownValue(int index) {
    if (engine::Dropdown* list = dropdown.Get()) list->SetValueWithoutNotify(index);
}

void DebugSettingsItemUI::UpdateDropdownUI() {
    if (engine::Dropdown* list = dropdown.Get()) list->RefreshShownValue();
}

int DebugSettingsItemUI::currentDropdownValue() const {
    const engine::Dropdown* list = dropdown.Get();
    // Without a drop-down the index is 0, the same as for the first option.
    return list != nullptr ? list->Value() : 0;
}

std::string DebugSettingsItemUI::SliderText(float value, bool wholeNumbers) {
    // Halves round away from zero: 2.5 gives "3" and -2.5 gives "-3". In the other mode 0.5 gives
    // "0.50", and snprintf cuts text that would pass 31 characters.
    if (wholeNumbers) return engine::Str(static_cast<long>(std::lround(value)));
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", static_cast<double>(value));
    return text;
}

// Drawing

void DebugSettingsItemUI::UpdateToggleUI(bool value) {
    if (engine::Image* background = toggleBackground.Get())
        background->SetColor(value ? toggleOnBg : toggleoffBg);
    if (engine::RectTransform* knob = toggleKnob.Get()) {
        // Off puts the knob at x = 0, on at half the parent's width: a parent 120 wide gives x =
        // 60. If the parent is no RectTransform, the knob stays at 0 in both states.
        float x = 0.0f;
        if (value) {
            if (auto* parent = dynamic_cast<engine::RectTransform*>(knob->Parent()))
                x = parent->GetRect().width / 2.0f;
        }
        knob->SetAnchoredPosition(engine::Vector2(x, 0.0f));
    }
}

void DebugSettingsItemUI::UpdateSliderUI(float value) {
    // Raised before SetValue, whose change event could otherwise reach SliderValueChanged as user
    // input. Each call restarts the delay: with calls at 0 s and 0.05 s, the slider listens again
    // at about 0.15 s, not 0.1 s.
    sliderIgnorePropagation = true;
    if (engine::Slider* bar = slider.Get()) bar->SetValue(value);
    currentValueFloat = value;
    ShowSliderValue(value);
    StopRoutine(sliderListenerRoutine);
    sliderListenerRoutine = StartRoutine(SliderEnableListener());
}

void DebugSettingsItemUI::ShowSliderValue(float value) {
    SetText(sliderCurrentValueText, SliderText(value, IsWholeNumbers()));
}

bool DebugSettingsItemUI::IsWholeNumbers() const {
    const SettingsItemScript* item = connectedSettingsItemScript.Get();
    // Once the setting is gone, numbers are shown with two decimals.
    return item != nullptr && item->isWholeNumbersSlider;
}

void DebugSettingsItemUI::SetHeight(float height) {
    if (engine::LayoutElement* element = layoutElement.Get()) element->SetPreferredHeight(height);
}

engine::Routine DebugSettingsItemUI::SliderEnableListener() {
    co_await engine::WaitSeconds(SliderListenerDelay);
    // The flag starts out true, so user drags count only after this has run once.
    sliderIgnorePropagation = false;
}

engine::Routine DebugSettingsItemUI::ResizeDropdownList() {
    engine::Transform* list = nullptr;
    // The opened list may not exist yet when the event arrives, so the routine looks again at each
    // fixed step until it finds the child, then sets its height once.
    for (;;) {
        if (engine::Dropdown* picker = dropdown.Get()) list = picker->GetTransform().Find("Dropdown List");
        if (list != nullptr) break;
        co_await engine::NextFixedStep();
    }
    if (auto* rect = dynamic_cast<engine::RectTransform*>(list)) {
        rect->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical, DropdownListHeight);
    }
}
