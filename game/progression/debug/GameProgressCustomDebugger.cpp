/*
 * Fills a debug page with buttons and labels whose callbacks act on the saved game. The two typed
 * inputs go through ParseInteger and then a chain of checks in UpdateLevel or AddCoins; the first
 * check that fails decides what is reported. User mistakes land in the two message strings, which
 * the labels read back through callbacks. SetupScreen stores the screen's refresh action, and the
 * handlers call it last so that new messages and values can appear. The callbacks capture this
 * object, so it has to live as long as the screen can call them.
 */
#include "game/progression/debug/GameProgressCustomDebugger.h"

#include <charconv>

#include "engine/core/Log.h"
#include "engine/sdk/QuenkitDebugScreen.h"
#include "game/core/debug/DebugTools.h"
#include "game/core/save/DataManager.h"
#include "game/progression/ShopManager.h"

namespace {

// The loaded saved game's manager, or null before the home scene has loaded it.
DataManager* LoadedData() {
    DataManager* data = DataManager::Instance();
    return data != nullptr && data->IsGameDataLoaded() ? data : nullptr;
}

} // namespace

// Strips spaces and tabs at both ends, because from_chars skips no blanks itself. " 42 " gives 42,
// while an empty or blank text gives nothing.
std::optional<int> GameProgressCustomDebugger::ParseInteger(std::string_view text) {
    const auto blank = [](char c) { return c == ' ' || c == '\t'; };
    while (!text.empty() && blank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && blank(text.back()))
        text.remove_suffix(1);
    // from_chars takes a leading '-' but no '+', so one plus is dropped here. "+5" becomes "5";
    // "+-5" and a lone "+" keep their plus and are refused below.
    if (text.size() > 1 && text.front() == '+' && text[1] != '-') text.remove_prefix(1);
    int value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // Requiring stop to reach the end refuses trailing text such as "12a", which from_chars alone
    // would read as 12. A number too large for int comes back as an error.
    if (text.empty() || error != std::errc() || stop != end) return std::nullopt;
    return value;
}

void GameProgressCustomDebugger::SetupScreen(engine::QuenkitDebugScreen& screen) {
    refresh = screen.RefreshAction();
    screen.AddButtonWithInput(
        "Update the level", "New level",
        [] {
            const DataManager* data = LoadedData();
            return data != nullptr ? std::to_string(data->GetTotalLevelNumber()) : std::string();
        },
        [this](std::string_view input) { UpdateLevel(input); });
    // The label takes a callback and not the text itself, since the message is still to be set
    // when the page is built.
    screen.AddLabel(
        "", [this] { return _newLevelError; }, engine::LabelStyle::Warning);
    screen.AddButtonWithInput(
        "Add Coins", "New amount",
        [] {
            const DataManager* data = LoadedData();
            return data != nullptr ? std::to_string(data->GetCoinsAmount()) : std::string();
        },
        [this](std::string_view input) { AddCoins(input); });
    screen.AddLabel(
        "", [this] { return _newAmountError; }, engine::LabelStyle::Warning);
    screen.AddButton("Reset Daily offers", [] {
        // Checked before the shop is looked up, so a refusal neither touches nor logs anything
        // about the shop.
        if (!DebugTools::AllowsSavedStateChange("Game Progress: Reset Daily offers")) return;
        if (ShopManager* shop = ShopManager::Instance())
            shop->ForceResetDailyOffers();
        else
            engine::Log::Error("Game Progress: no shop to reset the daily offers of");
    });
    // Skips the AllowsSavedStateChange check, as debug mode could otherwise not be switched on
    // from this page.
    screen.AddButton("Enable Brevanta's Debug buttons", [] {
        if (DataManager* data = DataManager::Instance()) data->ToggleDebugMode(true);
    });
    screen.AddButton("Disable Brevanta's Debug buttons", [] {
        if (DataManager* data = DataManager::Instance()) data->ToggleDebugMode(false);
    });
    screen.AddButton("Reset Progression", [] {
        if (!DebugTools::AllowsSavedStateChange("Game Progress: Reset Progression")) return;
        if (DataManager* data = DataManager::Instance()) data->ResetData();
    });
}

// The order of the checks picks the message: "abc" is reported as no integer even outside debug
// mode, while -3 is reported as negative only once debug mode is on. Level 0 is accepted.
void GameProgressCustomDebugger::UpdateLevel(std::string_view input) {
    const std::optional<int> level = ParseInteger(input);
    if (!level) {
        _newLevelError = LevelError;
    } else if (!DebugTools::IsDebugModeOn()) {
        _newLevelError = DebugModeError;
    } else if (*level < 0) {
        // The level counters never go below 0.
        _newLevelError = NegativeLevelError;
    } else if (DataManager* data = LoadedData()) {
        data->ForceSetLevelNumber(*level);
        _newLevelError.clear();
    } else {
        engine::Log::Error("Game Progress: the saved game is not loaded yet");
    }
    Refresh();
}

// Takes negative amounts, unlike UpdateLevel: -50 is passed on as a change of -50.
void GameProgressCustomDebugger::AddCoins(std::string_view input) {
    const std::optional<int> amount = ParseInteger(input);
    if (!amount) {
        _newAmountError = AmountError;
    } else if (!DebugTools::IsDebugModeOn()) {
        _newAmountError = DebugModeError;
    } else if (DataManager* data = LoadedData()) {
        data->UpdateCoinsAmount(*amount);
        _newAmountError.clear();
    } else {
        engine::Log::Error("Game Progress: the saved game is not loaded yet");
    }
    Refresh();
}

void GameProgressCustomDebugger::Refresh() const {
    // The action is empty until SetupScreen has run, and calling an empty std::function throws.
    if (refresh) refresh();
}
