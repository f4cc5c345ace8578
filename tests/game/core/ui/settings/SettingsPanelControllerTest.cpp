#include "game/core/ui/settings/SettingsPanelController.h"

#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "engine/localization/Localization.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/RectTransform.h"
#include "game/core/startup/Preload.h"
#include "game/records/SmallRecords.h"
#include "tests/game/core/save/SaveTestSupport.h"

namespace {

// A store that refuses every write of one key.
class RefusingStore final : public engine::PrefsStore {
public:
    // Keeps a reference and owns nothing, so the wrapped store must outlive this one.
    explicit RefusingStore(engine::PrefsStore& store) : inner(store) {}
    // Compared in SetString alone, which is enough here because the language is saved as a string.
    std::string refused;

    std::optional<std::string> GetString(std::string_view key) const override { return inner.GetString(key); }
    std::optional<int> GetInt(std::string_view key) const override { return inner.GetInt(key); }
    std::optional<float> GetFloat(std::string_view key) const override { return inner.GetFloat(key); }
    bool HasKey(std::string_view key) const override { return inner.HasKey(key); }
    engine::Status SetString(std::string_view key, std::string_view value) override {
        // Fails before reaching the wrapped store, so a test can look there and find the key still
        // missing.
        if (key == refused) return engine::Status::Fail("disk full");
        return inner.SetString(key, value);
    }
    engine::Status SetInt(std::string_view key, int value) override { return inner.SetInt(key, value); }
    engine::Status SetFloat(std::string_view key, float value) override { return inner.SetFloat(key, value); }
    engine::Status DeleteKey(std::string_view key) override { return inner.DeleteKey(key); }
    engine::Status DeleteAll() override { return inner.DeleteAll(); }
    engine::Status Save() override { return inner.Save(); }

private:
    engine::PrefsStore& inner;
};

class SettingsPanel : public SaveTest {
protected:
    SettingsPanel() {
        engine::Localization& terms = engine::Localization::Instance();
        // One dummy term each: the tests ask which language is current, not for its texts.
        for (const char* language : {"English", "Spanish", "German"})
            (void)terms.LoadLanguageFromText(language, R"({"Mission":"x"})", "panel test terms");
        (void)terms.SetCurrentLanguage("English");
        // The start scene's component, asleep as it is once the home scene runs.
        engine::SceneObject& start = TestScene().CreateObject("Preload");
        // Done before AddComponent, so Preload is not added to an active object.
        start.SetActive(false);
        Preload& preload = start.AddComponent<Preload>();
        // The order sets the indexes used below: English 0, Spanish 1, German 2.
        preload.languages = {
            {"English", "flag_english"}, {"Spanish", "flag_spanish"}, {"German", "flag_german"}};
        (void)Manager();
    }

    // The panel as the home scene holds it: closed, with its group and list.
    SettingsPanelController& MakePanel() {
        engine::SceneObject& root =
            TestScene().CreateObjectWith<engine::RectTransform>("SettingsPanel", nullptr);
        // Inactive while it is put together, so the handles are set before Toggle(true) first
        // activates the panel.
        root.SetActive(false);
        group = &root.AddComponent<engine::CanvasGroup>();
        engine::SceneObject& listObject =
            TestScene().CreateObjectWith<engine::RectTransform>("LanguageDropdown", &root);
        list = &listObject.AddComponent<engine::Dropdown>();
        SettingsPanelController& panel = root.AddComponent<SettingsPanelController>();
        panel.canvasGroup = engine::Handle<engine::CanvasGroup>(group);
        panel.dropdown = engine::Handle<engine::Dropdown>(list);
        return panel;
    }
    SettingsPanelController& OpenPanel() {
        SettingsPanelController& panel = MakePanel();
        panel.Toggle(true);
        // Half a second, more than the 0.3 s the fade-in needs.
        Step(30);
        return panel;
    }
    // Takes the clicks from the panel's own sequence, so the tests still hold if that sequence
    // changes.
    void EnterSequence(SettingsPanelController& panel) {
        for (int index : SettingsPanelController::AccessSequence())
            panel.DebugBtnClicked(index);
    }

    // Both are null until MakePanel runs, and each further call points them at the newest panel.
    engine::CanvasGroup* group = nullptr;
    engine::Dropdown* list = nullptr;
};

} // namespace

TEST_F(SettingsPanel, TheListOffersTheLanguagesAndShowsTheSavedChoiceWithoutActingOnIt) {
    struct Case {
        const char* saved; // nullptr: nothing saved
        int shown;
    };
    // The case with nothing saved must come first, because the preferences are not cleared between
    // cases. A saved name that is not in the list falls back to entry 0.
    for (const Case& c : {Case{nullptr, 0}, Case{"German", 2}, Case{"Klingon", 0}}) {
        SCOPED_TRACE(c.saved ? c.saved : "nothing saved");
        if (c.saved) {
            ASSERT_TRUE(prefs.SetString("current_language", c.saved).Ok());
        }
        SettingsPanelController& panel = OpenPanel();
        ASSERT_EQ(list->Options().size(), 3u);
        EXPECT_EQ(list->Options()[1].text, "Spanish");
        EXPECT_EQ(list->Options()[1].image, "flag_spanish");
        EXPECT_EQ(list->Value(), c.shown);
        // Filling in the saved value must not count as a choice, or opening the panel would itself
        // quit the game.
        EXPECT_FALSE(engine::Application::IsQuitRequested());
        // The panel goes before the next case builds its own, so two are not open together.
        panel.Owner().Destroy();
        Step(1);
    }
}

TEST_F(SettingsPanel, AChosenLanguageIsAppliedSavedAndTheGameQuits) {
    OpenPanel();
    list->Show();
    // Entry 1 is Spanish; the one selection must save it, make it current and request the quit.
    ASSERT_TRUE(list->SelectItem(1));
    EXPECT_EQ(Stored("current_language"), "Spanish");
    EXPECT_EQ(engine::Localization::Instance().CurrentLanguage(), "Spanish");
    EXPECT_TRUE(engine::Application::IsQuitRequested());

    // The next run's panel shows it.
    engine::Application::Reset();
    Restart();
    // Also repoints list, so the value read next belongs to the new panel.
    OpenPanel();
    EXPECT_EQ(list->Value(), 1);
}

TEST_F(SettingsPanel, ALanguageOutsideTheListOrOneTheStoreRefusesDoesNotQuit) {
    SettingsPanelController& panel = OpenPanel();
    // The nearest values outside the valid range 0 to 2, one on each side.
    for (int index : {-1, 3}) {
        panel.SetLanguage(index);
        EXPECT_FALSE(prefs.HasKey("current_language"));
        EXPECT_EQ(engine::Localization::Instance().CurrentLanguage(), "English");
    }
    EXPECT_TRUE(logCapture.Contains(engine::LogLevel::Error, "no language 3 of 3"));

    RefusingStore store(prefs);
    store.refused = "current_language";
    GameServices::SetPrefs(&store);
    panel.SetLanguage(2);
    // GameServices was given a pointer to a local object, so the fixture's store goes back before
    // that object is destroyed.
    GameServices::SetPrefs(&prefs);
    // Shown for this run, not lost silently: the game does not quit on a choice it could not keep.
    EXPECT_EQ(engine::Localization::Instance().CurrentLanguage(), "German");
    EXPECT_FALSE(prefs.HasKey("current_language"));
    EXPECT_FALSE(engine::Application::IsQuitRequested());
    EXPECT_TRUE(logCapture.Contains(engine::LogLevel::Error, "for this run only"));
}

TEST_F(SettingsPanel, OpeningFadesInAndClosingFadesOutThenDeactivates) {
    SettingsPanelController& panel = MakePanel();
    panel.Toggle(true);
    EXPECT_TRUE(panel.Owner().ActiveSelf());
    // The fade starts from zero in the call itself, so the panel does not flash at full opacity.
    EXPECT_EQ(group->Alpha(), 0.0f);
    Step(6, 0.05f); // 0.3 s
    EXPECT_EQ(group->Alpha(), 1.0f);
    panel.Toggle(false);
    Step(2, 0.05f);
    // 0.1 s into closing the object must still be active, or the fade-out would not be seen; it is
    // deactivated at the end of the fade.
    EXPECT_TRUE(panel.Owner().ActiveSelf());
    EXPECT_GT(group->Alpha(), 0.0f);
    // Six steps of 0.05 s since closing, 0.3 s in all.
    Step(4, 0.05f);
    EXPECT_FALSE(panel.Owner().ActiveSelf());
    EXPECT_EQ(group->Alpha(), 0.0f);
}

TEST_F(SettingsPanel, TheAccessSequenceSwitchesDebugModeOnAndAWrongClickSpoilsItUntilReopened) {
    SettingsPanelController& panel = OpenPanel();
    const auto sequence = SettingsPanelController::AccessSequence();
    // This counts as wrong as long as the second entry of the sequence differs from the first.
    panel.DebugBtnClicked(sequence[1]); // wrong first click
    // The full sequence is entered correctly, but the stray click before it keeps the recorded
    // order from matching.
    EnterSequence(panel);
    EXPECT_FALSE(engine::Application::IsQuitRequested());
    EXPECT_FALSE(Manager().DebugData().DebugMode);

    // Closed and opened again, the attempt starts over.
    panel.Toggle(false);
    // No frame passes between closing and opening, so clearing the clicks cannot depend on the
    // fade-out having finished.
    panel.Toggle(true);
    EXPECT_TRUE(panel.DebugButtonClickOrder().empty());
    EnterSequence(panel);
    EXPECT_TRUE(engine::Application::IsQuitRequested());
    engine::Application::Reset();
    // Read after a restart, which shows that the mode was saved and not just set in memory.
    EXPECT_TRUE(Restart().DebugData().DebugMode);
}

TEST_F(SettingsPanel, DebugModeIsSwitchedOffOnlyFromDebugMode) {
    SettingsPanelController& panel = OpenPanel();
    panel.DisableDebugModeClicked();
    EXPECT_FALSE(engine::Application::IsQuitRequested()); // nothing to switch off
    EXPECT_FALSE(Manager().DebugData().DebugMode);

    Manager().DebugData().DebugMode = true;
    // Saved as on first, so the value read after the restart can be off only if the panel saved
    // the change.
    ASSERT_TRUE(Manager().SaveDebugData());
    panel.DisableDebugModeClicked();
    EXPECT_TRUE(engine::Application::IsQuitRequested());
    engine::Application::Reset();
    EXPECT_FALSE(Restart().DebugData().DebugMode);
}

TEST_F(SettingsPanel, PrivacyOpensTheSdkScreen) {
    SettingsPanelController& panel = OpenPanel();
    panel.OpenPrivacySettings();
    EXPECT_EQ(sdk.GDPRSettingsShownCount(), 1);
}
