#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/sdk/QuenkitDebugPage.h"

// The "Game Progress" page of the publisher SDK's debug screen: set the mission level, add or take
// coins, reset the daily offers, switch debug mode, reset the progress. Debug mode is switched on
// and off here at any time; the other actions change the save only in debug mode (the level and
// coin buttons say so below them). Until the saved game is loaded the inputs show nothing and the
// level and coin buttons change nothing.
class GameProgressCustomDebugger final : public engine::QuenkitDebugPage {
public:
    static constexpr const char* CURRENT_LEVEL_KEY = "current_level";   // not read
    static constexpr const char* CURRENT_AMOUNT_KEY = "current_amount"; // not read
    static constexpr const char* LevelError = "The new level should be an integer";
    static constexpr const char* NegativeLevelError = "The new level should not be negative";
    static constexpr const char* AmountError = "The new amount should be an integer";
    static constexpr const char* DebugModeError = "Only in debug mode";

    std::string Title() const override { return "Game Progress"; }
    int OrderIndex() const override { return 0; }
    void SetupScreen(engine::QuenkitDebugScreen& screen) override;

    // A whole int, optionally signed and surrounded by spaces; nothing for anything else.
    static std::optional<int> ParseInteger(std::string_view text);

private:
    void UpdateLevel(std::string_view input);
    void AddCoins(std::string_view input);
    void Refresh() const;

    std::function<void()> refresh;
    std::string _newLevelError;
    std::string _newAmountError;
};
