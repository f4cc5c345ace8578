#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/sdk/QuenkitDebugPage.h"

class SettingsItemScript;

// The declared settings on the publisher SDK's debug screen. Each value setting is a button
// with an input field that shows the current value; pressing it applies the typed value as a
// change made in the UI (stored, called back), or shows why it was refused in the warning
// label below. A button setting is a plain button. The settings are those the debug manager
// collected when the page is opened; the page keeps no pointers between presses.
class DebugSettingsPage final : public engine::QuenkitDebugPage {
public:
    static constexpr const char* PageTitle = "Debug Settings";

    std::string Title() const override { return PageTitle; }
    int OrderIndex() const override { return 1; }
    void SetupScreen(engine::QuenkitDebugScreen& screen) override;

    // The value as the page shows it: "On"/"Off", the slider value ("3" or "3.00"), the
    // option's name.
    static std::string ValueText(const SettingsItemScript& item);

private:
    void AddValueSetting(engine::QuenkitDebugScreen& screen, SettingsItemScript& item, std::size_t index);
    // Applies typed text to a setting; the refusal text when it does not fit.
    static std::string Apply(SettingsItemScript& item, std::string_view input);

    std::map<std::size_t, std::string> errors; // by setting index, for the open screen
};
