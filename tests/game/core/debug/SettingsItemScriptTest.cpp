/*
 * Checks how a setting loads, stores and reports its value, calling the setting directly without a
 * manager, page or row. LoadValues takes the stored value if it is usable and otherwise the one
 * declared in the scene, and calls nobody back. The handlers for changes from the UI store the new
 * value, then run the setting's callback and the restart function. The tests cover missing, good
 * and unusable stored values, a new set of objects over the same store, and a database that is
 * closed and opened again.
 */
#include "game/core/debug/SettingsItemScript.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <memory>

#include "engine/prefs/SqlitePrefsStore.h"
#include "tests/game/core/debug/DebugSettingsFixture.h"
#include "tests/support/TempDir.h"

using namespace engine;

TEST_F(DebugSettingsTest, MissingKeysTakeTheSceneDefaultsAndStoreThem) {
    SettingsItemScript& toggle = DeclareToggle("dbg_fog", true);
    SettingsItemScript& slider = DeclareSlider("dbg_speed", 2.5f, false);
    SettingsItemScript& dropdown = DeclareDropdown("dbg_tier", 1);
    SettingsItemScript& button = DeclareButton("Reset");
    for (SettingsItemScript* item : {&toggle, &slider, &dropdown, &button})
        item->LoadValues();

    EXPECT_TRUE(toggle.currentValueBool);
    EXPECT_FLOAT_EQ(slider.currentValueFloatSlider, 2.5f);
    EXPECT_EQ(dropdown.currentValueInt, 1);
    // The setting keeps an index, and GetDropdownValue maps it to the option's value: index 1 is
    // Mid, 20.
    EXPECT_EQ(dropdown.GetDropdownValue(), 20);
    EXPECT_EQ(prefs.GetInt("dbg_fog"), 1);
    EXPECT_EQ(prefs.GetFloat("dbg_speed"), 2.5f);
    EXPECT_EQ(prefs.GetInt("dbg_tier"), 1);
    EXPECT_EQ(prefs.KeyCount(), 3u); // a button stores nothing
    EXPECT_TRUE(calls.empty());      // loading calls nobody back
    EXPECT_EQ(logCapture.Count(LogLevel::Warning), 0);
}

TEST_F(DebugSettingsTest, ChangesFromTheUIAreStoredUnderTheirOwnKeysAndCalledBack) {
    SettingsItemScript& toggle = DeclareToggle("dbg_fog", false);
    SettingsItemScript& slider = DeclareSlider("dbg_speed", 2.5f, false);
    SettingsItemScript& dropdown = DeclareDropdown("dbg_tier", 0);
    for (SettingsItemScript* item : {&toggle, &slider, &dropdown})
        item->LoadValues();

    toggle.OnBoolValueChangeFromUI(true);
    EXPECT_EQ(prefs.GetInt("dbg_fog"), 1);
    EXPECT_TRUE(toggle.currentValueBool);
    // 7.25 has an exact binary form, so the stored float can be compared with plain equality.
    slider.OnFloatValueChangeFromUI(7.25f);
    EXPECT_EQ(prefs.GetFloat("dbg_speed"), 7.25f);
    EXPECT_FLOAT_EQ(slider.currentValueFloatSlider, 7.25f);
    dropdown.OnDropdownValueChangeFromUI(2);
    EXPECT_EQ(prefs.GetInt("dbg_tier"), 2); // the index is stored, the option's value called back
    EXPECT_EQ(dropdown.currentValueInt, 2);

    // Each change gives two entries, the value callback first and the restart second, so the
    // restart runs when the new value has already been passed on.
    EXPECT_EQ(calls, (std::vector<std::string>{"toggle 1", "restart", "slider 7.25", "restart", "dropdown 30",
                                               "restart"}));
    // Each write touched its own key only.
    EXPECT_EQ(prefs.GetFloat("dbg_speed"), 7.25f);
    EXPECT_EQ(prefs.GetInt("dbg_fog"), 1);
}

TEST_F(DebugSettingsTest, StoredValuesSurviveARestart) {
    {
        SettingsItemScript& toggle = DeclareToggle("dbg_fog", false);
        SettingsItemScript& slider = DeclareSlider("dbg_speed", 2.5f, true);
        SettingsItemScript& dropdown = DeclareDropdown("dbg_tier", 0);
        for (SettingsItemScript* item : {&toggle, &slider, &dropdown})
            item->LoadValues();
        toggle.OnBoolValueChangeFromUI(true);
        slider.OnFloatValueChangeFromUI(9.0f);
        dropdown.OnDropdownValueChangeFromUI(1);
        // The old objects go before new ones are declared with the same keys, so the new ones can
        // get the values from nowhere but the store.
        for (SettingsItemScript* item : {&toggle, &slider, &dropdown})
            item->Owner().Destroy();
        Step(1);
    }
    // A new kit over the same store, declared with the same scene defaults.
    SettingsItemScript& toggle = DeclareToggle("dbg_fog", false);
    // The declared default of 2.5 differs from the 9 stored above, so reading 9 proves that the
    // stored value won.
    SettingsItemScript& slider = DeclareSlider("dbg_speed", 2.5f, true);
    SettingsItemScript& dropdown = DeclareDropdown("dbg_tier", 0);
    for (SettingsItemScript* item : {&toggle, &slider, &dropdown})
        item->LoadValues();
    EXPECT_TRUE(toggle.currentValueBool);
    EXPECT_FLOAT_EQ(slider.currentValueFloatSlider, 9.0f);
    EXPECT_EQ(dropdown.currentValueInt, 1);
    EXPECT_EQ(dropdown.GetDropdownValue(), 20);
}

TEST_F(DebugSettingsTest, StoredValuesSurviveReopeningTheDatabase) {
    TempDir folder;
    // Opens the database in the folder and makes it the store used by the settings. GameServices
    // is given a raw pointer while the caller owns the store, so the caller must keep it alive
    // until another store is set.
    auto open = [&folder] {
        auto opened = SqlitePrefsStore::Open(folder / "prefs.db");
        EXPECT_TRUE(opened.Ok()) << (opened.Ok() ? "" : opened.ErrorMessage());
        std::unique_ptr<SqlitePrefsStore> store = std::move(opened).Value();
        GameServices::SetPrefs(store.get());
        return store;
    };
    {
        std::unique_ptr<SqlitePrefsStore> store = open();
        SettingsItemScript& slider = DeclareSlider("dbg_speed", 2.5f, false);
        SettingsItemScript& dropdown = DeclareDropdown("dbg_tier", 0);
        slider.LoadValues();
        dropdown.LoadValues();
        slider.OnFloatValueChangeFromUI(6.5f);
        dropdown.OnDropdownValueChangeFromUI(2);
        // The settings are destroyed and the step is taken while their store still exists.
        slider.Owner().Destroy();
        dropdown.Owner().Destroy();
        Step(1);
        // Puts the fixture's store back before the block ends, because the database store is
        // destroyed there and GameServices would keep pointing at it.
        GameServices::SetPrefs(&prefs);
    }
    // Opens the same path a second time, so the values below have to come from the database on
    // disk.
    std::unique_ptr<SqlitePrefsStore> store = open();
    SettingsItemScript& slider = DeclareSlider("dbg_speed", 2.5f, false);
    SettingsItemScript& dropdown = DeclareDropdown("dbg_tier", 0);
    slider.LoadValues();
    dropdown.LoadValues();
    EXPECT_FLOAT_EQ(slider.currentValueFloatSlider, 6.5f);
    EXPECT_EQ(dropdown.GetDropdownValue(), 30);
    // Needed before the local store is destroyed on return. The folder was declared first and so
    // outlives the store, which closes its database before the folder goes.
    GameServices::SetPrefs(&prefs);
}

TEST_F(DebugSettingsTest, UnusableStoredValuesFallBackToTheDefaultWithAWarningAndLoseNothing) {
    // One unusable stored value: store writes it under the key "k", and expectDefault checks that
    // the declared value is kept.
    struct BadCase {
        const char* name;
        DebugSettingsItemTypes type;
        std::function<void(PrefsStore&)> store;
        std::function<void(const SettingsItemScript&)> expectDefault;
    };
    // Some cases fail on type and not on value: a drop-down holding the float 2.0 is refused
    // although 2 is a valid index. Others have the right type but a bad value, such as 50 for a
    // slider that ends at 10.
    const BadCase cases[] = {
        {"toggle holding text", DebugSettingsItemTypes::Toggle,
         [](PrefsStore& p) { (void)p.SetString("k", "yes"); },
         [](const SettingsItemScript& s) { EXPECT_TRUE(s.currentValueBool); }},
        {"toggle holding 5", DebugSettingsItemTypes::Toggle, [](PrefsStore& p) { (void)p.SetInt("k", 5); },
         [](const SettingsItemScript& s) { EXPECT_TRUE(s.currentValueBool); }},
        {"toggle holding a float", DebugSettingsItemTypes::Toggle,
         [](PrefsStore& p) { (void)p.SetFloat("k", 0.5f); },
         [](const SettingsItemScript& s) { EXPECT_TRUE(s.currentValueBool); }},
        {"slider holding text", DebugSettingsItemTypes::FloatSlider,
         [](PrefsStore& p) { (void)p.SetString("k", "fast"); },
         [](const SettingsItemScript& s) { EXPECT_FLOAT_EQ(s.currentValueFloatSlider, 2.5f); }},
        {"slider holding NaN", DebugSettingsItemTypes::FloatSlider,
         [](PrefsStore& p) { (void)p.SetFloat("k", std::numeric_limits<float>::quiet_NaN()); },
         [](const SettingsItemScript& s) { EXPECT_FLOAT_EQ(s.currentValueFloatSlider, 2.5f); }},
        {"slider outside its range", DebugSettingsItemTypes::FloatSlider,
         [](PrefsStore& p) { (void)p.SetFloat("k", 50.0f); },
         [](const SettingsItemScript& s) { EXPECT_FLOAT_EQ(s.currentValueFloatSlider, 2.5f); }},
        {"drop-down holding text", DebugSettingsItemTypes::Dropdown,
         [](PrefsStore& p) { (void)p.SetString("k", "2x"); },
         [](const SettingsItemScript& s) { EXPECT_EQ(s.currentValueInt, 1); }},
        {"drop-down holding a float", DebugSettingsItemTypes::Dropdown,
         [](PrefsStore& p) { (void)p.SetFloat("k", 2.0f); },
         [](const SettingsItemScript& s) { EXPECT_EQ(s.currentValueInt, 1); }},
        {"drop-down index past its options", DebugSettingsItemTypes::Dropdown,
         [](PrefsStore& p) { (void)p.SetInt("k", 7); },
         [](const SettingsItemScript& s) { EXPECT_EQ(s.currentValueInt, 1); }},
    };
    for (const BadCase& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(prefs.DeleteAll());
        // An unrelated key that loading must leave alone. With "k" it makes up the key count of 2
        // checked below.
        ASSERT_TRUE(prefs.SetInt("other_key", 42));
        c.store(prefs);
        // Cleared after the setup, so the single warning expected below belongs to this case.
        logCapture.Clear();

        // The defaults passed here must agree with the expectDefault checks in the table: true,
        // 2.5 and index 1.
        SettingsItemScript& item = c.type == DebugSettingsItemTypes::Toggle ? DeclareToggle("k", true)
                                   : c.type == DebugSettingsItemTypes::FloatSlider
                                       ? DeclareSlider("k", 2.5f, false)
                                       : DeclareDropdown("k", 1);
        // Reads the value as all three types before loading. Comparing all three afterwards shows
        // that neither the value nor its type was rewritten.
        const std::optional<std::string> storedText = prefs.GetString("k");
        const std::optional<int> storedInt = prefs.GetInt("k");
        const std::optional<float> storedFloat = prefs.GetFloat("k");
        item.LoadValues();

        c.expectDefault(item);
        EXPECT_EQ(logCapture.Count(LogLevel::Warning), 1);
        EXPECT_TRUE(logCapture.Contains(LogLevel::Warning, "\"k\""));
        // The bad value stays until the UI writes, and nothing else is touched.
        EXPECT_EQ(prefs.GetString("k"), storedText);
        EXPECT_EQ(prefs.GetInt("k"), storedInt);
        // NaN is not equal to itself, so a plain comparison would fail even when the value is
        // untouched. The fallback of 0 makes a lost value fail the check too.
        if (storedFloat && std::isnan(*storedFloat)) {
            EXPECT_TRUE(std::isnan(prefs.GetFloat("k").value_or(0.0f)));
        } else {
            EXPECT_EQ(prefs.GetFloat("k"), storedFloat);
        }
        EXPECT_EQ(prefs.GetInt("other_key"), 42);
        EXPECT_EQ(prefs.KeyCount(), 2u);
        item.Owner().Destroy();
    }
}

TEST_F(DebugSettingsTest, NumbersStoredAsTextOrAWholeNumberStillLoad) {
    // Text that is wholly a number is accepted, unlike "2x" or "fast" in the cases above, and a
    // whole number is accepted for a slider.
    ASSERT_TRUE(prefs.SetString("dbg_tier", "2"));
    ASSERT_TRUE(prefs.SetString("dbg_speed", "4.5"));
    ASSERT_TRUE(prefs.SetInt("dbg_other_speed", 3));
    SettingsItemScript& dropdown = DeclareDropdown("dbg_tier", 0);
    SettingsItemScript& slider = DeclareSlider("dbg_speed", 1.0f, false);
    SettingsItemScript& other = DeclareSlider("dbg_other_speed", 1.0f, false);
    for (SettingsItemScript* item : {&dropdown, &slider, &other})
        item->LoadValues();
    EXPECT_EQ(dropdown.currentValueInt, 2);
    EXPECT_FLOAT_EQ(slider.currentValueFloatSlider, 4.5f);
    EXPECT_FLOAT_EQ(other.currentValueFloatSlider, 3.0f);
    // These conversions count as normal loading, so they must not warn.
    EXPECT_EQ(logCapture.Count(LogLevel::Warning), 0);
}

TEST_F(DebugSettingsTest, ADropdownIndexWithoutAnOptionIsAContractError) {
    SettingsItemScript& dropdown = DeclareDropdown("dbg_tier", 0);
    dropdown.LoadValues();
    // With three options the valid indices are 0 to 2, so 3 and -1 are the nearest invalid ones on
    // either side.
    EXPECT_THROW(dropdown.OnDropdownValueChangeFromUI(3), std::logic_error);
    EXPECT_THROW(dropdown.OnDropdownValueChangeFromUI(-1), std::logic_error);
    // Still the index that loading stored: the check comes before the write and the callbacks, so
    // a refused index leaves no trace.
    EXPECT_EQ(prefs.GetInt("dbg_tier"), 0);
    EXPECT_TRUE(calls.empty());
}
