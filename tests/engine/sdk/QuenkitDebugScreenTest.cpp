/*
 * Checks debug pages whose widgets are plain data that a test can read, fill in and press without
 * drawing anything. The SDK owns the pages; opening one builds a screen and lets the page add its
 * widgets through SetupScreen. Widgets show text taken from getter callbacks, and that text is
 * renewed by the screen's refresh action, not at the moment the value changes. A page therefore
 * keeps the action and calls it after each edit. Opening a page again replaces the screen, and
 * actions kept from the old one lose their effect.
 */
#include "engine/sdk/QuenkitDebugScreen.h"

#include <gtest/gtest.h>

#include <charconv>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/sdk/HeadlessQuenkit.h"

using namespace engine;

namespace {

// The state that a page edits. Pages hold it by reference, so each test declares it before the SDK
// that owns them, and it is destroyed after them.
struct Progress {
    int level = 4;
    int coins = 500;
    std::vector<std::string> pressed;
};

std::optional<int> ParseInt(std::string_view text) {
    int value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text has to be a number. For "12a" parsing stops at the letter, so the end check
    // fails; a value too large for int sets the error code; "-50" passes.
    if (ec != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
    return value;
}

// A page in the shape the game's progress page takes: inputs with an error label under each.
class ProgressPage final : public QuenkitDebugPage {
public:
    ProgressPage(Progress& p, std::string pageTitle, int order)
        : progress(p), title(std::move(pageTitle)), index(order) {}

    std::string Title() const override { return title; }
    int OrderIndex() const override { return index; }
    void SetupScreen(QuenkitDebugScreen& screen) override {
        // Stored before any widget is added, since the input callbacks below call it.
        refresh = screen.RefreshAction();
        screen.AddButtonWithInput(
            "Update the level", "New level", [this] { return std::to_string(progress.level); },
            [this](std::string_view input) {
                // Bad input leaves the level alone and only sets the message. The refresh runs
                // either way, so the label picks up the text and the input goes back to the
                // current level.
                if (auto value = ParseInt(input)) {
                    progress.level = *value;
                    levelError.clear();
                } else {
                    levelError = "The new level should be an integer";
                }
                refresh();
            });
        screen.AddLabel(
            "", [this] { return levelError; }, LabelStyle::Warning);
        screen.AddButtonWithInput(
            "Add Coins", "New amount", [this] { return std::to_string(progress.coins); },
            [this](std::string_view input) {
                // Adds to the balance instead of replacing it: 500 with an input of "-50" becomes
                // 450. Text that is not a number is ignored without a message.
                if (auto value = ParseInt(input)) progress.coins += *value;
                refresh();
            });
        screen.AddButton("Reset Progression", [this] { progress.pressed.push_back("reset"); });
    }

    // Public so that a test can hold on to an action beyond the life of its screen. Each
    // SetupScreen overwrites it.
    std::function<void()> refresh;

private:
    Progress& progress;
    std::string title;
    int index;
    std::string levelError;
};

} // namespace

TEST(QuenkitDebugScreen, PagesAreListedByOrderIndex) {
    Progress progress;
    HeadlessQuenkit sdk;
    sdk.AddDebugPage(std::make_unique<ProgressPage>(progress, "Later", 5));
    sdk.AddDebugPage(std::make_unique<ProgressPage>(progress, "Game Progress", 0));
    sdk.AddDebugPage(std::make_unique<ProgressPage>(progress, "Also later", 5));
    // Lower indices come first, and pages with the same index stay in the order they were added,
    // as the two with 5 do.
    EXPECT_EQ(sdk.DebugPageTitles(), (std::vector<std::string>{"Game Progress", "Later", "Also later"}));
    EXPECT_THROW(sdk.OpenDebugPage("Missing"), std::logic_error);
}

TEST(QuenkitDebugScreen, WidgetsAreDataThatTestsCanReadAndPress) {
    Progress progress;
    HeadlessQuenkit sdk;
    sdk.AddDebugPage(std::make_unique<ProgressPage>(progress, "Game Progress", 0));
    QuenkitDebugScreen& screen = sdk.OpenDebugPage("Game Progress");

    // Widgets are listed in the order SetupScreen adds them: level input, error label, coins
    // input, reset button.
    const auto widgets = screen.Widgets();
    ASSERT_EQ(widgets.size(), 4u);
    EXPECT_EQ(widgets[0].kind, DebugWidgetKind::ButtonWithInput);
    EXPECT_EQ(widgets[0].inputHint, "New level");
    EXPECT_EQ(widgets[0].inputText, "4");
    EXPECT_EQ(widgets[1].kind, DebugWidgetKind::Label);
    EXPECT_EQ(widgets[1].style, LabelStyle::Warning);
    EXPECT_EQ(widgets[1].labelText, "");
    EXPECT_EQ(widgets[3].kind, DebugWidgetKind::Button);

    const std::size_t level = screen.IndexOf("Update the level");
    screen.SetInputText(level, "12a");
    screen.Press(level);
    // The rejected text must not be applied in part, for example as 12.
    EXPECT_EQ(progress.level, 4);
    EXPECT_EQ(screen.Widgets()[1].labelText, "The new level should be an integer");
    EXPECT_EQ(screen.Widgets()[level].inputText, "4"); // the refresh shows the value again

    screen.SetInputText(level, "12");
    screen.Press(level);
    EXPECT_EQ(progress.level, 12);
    // A valid entry also clears the earlier message.
    EXPECT_EQ(screen.Widgets()[1].labelText, "");
    EXPECT_EQ(screen.Widgets()[level].inputText, "12");

    const std::size_t coins = screen.IndexOf("Add Coins");
    screen.SetInputText(coins, "-50");
    screen.Press(coins);
    EXPECT_EQ(progress.coins, 450);
    EXPECT_EQ(screen.Widgets()[coins].inputText, "450");

    screen.Press(screen.IndexOf("Reset Progression"));
    EXPECT_EQ(progress.pressed, std::vector<std::string>{"reset"});
}

TEST(QuenkitDebugScreen, MisuseIsAProgrammingError) {
    QuenkitDebugScreen screen;
    screen.AddLabel(
        "Status", [] { return std::string("ok"); }, LabelStyle::Normal);
    // Index 1, after the label at 0, so 2 is the first index out of range.
    screen.AddButton("Go", nullptr);
    EXPECT_THROW(screen.Press(0), std::logic_error);             // a label
    EXPECT_THROW(screen.Press(2), std::logic_error);             // no such widget
    EXPECT_THROW(screen.SetInputText(1, "x"), std::logic_error); // no input field
    EXPECT_THROW(screen.IndexOf("Stop"), std::logic_error);
    EXPECT_NO_THROW(screen.Press(1)); // a button without a callback does nothing
}

TEST(QuenkitDebugScreen, RefreshKeptFromAClosedScreenDoesNothing) {
    Progress progress;
    HeadlessQuenkit sdk;
    auto page = std::make_unique<ProgressPage>(progress, "Game Progress", 0);
    // Taken before ownership moves to the SDK. Moving the unique_ptr does not move the page, so
    // the reference stays good while the SDK lives.
    ProgressPage& kept = *page;
    sdk.AddDebugPage(std::move(page));
    sdk.OpenDebugPage("Game Progress");
    // A copy is needed, because opening the page again overwrites kept.refresh with the new
    // screen's action.
    std::function<void()> oldRefresh = kept.refresh;
    QuenkitDebugScreen& reopened = sdk.OpenDebugPage("Game Progress"); // the first screen is gone
    progress.level = 30;
    EXPECT_NO_THROW(oldRefresh());
    // Still the text from when the screen was opened, although the level is now 30: the old action
    // does not reach the new screen.
    EXPECT_EQ(reopened.Widgets()[0].inputText, "4");
    kept.refresh();
    EXPECT_EQ(reopened.Widgets()[0].inputText, "30");
}
