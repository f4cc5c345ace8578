/*
 * Drives the "Game Progress" debug page through the SDK's debug screen, the way a person would:
 * find a widget by title, type, press, then read the refreshed widgets. Results are checked in the
 * live player data and in the stored preferences. The fixture switches debug mode on before it
 * adds the page, and one test switches it off again to see which buttons still act. Buttons that
 * end in a quit request are observed through the Application's flag, which has to be reset between
 * presses. The last test calls the integer parser alone, without a page.
 */
#include "game/progression/debug/GameProgressCustomDebugger.h"

#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "engine/sdk/QuenkitDebugScreen.h"
#include "game/progression/ShopManager.h"
#include "game/records/GameData.h"
#include "game/records/SmallRecords.h"
#include "tests/game/progression/ProgressionServiceTest.h"
#include "tests/game/support/StubGameFlow.h"

namespace {

// Each test opens the page itself, after preparing the data, because the input fields are filled
// from the data when the page is built.
class GameProgressPage : public ProgressionServiceTest {
protected:
    GameProgressPage() {
        InDebugMode(true);
        // The service registry is given the stub that lives in this fixture.
        GameServices::Register<IGameFlow>(flow);
        // The SDK takes over ownership of the page, so the fixture keeps no pointer to it.
        sdk.AddDebugPage(std::make_unique<GameProgressCustomDebugger>());
    }
    engine::QuenkitDebugScreen& Open() { return sdk.OpenDebugPage("Game Progress"); }
    // Types into the input of the button and presses it.
    void PressWith(engine::QuenkitDebugScreen& screen, const char* button, const char* text) {
        // The input and its button are one widget, hence one index serves both calls.
        const std::size_t index = screen.IndexOf(button);
        screen.SetInputText(index, text);
        screen.Press(index);
    }
    // Fetches the widget list anew on each call, so a check made after a press sees the refreshed
    // page.
    const engine::DebugWidget& Widget(engine::QuenkitDebugScreen& screen, std::size_t index) {
        return screen.Widgets()[index];
    }

    // Sets the flag and saves it, so the live data and the stored "debug_data" agree.
    void InDebugMode(bool on) {
        data->DebugData().DebugMode = on;
        EXPECT_TRUE(data->SaveDebugData());
    }

    StubGameFlow flow;
};

} // namespace

TEST_F(GameProgressPage, ItIsListedFirstWithItsWidgetsInOrder) {
    sdk.AddDebugPage(std::make_unique<GameProgressCustomDebugger>()); // a second copy sorts after it
    EXPECT_EQ(sdk.DebugPageTitles().front(), "Game Progress");
    data->UpdateCoinsAmount(120);
    data->ForceSetLevelNumber(6);
    engine::QuenkitDebugScreen& screen = Open();
    // Widgets 1 and 3 are the message labels below the two inputs, which is why the tests read
    // errors at those indices.
    ASSERT_EQ(screen.Widgets().size(), 8u);
    EXPECT_EQ(Widget(screen, 0).title, "Update the level");
    EXPECT_EQ(Widget(screen, 0).inputHint, "New level");
    EXPECT_EQ(Widget(screen, 0).inputText, "6");
    EXPECT_EQ(Widget(screen, 1).style, engine::LabelStyle::Warning);
    EXPECT_EQ(Widget(screen, 2).title, "Add Coins");
    EXPECT_EQ(Widget(screen, 2).inputHint, "New amount");
    // A new profile starts with 500 coins and 120 were added. The field is filled with the current
    // balance, although a typed number is added to it and does not replace it.
    EXPECT_EQ(Widget(screen, 2).inputText, "620");
    EXPECT_EQ(Widget(screen, 4).title, "Reset Daily offers");
    EXPECT_EQ(Widget(screen, 5).title, "Enable Brevanta's Debug buttons");
    EXPECT_EQ(Widget(screen, 6).title, "Disable Brevanta's Debug buttons");
    EXPECT_EQ(Widget(screen, 7).title, "Reset Progression");
}

TEST_F(GameProgressPage, TheLevelTakesWholeNumbersOnlyAndSaysWhyBelowIt) {
    data->ForceSetLevelNumber(3);
    engine::QuenkitDebugScreen& screen = Open();
    struct Case {
        const char* input;
        int level;
        const char* error;
    };
    // The cases run in order on one page. The first four must leave level 3 in place, then 12 and
    // 5 are accepted and clear the message. "99999999999" has only digits but does not fit an int,
    // and "-2" parses but is refused with a message of its own.
    for (const Case& c : {Case{"12a", 3, GameProgressCustomDebugger::LevelError},
                          Case{"", 3, GameProgressCustomDebugger::LevelError},
                          Case{"99999999999", 3, GameProgressCustomDebugger::LevelError},
                          Case{"-2", 3, GameProgressCustomDebugger::NegativeLevelError}, Case{" 12 ", 12, ""},
                          Case{"+5", 5, ""}}) {
        SCOPED_TRACE(c.input);
        PressWith(screen, "Update the level", c.input);
        EXPECT_EQ(data->GetLevelNumber(), c.level);
        // The total level follows the typed level, so the two do not drift apart.
        EXPECT_EQ(data->GetTotalLevelNumber(), c.level);
        EXPECT_EQ(Widget(screen, 1).labelText, c.error); // refreshed
    }
    EXPECT_EQ(Widget(screen, 0).inputText, "5");
}

TEST_F(GameProgressPage, CoinsAreAddedOrTakenAndTextThatIsNoNumberChangesNothing) {
    engine::QuenkitDebugScreen& screen = Open();
    // A negative number takes coins away: 500 - 50 = 450.
    PressWith(screen, "Add Coins", "-50");
    EXPECT_EQ(data->GetCoinsAmount(), 450);
    EXPECT_EQ(Widget(screen, 3).labelText, "");
    PressWith(screen, "Add Coins", "lots");
    EXPECT_EQ(data->GetCoinsAmount(), 450);
    EXPECT_EQ(Widget(screen, 3).labelText, "The new amount should be an integer");
    PressWith(screen, "Add Coins", "25");
    EXPECT_EQ(data->GetCoinsAmount(), 475);
    // An accepted number also clears the message left by the refused one.
    EXPECT_EQ(Widget(screen, 3).labelText, "");
    EXPECT_EQ(Widget(screen, 2).inputText, "475");
}

TEST_F(GameProgressPage, ItsButtonsSaveAndQuit) {
    struct Case {
        const char* button;
        // Looks at what the button should have stored, so that each case can bring its own check.
        std::function<bool()> saved;
    };
    TestScene().Spawn<ShopManager>("ShopManager");
    const Case cases[] = {
        {"Enable Brevanta's Debug buttons",
         [this] {
             return prefs.GetString("debug_data") == std::optional<std::string>(R"({"DebugMode":true})");
         }},
        {"Disable Brevanta's Debug buttons",
         [this] {
             return prefs.GetString("debug_data") == std::optional<std::string>(R"({"DebugMode":false})");
         }},
        {"Reset Daily offers", [this] { return data->GetShopData().rvChestData.usedAmount == 0; }},
        {"Reset Progression", [this] { return !prefs.HasKey("game_data"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        ShopData shop = data->GetShopData();
        // Set to 2 so that the 0 expected after the daily offers reset can only come from the
        // button.
        shop.rvChestData.usedAmount = 2;
        data->SaveShopData(shop);
        // The case that disables debug mode leaves it off, and the reset buttons after it act only
        // while it is on.
        InDebugMode(true);
        // Clears the quit request of the previous case, which would otherwise satisfy the last
        // check.
        engine::Application::Reset();
        engine::QuenkitDebugScreen& screen = Open();
        screen.Press(screen.IndexOf(c.button));
        EXPECT_TRUE(c.saved());
        EXPECT_TRUE(engine::Application::IsQuitRequested());
    }
}

TEST_F(GameProgressPage, OutsideDebugModeOnlyTheDebugSwitchActs) {
    InDebugMode(false);
    TestScene().Spawn<ShopManager>("ShopManager");
    data->ForceSetLevelNumber(3);
    engine::QuenkitDebugScreen& screen = Open();
    PressWith(screen, "Update the level", "9");
    PressWith(screen, "Add Coins", "100");
    // Both presses are refused before they touch the data: the level stays 3 and the coins stay at
    // the starting 500.
    EXPECT_EQ(data->GetLevelNumber(), 3);
    EXPECT_EQ(data->GetCoinsAmount(), 500);
    EXPECT_EQ(Widget(screen, 1).labelText, "Only in debug mode");
    EXPECT_EQ(Widget(screen, 3).labelText, "Only in debug mode");
    // The two resets have no label to explain a refusal. That no quit was requested is the sign
    // that they did nothing.
    for (const char* button : {"Reset Daily offers", "Reset Progression"}) {
        screen.Press(screen.IndexOf(button));
        EXPECT_FALSE(engine::Application::IsQuitRequested()) << button;
    }
    EXPECT_TRUE(prefs.HasKey("game_data"));
    // The switch has to work outside debug mode, or the mode could not be turned on from this
    // page.
    screen.Press(screen.IndexOf("Enable Brevanta's Debug buttons"));
    EXPECT_EQ(prefs.GetString("debug_data"), std::optional<std::string>(R"({"DebugMode":true})"));
    EXPECT_TRUE(engine::Application::IsQuitRequested());
}

TEST(GameProgressCustomDebugger, ParsesWholeIntsOnly) {
    EXPECT_EQ(GameProgressCustomDebugger::ParseInteger("42"), 42);
    // Written as a subtraction because 2147483648 does not fit an int, so the literal with a minus
    // sign would have a wider type.
    EXPECT_EQ(GameProgressCustomDebugger::ParseInteger("-2147483648"), -2147483647 - 1);
    // Covers blanks only, a blank inside, hex, exponent and decimal forms, a lone or doubled sign,
    // and a number one above the largest int. Blanks around a number are fine, as " 12 " shows on
    // the page.
    for (const char* bad : {"", " ", "4 2", "0x10", "1e3", "2147483648", "-", "+-1", "3.0"}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(GameProgressCustomDebugger::ParseInteger(bad).has_value());
    }
}
