/*
 * Tests how the debug manager collects the settings in a scene, gives each one a row made from a
 * template, and shows the frame rate. InitDebug ties this together: it finds the settings, loads
 * their stored values and places the rows under the container. The fixture's probe rows keep the
 * title of the setting they were initialised with, so the tests can tell which setting got which
 * row, and in what order.
 */
#include "game/core/debug/DebugManager.h"

#include <gtest/gtest.h>

#include <utility>

#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/debug/IDebugSetting.h"
#include "tests/game/core/debug/DebugSettingsFixture.h"

using namespace engine;

namespace {

// A row that records which setting it was given.
class ProbeRow : public Component, public IDebugSetting {
public:
    void Init(SettingsItemScript& item) override { shown = item.title; }
    SceneObject& InstanceObject() const override { return Owner(); }
    std::string shown;
};

// Adds nothing but its type: a dynamic_cast can then tell which template a row came from, while a
// search for ProbeRow still finds it.
class ButtonProbeRow : public ProbeRow {};

class DebugManagerTest : public DebugSettingsTest {
protected:
    DebugManagerTest() {
        sceneManager.RegisterTemplate("ValueRow", [](SceneObject& root) { root.AddComponent<ProbeRow>(); });
        sceneManager.RegisterTemplate("ButtonRow",
                                      [](SceneObject& root) { root.AddComponent<ButtonProbeRow>(); });
        // Can be instantiated but carries no row component, for the case where a template exists
        // and is still unusable.
        sceneManager.RegisterTemplate("NoRow", [](SceneObject&) {});
        manager.debugSettingsItemUIReference = "ValueRow";
        manager.debugSettingItemUIButtonReference = "ButtonRow";
        manager.rowsContainer = Handle<SceneObject>(&rows);
    }
    // Keeps the manager's own order, which the tests compare as well as the contents.
    std::vector<std::string> Titles() const {
        std::vector<std::string> titles;
        for (SettingsItemScript* item : manager.SettingsItems())
            titles.push_back(item->title);
        return titles;
    }
    std::vector<std::string> RowsShown() const {
        std::vector<std::string> shown;
        for (ProbeRow* row : rows.GetComponentsInChildren<ProbeRow>()) {
            // Leaves out a row on the container itself, so just the rows placed beneath it are
            // listed.
            if (&row->Owner() != &rows) shown.push_back(row->shown);
        }
        return shown;
    }

    SceneObject& rows = TestScene().CreateObject("Rows");
    DebugManager& manager = TestScene().Spawn<DebugManager>("DebugManager");
};

} // namespace

TEST_F(DebugManagerTest, InstanceIsTheManagerOnceCreated) {
    EXPECT_EQ(DebugManager::Instance(), &manager);
    manager.Owner().Destroy();
    // No frame has passed since Destroy, so the lookup must already ignore an object that is being
    // destroyed.
    EXPECT_EQ(DebugManager::Instance(), nullptr);
}

TEST_F(DebugManagerTest, FindingAgainKeepsTheOrderDropsTheDestroyedAndAppendsTheNew) {
    DeclareToggle("a", false).title = "A";
    SettingsItemScript& b = DeclareToggle("b", false);
    b.title = "B";
    SettingsItemScript& inactive = DeclareToggle("c", false);
    inactive.title = "C";
    // Hidden before the first search, so C is missing from the first list and counts as new in the
    // second.
    inactive.Owner().SetActive(false);
    manager.FindAllSettingsItems();
    EXPECT_EQ(Titles(), (std::vector<std::string>{"A", "B"}));

    b.Owner().Destroy();
    DeclareToggle("d", false).title = "D";
    inactive.Owner().SetActive(true);
    manager.FindAllSettingsItems();
    // A keeps its place, B is gone without a frame in between, and the new ones follow. C comes
    // before D although it was activated after D was created.
    EXPECT_EQ(Titles(), (std::vector<std::string>{"A", "C", "D"}));
    manager.FindAllSettingsItems();
    // A repeated search must recognise the settings it already holds; adding them again would give
    // 6.
    EXPECT_EQ(manager.settingsItemScripts->size(), 3u);
}

TEST_F(DebugManagerTest, InitDebugGivesEachSettingARowOfItsKindUnderTheContainer) {
    DeclareToggle("dbg_fog", true);
    DeclareButton("Reset");
    DeclareDropdown("dbg_tier", 2);
    manager.InitDebug();

    EXPECT_EQ(RowsShown(), (std::vector<std::string>{"Fog", "Reset", "Tier"}));
    const std::vector<SettingsItemScript*> items = manager.SettingsItems();
    ASSERT_EQ(items.size(), 3u);
    // The button in the middle gets its row from the button template; the toggle before it must
    // not.
    EXPECT_NE(dynamic_cast<ButtonProbeRow*>(items[1]->ConnectedDebugSetting()), nullptr);
    EXPECT_EQ(dynamic_cast<ButtonProbeRow*>(items[0]->ConnectedDebugSetting()), nullptr);
    EXPECT_EQ(prefs.GetInt("dbg_fog"), 1); // stored values are loaded on the way
    EXPECT_EQ(prefs.GetInt("dbg_tier"), 2);
}

TEST_F(DebugManagerTest, ASecondInitializeReplacesTheSettingsRow) {
    SettingsItemScript& fog = DeclareToggle("dbg_fog", true);
    manager.InitDebug();
    IDebugSetting* first = fog.ConnectedDebugSetting();
    ASSERT_NE(first, nullptr);
    // Called directly on a setting that already has a row, so the new row must take the place of
    // the old one.
    fog.Initialize(manager.GetDebugSettingsItem());
    // Gives the old row a frame to disappear before the rows are counted.
    Step(1);
    EXPECT_NE(fog.ConnectedDebugSetting(), nullptr);
    EXPECT_EQ(RowsShown().size(), 1u);
}

TEST_F(DebugManagerTest, WithoutARowTemplateSettingsStillLoad) {
    // Two ways to end up without a row: the value settings have no template name at all, while the
    // button's template yields an object without a row component.
    manager.debugSettingsItemUIReference.clear();
    manager.debugSettingItemUIButtonReference = "NoRow";
    // Stored as 0 against a declared default of true, so the false seen below proves that loading
    // went on without a row.
    ASSERT_TRUE(prefs.SetInt("dbg_fog", 0));
    SettingsItemScript& fog = DeclareToggle("dbg_fog", true);
    DeclareButton("Reset");
    manager.InitDebug();
    Step(1);
    EXPECT_FALSE(fog.currentValueBool);
    EXPECT_EQ(fog.ConnectedDebugSetting(), nullptr);
    EXPECT_TRUE(logCapture.Contains(LogLevel::Error, "\"NoRow\" has no row component"));
    // The object made from "NoRow" must not stay behind under the container either.
    EXPECT_EQ(rows.GetTransform().ChildCount(), 0);
}

TEST_F(DebugManagerTest, FrameRateLabelShowsFramesPerSecondEachHalfSecond) {
    Text& label = TestScene().CreateObjectWith<RectTransform>("Fps", nullptr).AddComponent<Text>();
    manager.frameCounter = Handle<Text>(&label);
    // Frame times that add up to exactly half a second.
    for (const auto& [dt, shown] : {std::pair{0.125f, "FPS: 8"}, std::pair{0.0625f, "FPS: 16"}}) {
        SCOPED_TRACE(shown);
        // Emptied for each frame time, so the loop below waits for a new reading and does not stop
        // at the last one.
        label.SetText("");
        int frames = 0;
        // The limit of 40 frames ends the loop if the label is never written; the comparison after
        // it then fails instead of the test hanging.
        while (label.GetText().empty() && frames < 40) {
            Step(1, dt);
            ++frames;
        }
        // The rate is the inverse of the frame time: 1 / 0.125 = 8 and 1 / 0.0625 = 16.
        EXPECT_EQ(label.GetText(), shown);
        EXPECT_GE(static_cast<float>(frames) * dt, 0.5f); // not before half a second is counted
    }
}
