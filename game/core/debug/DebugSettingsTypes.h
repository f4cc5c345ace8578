#pragma once

#include <functional>
#include <string>

// Value types of the on-screen developer settings.

enum class DebugSettingsItemTypes { Toggle = 0, FloatSlider = 1, Dropdown = 2, Button = 3 };

// One option of a drop-down setting: the text shown and the value handed to its callback.
struct SettingDropdownItem {
    std::string name;
    int value = 0;
};

// Callbacks a scene binds to a setting; an empty one is not called.
using CustomFloatEvent = std::function<void(float)>;
using CustomIntEvent = std::function<void(int)>;
using CustomBoolEvent = std::function<void(bool)>;
using CustomVoidEvent = std::function<void()>;
