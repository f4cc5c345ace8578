/*
 * Drives the SDK debug page for settings the way a user would: find a widget by title, type text,
 * press, then look at the widgets, the stored preferences and the recorded callbacks. BuildKit
 * stores some values, declares the settings, initialises the manager and opens the page, so most
 * tests call it first. Widget and Enter then work on the screen it left open. The manager here is
 * given no row templates, so the page is tested without in-scene rows.
 */
#include "game/core/debug/DebugSettingsPage.h"

#include <gtest/gtest.h>

#include <memory>

#include "game/core/debug/DebugManager.h"
#include "tests/game/core/debug/DebugSettingsFixture.h"

using namespace engine;

namespace {

class DebugSettingsPageTest : public DebugSettingsTest {
protected:
    // The page is registered before any manager exists, which the test without a manager relies
    // on.
    DebugSettingsPageTest() { sdk.AddDebugPage(std::make_unique<DebugSettingsPage>()); }

    // Declares one setting of each kind, as stored by an earlier run, and builds the kit.
    void BuildKit() {
        // The stored values differ from the declared ones below, so "On" and "3" on the page prove
        // that the store wins over the scene default.
        ASSERT_TRUE(prefs.SetInt("dbg_fog", 1));
        ASSERT_TRUE(prefs.SetFloat("dbg_speed", 3.0f));
        DeclareToggle("dbg_fog", false);
        DeclareSlider("dbg_speed", 1.0f, true);
        // Only the title changes here. The object was already spawned as "SpeedSetting", and its
        // key has no stored value, so the declared 0.5 is used.
        DeclareSlider("dbg_zoom", 0.5f, false).title = "Zoom";
        DeclareDropdown("dbg_tier", 0);
        DeclareButton("Reset");
        manager = &TestScene().Spawn<DebugManager>("Debug");
        // Settings are declared before this call, and the page is opened after it, so the page
        // finds loaded values.
        manager->InitDebug();
        screen = &sdk.OpenDebugPage(DebugSettingsPage::PageTitle);
    }
    // Offset 0 is the setting's own widget. Offset 1 is the label right after it, which carries
    // the error message of an input setting.
    const DebugWidget& Widget(std::string_view title, std::size_t offset = 0) const {
        return screen->Widgets()[screen->IndexOf(title) + offset];
    }
    // The text must be in place before the press, since the press is what submits it.
    void Enter(std::string_view title, std::string text) {
        const std::size_t index = screen->IndexOf(title);
        screen->SetInputText(index, std::move(text));
        screen->Press(index);
    }

    DebugManager* manager = nullptr;
    QuenkitDebugScreen* screen = nullptr;
};

} // namespace

TEST_F(DebugSettingsPageTest, ShowsEveryDeclaredSettingWithItsLoadedValue) {
    BuildKit();
    EXPECT_EQ(sdk.DebugPageTitles(), std::vector<std::string>{"Debug Settings"});
    struct Shown {
        const char* title;
        DebugWidgetKind kind;
        const char* hint;
        const char* value;
    };
    const Shown shown[] = {
        {"Fog", DebugWidgetKind::ButtonWithInput, "On | Off", "On"},         // stored 1
        {"Speed", DebugWidgetKind::ButtonWithInput, "0 to 10", "3"},         // stored, whole numbers
        {"Zoom", DebugWidgetKind::ButtonWithInput, "0.00 to 10.00", "0.50"}, // scene default
        {"Tier", DebugWidgetKind::ButtonWithInput, "Low | Mid | High", "Low"},
        {"Reset", DebugWidgetKind::Button, "", ""},
    };
    for (const Shown& s : shown) {
        SCOPED_TRACE(s.title);
        const DebugWidget& widget = Widget(s.title);
        EXPECT_EQ(widget.kind, s.kind);
        EXPECT_EQ(widget.inputHint, s.hint);
        EXPECT_EQ(widget.inputText, s.value);
        if (s.kind == DebugWidgetKind::ButtonWithInput) {
            EXPECT_EQ(Widget(s.title, 1).kind, DebugWidgetKind::Label);
            EXPECT_EQ(Widget(s.title, 1).style, LabelStyle::Warning);
            EXPECT_EQ(Widget(s.title, 1).labelText, "");
        }
    }
    // Four settings with an input take two widgets each, and the button takes one: 4 * 2 + 1 = 9.
    EXPECT_EQ(screen->Widgets().size(), 9u);
    // Building the kit applied nothing by itself: there are no rows to call back.
    EXPECT_TRUE(calls.empty());
}

TEST_F(DebugSettingsPageTest, AcceptedInputIsStoredCalledBackAndShown) {
    BuildKit();
    struct Edit {
        const char* title;
        const char* input;
        const char* shown;
        const char* call;
    };
    // The edits build on each other, and the stored values checked after the loop are those of the
    // last edit of each setting. A drop-down takes an option's name or its index: "1" selects Mid
    // and calls back with 20.
    const Edit edits[] = {
        {"Fog", "Off", "Off", "toggle 0"},         {"Fog", " on ", "On", "toggle 1"},
        {"Speed", "7", "7", "slider 7"},           {"Speed", "6.6", "7", "slider 7"}, // whole numbers round
        {"Zoom", "2.126", "2.13", "slider 2.126"}, {"Tier", "High", "High", "dropdown 30"},
        {"Tier", "1", "Mid", "dropdown 20"},
    };
    for (const Edit& e : edits) {
        SCOPED_TRACE(std::string(e.title) + " <- " + e.input);
        // Clearing for each edit lets the comparison below prove that one edit causes exactly one
        // value callback, followed by one restart.
        calls.clear();
        Enter(e.title, e.input);
        EXPECT_EQ(Widget(e.title).inputText, e.shown);
        EXPECT_EQ(Widget(e.title, 1).labelText, "");
        EXPECT_EQ(calls, (std::vector<std::string>{e.call, "restart"}));
    }
    EXPECT_EQ(prefs.GetInt("dbg_fog"), 1);
    EXPECT_EQ(prefs.GetFloat("dbg_speed"), 7.0f);
    // Rounding is for display: the page shows 2.13 while the store and the callback get 2.126. A
    // whole-number slider differs, as 6.6 is stored as 7.
    EXPECT_EQ(prefs.GetFloat("dbg_zoom"), 2.126f);
    EXPECT_EQ(prefs.GetInt("dbg_tier"), 1);

    calls.clear();
    screen->Press(screen->IndexOf("Reset"));
    EXPECT_EQ(calls, std::vector<std::string>{"click Reset"});
}

TEST_F(DebugSettingsPageTest, RefusedInputShowsWhyAndChangesNothing) {
    BuildKit();
    struct Refusal {
        const char* title;
        const char* input;
        const char* error;
    };
    // Covers text that is no number, numbers out of range, NaN, empty input, and index 3, which is
    // one past the last of the three options.
    const Refusal refusals[] = {
        {"Fog", "maybe", "The value should be On or Off"},
        {"Speed", "12", "The value should be a number from 0 to 10"},
        {"Speed", "fast", "The value should be a number from 0 to 10"},
        {"Zoom", "nan", "The value should be a number from 0.00 to 10.00"},
        {"Zoom", "", "The value should be a number from 0.00 to 10.00"},
        {"Tier", "3", "The value should be one of Low | Mid | High"},
        {"Tier", "Ultra", "The value should be one of Low | Mid | High"},
    };
    for (const Refusal& r : refusals) {
        SCOPED_TRACE(std::string(r.title) + " <- " + r.input);
        Enter(r.title, r.input);
        EXPECT_EQ(Widget(r.title, 1).labelText, r.error);
    }
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(prefs.GetInt("dbg_fog"), 1);
    EXPECT_EQ(prefs.GetFloat("dbg_speed"), 3.0f);
    // No value was stored for this key beforehand, so 0.5 is the scene default that loading wrote,
    // still unchanged.
    EXPECT_EQ(prefs.GetFloat("dbg_zoom"), 0.5f);
    EXPECT_EQ(prefs.GetInt("dbg_tier"), 0);
    // The refused "12" and "fast" are gone from the input, which shows the current value again.
    EXPECT_EQ(Widget("Speed").inputText, "3");

    // A good value afterwards clears the setting's own message only.
    Enter("Tier", "Mid");
    EXPECT_EQ(Widget("Tier", 1).labelText, "");
    EXPECT_EQ(Widget("Zoom", 1).labelText, "The value should be a number from 0.00 to 10.00");
}

TEST_F(DebugSettingsPageTest, ASettingDestroyedWhileTheScreenIsOpenIsLeftAlone) {
    BuildKit();
    // The index is taken while the setting is alive and reused afterwards, as the open screen
    // keeps its old widgets.
    const std::size_t fog = screen->IndexOf("Fog");
    TestScene().Find("FogSetting")->Destroy();
    // The step lets the destruction take effect before the stale widget is pressed.
    Step(1);
    screen->SetInputText(fog, "Off");
    screen->Press(fog);
    EXPECT_EQ(screen->Widgets()[fog + 1].labelText, "This setting no longer exists");
    EXPECT_EQ(prefs.GetInt("dbg_fog"), 1);
    // Opened again, the page lists only the live settings.
    screen = &sdk.OpenDebugPage(DebugSettingsPage::PageTitle);
    // Fog's input and its label are gone: 9 - 2 = 7.
    EXPECT_EQ(screen->Widgets().size(), 7u);
}

TEST_F(DebugSettingsPageTest, WithoutADebugManagerThePageSaysSo) {
    // BuildKit is left out on purpose, so no manager is in the scene when the page is built.
    screen = &sdk.OpenDebugPage(DebugSettingsPage::PageTitle);
    ASSERT_EQ(screen->Widgets().size(), 1u);
    EXPECT_EQ(screen->Widgets()[0].labelText, "No debug settings are loaded");
}
