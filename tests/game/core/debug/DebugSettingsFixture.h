/*
 * Spawns setting objects in the test scene and wires their callbacks to append text to one shared
 * list. The helper for each kind goes through Declare, which sets the common fields, then adds its
 * own values and callback. A test declares settings, drives them, and compares the list to see who
 * was called, with what value and in which order.
 */
#pragma once

#include <string>
#include <vector>

#include "game/core/debug/SettingsItemScript.h"
#include "tests/game/support/GameTest.h"

// Declares settings on objects of the test scene, one of each kind, as a scene would.
class DebugSettingsTest : public GameTest {
protected:
    SettingsItemScript& DeclareToggle(std::string key, bool value) {
        SettingsItemScript& item = Declare(DebugSettingsItemTypes::Toggle, "Fog", std::move(key));
        item.currentValueBool = value;
        // std::to_string turns the bool into a digit, so switching on is recorded as "toggle 1".
        item.toggleValueChangeCallback = [this](bool v) { calls.push_back("toggle " + std::to_string(v)); };
        return item;
    }
    SettingsItemScript& DeclareSlider(std::string key, float value, bool wholeNumbers) {
        SettingsItemScript& item = Declare(DebugSettingsItemTypes::FloatSlider, "Speed", std::move(key));
        item.currentValueFloatSlider = value;
        item.floatSliderMinValue = 0.0f;
        item.floatSliderMaxValue = 10.0f;
        item.isWholeNumbersSlider = wholeNumbers;
        item.floatValueChangeCallback = [this](float v) { calls.push_back("slider " + engine::Str(v)); };
        return item;
    }
    SettingsItemScript& DeclareDropdown(std::string key, int index) {
        SettingsItemScript& item = Declare(DebugSettingsItemTypes::Dropdown, "Tier", std::move(key));
        item.currentValueInt = index;
        // Option values differ from their indices, so a test can tell which one was passed on:
        // index 2 is recorded as "dropdown 30".
        item.settingDropdowns = {{"Low", 10}, {"Mid", 20}, {"High", 30}};
        item.dropdownValueChangeCallback = [this](int v) {
            calls.push_back("dropdown " + std::to_string(v));
        };
        return item;
    }
    SettingsItemScript& DeclareButton(std::string title) {
        SettingsItemScript& item = Declare(DebugSettingsItemTypes::Button, std::move(title), "");
        // The name is copied from the item because the title parameter has already been moved
        // away.
        item.onClickCallback = [this, name = item.title] { calls.push_back("click " + name); };
        return item;
    }
    SettingsItemScript& Declare(DebugSettingsItemTypes type, std::string title, std::string key) {
        SettingsItemScript& item = TestScene().Spawn<SettingsItemScript>(title + "Setting");
        item.debugSettingsItemType = type;
        item.title = std::move(title);
        item.preferenceKeyName = std::move(key);
        item.restartFunction = [this] { calls.push_back("restart"); };
        return item;
    }

    std::vector<std::string> calls; // callbacks in the order they ran
};
