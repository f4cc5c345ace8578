/*
 * Puts the settings listed by DebugManager on the SDK's debug screen. A Button setting becomes a
 * plain button; the others get a text input, the current value and a warning label. Input goes
 * through Apply, which checks it, changes the setting and its row, and returns an error text,
 * empty on success. That text is kept in errors under the setting's position, where the warning
 * label finds it after the refresh.
 */
#include "game/core/debug/DebugSettingsPage.h"

#include <charconv>
#include <cmath>
#include <functional>
#include <optional>

#include "engine/core/Log.h"
#include "engine/scene/Object.h"
#include "engine/sdk/QuenkitDebugScreen.h"
#include "game/core/debug/DebugManager.h"
#include "game/core/debug/DebugSettingsItemUI.h"
#include "game/core/debug/SettingsItemScript.h"

namespace {

// Strips spaces and tabs at both ends; text of nothing else becomes empty.
std::string_view Trim(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t'))
        text.remove_suffix(1);
    return text;
}

template <class T> std::optional<T> ParseNumber(std::string_view text) {
    T value{};
    const char* end = text.data() + text.size();
    auto [ptr, error] = std::from_chars(text.data(), end, value);
    // The whole text must be a number: "12" parses, while "12a", "+12" and empty text do not.
    // from_chars takes no leading plus and stops at the first character it can't use, hence the
    // check that it reached the end.
    if (text.empty() || error != std::errc() || ptr != end) return std::nullopt;
    return value;
}

std::string SliderText(float value, bool wholeNumbers) {
    return DebugSettingsItemUI::SliderText(value, wholeNumbers);
}

std::string OptionsHint(const SettingsItemScript& item) {
    std::string hint;
    // Options named Low and High give "Low | High".
    for (const SettingDropdownItem& option : item.settingDropdowns) {
        if (!hint.empty()) hint += " | ";
        hint += option.name;
    }
    return hint;
}

} // namespace

void DebugSettingsPage::SetupScreen(engine::QuenkitDebugScreen& screen) {
    // Errors are keyed by position, so old ones could show up beside a different setting after the
    // list changes.
    errors.clear();
    DebugManager* manager = DebugManager::Instance();
    if (manager == nullptr || manager->SettingsItems().empty()) {
        screen.AddLabel(
            "", [] { return std::string("No debug settings are loaded"); }, engine::LabelStyle::Normal);
        return;
    }
    // Counts buttons as well, so a setting's key is its place in the full list: in toggle, button,
    // slider the slider has key 2.
    std::size_t index = 0;
    for (SettingsItemScript* item : manager->SettingsItems()) {
        if (item->debugSettingsItemType == DebugSettingsItemTypes::Button) {
            // The screen's callbacks hold a handle, as the setting may be destroyed while the
            // screen is still open.
            engine::Handle<SettingsItemScript> handle(item);
            screen.AddButton(item->title, [handle] {
                if (SettingsItemScript* live = handle.Get(); live != nullptr && live->onClickCallback) {
                    live->onClickCallback();
                }
            });
        } else {
            AddValueSetting(screen, *item, index);
        }
        ++index;
    }
}

void DebugSettingsPage::AddValueSetting(engine::QuenkitDebugScreen& screen, SettingsItemScript& item,
                                        std::size_t index) {
    std::string hint;
    switch (item.debugSettingsItemType) {
    case DebugSettingsItemTypes::Toggle:
        hint = "On | Off";
        break;
    case DebugSettingsItemTypes::FloatSlider:
        hint = SliderText(item.floatSliderMinValue, item.isWholeNumbersSlider) + " to " +
               SliderText(item.floatSliderMaxValue, item.isWholeNumbersSlider);
        break;
    case DebugSettingsItemTypes::Dropdown:
        hint = OptionsHint(item);
        break;
    case DebugSettingsItemTypes::Button:
        break;
    }
    const engine::Handle<SettingsItemScript> handle(&item);
    // Copied into the input callback, so that it can redraw the value and the warning after a
    // change.
    const std::function<void()> refresh = screen.RefreshAction();
    screen.AddButtonWithInput(
        item.title, hint,
        [handle] {
            const SettingsItemScript* live = handle.Get();
            return live != nullptr ? ValueText(*live) : std::string();
        },
        // The page outlives every screen the SDK sets it up on.
        [this, handle, index, refresh](std::string_view input) {
            SettingsItemScript* live = handle.Get();
            // Written on success too: the empty result clears the warning left by an earlier bad
            // input.
            errors[index] = live != nullptr ? Apply(*live, input) : "This setting no longer exists";
            refresh();
        });
    screen.AddLabel(
        "",
        [this, index] {
            // Looks the key up without adding one, so a setting nobody has edited simply has no
            // warning.
            auto found = errors.find(index);
            return found != errors.end() ? found->second : std::string();
        },
        engine::LabelStyle::Warning);
}

std::string DebugSettingsPage::ValueText(const SettingsItemScript& item) {
    switch (item.debugSettingsItemType) {
    case DebugSettingsItemTypes::Toggle:
        return item.currentValueBool ? "On" : "Off";
    case DebugSettingsItemTypes::FloatSlider:
        return SliderText(item.currentValueFloatSlider, item.isWholeNumbersSlider);
    case DebugSettingsItemTypes::Dropdown:
        // An index outside the options, as with an empty list, shows as empty text instead of
        // reading past the end.
        if (item.currentValueInt >= 0 &&
            static_cast<std::size_t>(item.currentValueInt) < item.settingDropdowns.size()) {
            return item.settingDropdowns[static_cast<std::size_t>(item.currentValueInt)].name;
        }
        return std::string();
    case DebugSettingsItemTypes::Button:
        break;
    }
    return std::string();
}

// Each accepted value goes to the setting first, as if changed in its row, and then to the row so
// that both show the same. Rejected input changes neither.
std::string DebugSettingsPage::Apply(SettingsItemScript& item, std::string_view input) {
    const std::string_view text = Trim(input);
    switch (item.debugSettingsItemType) {
    case DebugSettingsItemTypes::Toggle:
        // Just these spellings count; "ON" or "True" is refused.
        if (text == "On" || text == "on" || text == "1" || text == "true") {
            item.OnBoolValueChangeFromUI(true);
            item.UpdateUIValue(1);
        } else if (text == "Off" || text == "off" || text == "0" || text == "false") {
            item.OnBoolValueChangeFromUI(false);
            item.UpdateUIValue(0);
        } else {
            return "The value should be On or Off";
        }
        return std::string();
    case DebugSettingsItemTypes::FloatSlider: {
        std::optional<float> value = ParseNumber<float>(text);
        // Rounding comes before the range check. With whole numbers from 0 to 10, "10.4" becomes
        // 10 and is accepted, while "10.6" becomes 11 and is refused.
        if (value && item.isWholeNumbersSlider) value = std::round(*value);
        // from_chars also reads "inf" and "nan"; nan would pass both comparisons, so isfinite has
        // to reject it.
        if (!value || !std::isfinite(*value) || *value < item.floatSliderMinValue ||
            *value > item.floatSliderMaxValue) {
            return "The value should be a number from " +
                   SliderText(item.floatSliderMinValue, item.isWholeNumbersSlider) + " to " +
                   SliderText(item.floatSliderMaxValue, item.isWholeNumbersSlider);
        }
        item.OnFloatValueChangeFromUI(*value);
        item.UpdateUIValue(*value);
        return std::string();
    }
    case DebugSettingsItemTypes::Dropdown: {
        // Names are tried before positions. With options 30, 60 and 1, typing "1" picks the third
        // option by name, and "0" picks the first by its zero-based position. Names must match
        // exactly, and of two equal names the first wins.
        for (std::size_t i = 0; i < item.settingDropdowns.size(); ++i) {
            if (item.settingDropdowns[i].name == text) {
                item.OnDropdownValueChangeFromUI(static_cast<int>(i));
                item.UpdateDropdownUIValue(static_cast<int>(i));
                return std::string();
            }
        }
        if (std::optional<int> number = ParseNumber<int>(text);
            number && *number >= 0 && static_cast<std::size_t>(*number) < item.settingDropdowns.size()) {
            item.OnDropdownValueChangeFromUI(*number);
            item.UpdateDropdownUIValue(*number);
            return std::string();
        }
        return "The value should be one of " + OptionsHint(item);
    }
    case DebugSettingsItemTypes::Button:
        break;
    }
    return std::string();
}
