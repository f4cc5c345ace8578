#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"
#include "game/core/debug/DebugSettingsTypes.h"

class IDebugSetting;

// One declared developer setting. Its value lives in the preferences store under
// preferenceKeyName; a missing key takes the scene default (and stores it), a stored value
// that is unusable (another type, text that is no number, out of the setting's range) is
// logged and ignored in favour of the default, and stays in the store until the UI writes.
class SettingsItemScript : public engine::Component {
public:
    // Loading
    void LoadValues();
    int LoadInteger(const std::string& Name, int defaultValue);
    float LoadFloat(const std::string& Name, float defaultValue);

    // Rows
    void Initialize(IDebugSetting* row);
    IDebugSetting* ConnectedDebugSetting() const;

    // Changes made in the UI: stored, kept, called back.
    void OnBoolValueChangeFromUI(bool value);
    void OnFloatValueChangeFromUI(float value);
    void OnDropdownValueChangeFromUI(int index);
    virtual void OnValueChangeFromUI();

    // The value of the chosen drop-down option.
    int GetDropdownValue() const;

    // Values set by code, shown on the connected row without calling back.
    void UpdateUIValue(int value); // a toggle: non-zero is on
    void UpdateUIValue(float value);
    void UpdateDropdownUIValue(int index);

    engine::SceneObject& InstanceObject() const { return Owner(); }

    DebugSettingsItemTypes debugSettingsItemType = DebugSettingsItemTypes::Toggle;
    std::string title;
    std::string preferenceKeyName;
    int currentValueInt = 0;
    bool currentValueBool = false;
    float currentValueFloatSlider = 0.0f;
    float floatSliderMinValue = 0.0f;
    float floatSliderMaxValue = 1.0f;
    bool isWholeNumbersSlider = false;
    std::vector<SettingDropdownItem> settingDropdowns;
    CustomFloatEvent floatValueChangeCallback;
    CustomIntEvent dropdownValueChangeCallback;
    CustomBoolEvent toggleValueChangeCallback;
    CustomVoidEvent onClickCallback;
    bool RestartOnValueChangeFromUI = false; // not read
    CustomVoidEvent restartFunction;
    // The row showing this setting, as a component of the row's object.
    engine::Handle<engine::Component> connectedDebugSetting;

private:
    bool IsDropdownIndex(int index) const;
    void Store(int value);
    void Store(float value);
    void WarnUnusable(std::string_view key, std::string_view why) const;
};
