/*
 * Moves one setting's value between the preferences store, the fields of the component and the UI
 * row that shows it. Loading goes through typed readers that fall back to the current field, and
 * LoadValues then checks the result against the options, the slider bounds or 0 and 1. A change
 * from the UI runs the other way: store, field, typed callback, then the restart function. The
 * UpdateUI methods touch only the row, so code that calls them has to set the field or the store
 * itself.
 */
#include "game/core/debug/SettingsItemScript.h"

#include <charconv>
#include <cmath>
#include <optional>

#include "engine/core/Log.h"
#include "engine/core/Require.h"
#include "engine/prefs/PrefsStore.h"
#include "game/core/debug/DebugSettingsItemUI.h"
#include "game/core/debug/IDebugSetting.h"
#include "game/core/services/GameServices.h"

namespace {

// Text stored where a number belongs is accepted only when it is that number, whole.
template <class T> std::optional<T> ParseWhole(std::string_view text) {
    T value{};
    const char* end = text.data() + text.size();
    // from_chars stops at the first character it cannot use, so ptr is compared with end to refuse
    // leftovers: "12" gives 12, while "12a", " 12" and empty text give nothing.
    auto [ptr, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc() || ptr != end) return std::nullopt;
    return value;
}

} // namespace

// Loading

void SettingsItemScript::LoadValues() {
    switch (debugSettingsItemType) {
    case DebugSettingsItemTypes::Dropdown: {
        // The current field is passed as the default and is overwritten only by an accepted value.
        // On a later load the fallback is therefore whatever the field holds by then.
        const int index = LoadInteger(preferenceKeyName, currentValueInt);
        // Without declared options there is no list to check against, so the index is kept as it
        // is.
        if (IsDropdownIndex(index) || settingDropdowns.empty()) {
            currentValueInt = index;
        } else {
            WarnUnusable(preferenceKeyName, engine::Str("option ", index, " does not exist"));
        }
        break;
    }
    case DebugSettingsItemTypes::FloatSlider: {
        const float value = LoadFloat(preferenceKeyName, currentValueFloatSlider);
        // Both bounds are allowed: with 0 and 1, a stored 1 is kept and 1.5 is refused. The
        // default returned by LoadFloat goes through the same check.
        if (value >= floatSliderMinValue && value <= floatSliderMaxValue) {
            currentValueFloatSlider = value;
        } else {
            WarnUnusable(preferenceKeyName,
                         engine::Str(value, " is outside ", floatSliderMinValue, "..", floatSliderMaxValue));
        }
        break;
    }
    case DebugSettingsItemTypes::Toggle: {
        // Toggles are stored as integers. A stored 2 is refused here, unlike in UpdateUIValue,
        // where non-zero means on.
        const int value = LoadInteger(preferenceKeyName, currentValueBool ? 1 : 0);
        if (value == 0 || value == 1) {
            currentValueBool = value == 1;
        } else {
            WarnUnusable(preferenceKeyName, engine::Str(value, " is neither 0 nor 1"));
        }
        break;
    }
    case DebugSettingsItemTypes::Button:
        break;
    }
}

// Tries the stored value as an integer first and as text second, so "7" saved as a string still
// loads as 7. When the key is missing and writing the default fails, the error is logged and the
// default is returned all the same.
int SettingsItemScript::LoadInteger(const std::string& Name, int defaultValue) {
    engine::PrefsStore& prefs = GameServices::Prefs();
    if (!prefs.HasKey(Name)) {
        const engine::Status stored = prefs.SetInt(Name, defaultValue);
        if (!stored) engine::Log::Error(engine::Str("Debug setting \"", Name, "\": ", stored.ErrorMessage()));
        return defaultValue;
    }
    if (std::optional<int> value = prefs.GetInt(Name)) return *value;
    if (std::optional<std::string> text = prefs.GetString(Name)) {
        if (std::optional<int> parsed = ParseWhole<int>(*text)) return *parsed;
        WarnUnusable(Name, engine::Str("\"", *text, "\" is not an integer"));
    } else {
        WarnUnusable(Name, "the stored value is not an integer");
    }
    return defaultValue;
}

float SettingsItemScript::LoadFloat(const std::string& Name, float defaultValue) {
    engine::PrefsStore& prefs = GameServices::Prefs();
    if (!prefs.HasKey(Name)) {
        const engine::Status stored = prefs.SetFloat(Name, defaultValue);
        if (!stored) engine::Log::Error(engine::Str("Debug setting \"", Name, "\": ", stored.ErrorMessage()));
        return defaultValue;
    }
    // A float setting also accepts a stored integer or numeric text: the integer 2 becomes 2.0 and
    // the text "0.5" becomes 0.5.
    std::optional<float> value = prefs.GetFloat(Name);
    if (!value) {
        if (std::optional<int> whole = prefs.GetInt(Name)) {
            value = static_cast<float>(*whole);
        } else if (std::optional<std::string> text = prefs.GetString(Name)) {
            value = ParseWhole<float>(*text);
            if (!value) {
                WarnUnusable(Name, engine::Str("\"", *text, "\" is not a number"));
                return defaultValue;
            }
        } else {
            WarnUnusable(Name, "the stored value is not a number");
            return defaultValue;
        }
    }
    // Needed even after a successful parse, because from_chars reads "inf" and "nan" as valid
    // floats.
    if (!std::isfinite(*value)) {
        WarnUnusable(Name, "the stored value is not a finite number");
        return defaultValue;
    }
    return *value;
}

void SettingsItemScript::WarnUnusable(std::string_view key, std::string_view why) const {
    engine::Log::Warning(engine::Str("Debug setting \"", title, "\": ignoring the value stored under \"", key,
                                     "\" (", why, "); using the default"));
}

// Rows

void SettingsItemScript::Initialize(IDebugSetting* row) {
    // Values are loaded before the row is bound, so Init receives an item that already holds them.
    // A null row loads the values and leaves the existing connection alone.
    LoadValues();
    if (row == nullptr) return;
    // One row stays connected per setting. A different earlier row has its object destroyed before
    // the handle is replaced, while passing the same row again only initialises it anew.
    if (IDebugSetting* previous = ConnectedDebugSetting(); previous != nullptr && previous != row) {
        previous->InstanceObject().Destroy();
    }
    // The cast crosses from the interface to the component base. A row that is not a component
    // yields null here, so the setting would have no row to find later.
    connectedDebugSetting = engine::Handle<engine::Component>(dynamic_cast<engine::Component*>(row));
    row->Init(*this);
}

IDebugSetting* SettingsItemScript::ConnectedDebugSetting() const {
    return dynamic_cast<IDebugSetting*>(connectedDebugSetting.Get());
}

// Changes made in the UI

void SettingsItemScript::OnBoolValueChangeFromUI(bool value) {
    // The store and the field are updated before the callback, so a callback that reads this item
    // sees the new value. A failed write is only logged and the change still takes effect.
    Store(value ? 1 : 0);
    currentValueBool = value;
    if (toggleValueChangeCallback) toggleValueChangeCallback(value);
    OnValueChangeFromUI();
}

// The slider bounds are not checked here, so the caller must pass a value within them; LoadValues
// ignores one outside them on the next load.
void SettingsItemScript::OnFloatValueChangeFromUI(float value) {
    Store(value);
    currentValueFloatSlider = value;
    if (floatValueChangeCallback) floatValueChangeCallback(value);
    OnValueChangeFromUI();
}

void SettingsItemScript::OnDropdownValueChangeFromUI(int index) {
    // Checked before the store is written, since the index is used below to look up the option.
    // The store and the field keep the index, but the callback gets the option's own value: with
    // values 10 and 20, index 1 stores 1 and calls back with 20.
    engine::Require(IsDropdownIndex(index),
                    engine::Str("Debug setting \"", title, "\" has no drop-down option ", index));
    Store(index);
    currentValueInt = index;
    if (dropdownValueChangeCallback) dropdownValueChangeCallback(GetDropdownValue());
    OnValueChangeFromUI();
}

// Last step of the three change handlers above; a subclass that overrides it replaces the restart
// call.
void SettingsItemScript::OnValueChangeFromUI() {
    if (restartFunction) restartFunction();
}

// Rows of another type, or no row at all, are skipped silently.
void SettingsItemScript::UpdateUIValue(int value) {
    if (auto* row = dynamic_cast<DebugSettingsItemUI*>(ConnectedDebugSetting())) row->SetBool(value != 0);
}

void SettingsItemScript::UpdateUIValue(float value) {
    if (auto* row = dynamic_cast<DebugSettingsItemUI*>(ConnectedDebugSetting())) row->SetFloat(value);
}

void SettingsItemScript::UpdateDropdownUIValue(int index) {
    if (auto* row = dynamic_cast<DebugSettingsItemUI*>(ConnectedDebugSetting())) row->SetDropdownValue(index);
}

int SettingsItemScript::GetDropdownValue() const {
    // The index is a public field and can be set without a check, so it is tested again before it
    // is used on the list.
    engine::Require(IsDropdownIndex(currentValueInt),
                    engine::Str("Debug setting \"", title, "\" has no drop-down option ", currentValueInt));
    return settingDropdowns[static_cast<std::size_t>(currentValueInt)].value;
}

bool SettingsItemScript::IsDropdownIndex(int index) const {
    // With three options, 0 to 2 pass; with an empty list nothing does.
    return index >= 0 && static_cast<std::size_t>(index) < settingDropdowns.size();
}

void SettingsItemScript::Store(int value) {
    const engine::Status stored = GameServices::Prefs().SetInt(preferenceKeyName, value);
    if (!stored) engine::Log::Error(engine::Str("Debug setting \"", title, "\": ", stored.ErrorMessage()));
}

void SettingsItemScript::Store(float value) {
    const engine::Status stored = GameServices::Prefs().SetFloat(preferenceKeyName, value);
    if (!stored) engine::Log::Error(engine::Str("Debug setting \"", title, "\": ", stored.ErrorMessage()));
}
