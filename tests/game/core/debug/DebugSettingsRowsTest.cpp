/*
 * Builds the in-scene rows for debug settings from code and checks how they follow their settings.
 * The fixture registers two row templates and names them on the manager, so InitDebug can create a
 * row for each declared setting. Tests then reach the row through the setting, act on its widgets
 * or handlers, and check the widgets, the stored preferences and the recorded callbacks. Values
 * travel both ways: user input goes from row to setting and store, while values set by code or on
 * the SDK page go from setting to row.
 */
#include "game/core/debug/DebugSettingsItemUI.h"

#include <gtest/gtest.h>

#include <memory>
#include <utility>

#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/core/debug/DebugManager.h"
#include "game/core/debug/DebugSettingsItemUIButton.h"
#include "game/core/debug/DebugSettingsPage.h"
#include "tests/game/core/debug/DebugSettingsFixture.h"

using namespace engine;

namespace {

// Gives the knob a known travel: it rests at x = 0 when off and at half the track, 40, when on.
constexpr float KnobTrackWidth = 80.0f;

// Children get a RectTransform because the rows hold handles to them for position and size.
SceneObject& Child(SceneObject& parent, std::string name) {
    return parent.GetScene().CreateObjectWith<RectTransform>(std::move(name), &parent);
}

// The scene's binding of a slider's change event to its row.
class SliderBinding : public Component {
public:
    // Must run after row.slider is set. The handler keeps a Handle and tests it on each event, so
    // a change that arrives after the row is gone does nothing.
    void Bind(DebugSettingsItemUI& row) {
        binding = row.slider->OnValueChanged().Subscribe([handle = Handle<DebugSettingsItemUI>(&row)](float) {
            if (DebugSettingsItemUI* live = handle.Get()) live->SliderValueChanged();
        });
    }

private:
    Subscription binding;
};

// The value row: title, one container per kind with its widgets, and a layout element.
void BuildValueRow(SceneObject& root) {
    auto& row = root.AddComponent<DebugSettingsItemUI>();
    row.layoutElement = Handle<LayoutElement>(&root.AddComponent<LayoutElement>());
    SceneObject& title = Child(root, "Title");
    row.titleTxt = Handle<Text>(&title.AddComponent<Text>());
    // Kept apart from the text handle because a slider row moves the title under SliderTitlePos.
    row.titleRectTransform = Handle<RectTransform>(&title.GetTransformAs<RectTransform>());
    row.sliderTitlePos =
        Handle<RectTransform>(&Child(root, "SliderTitlePos").GetTransformAs<RectTransform>());

    SceneObject& toggle = Child(root, "Toggle");
    row.ToggleContainer = Handle<SceneObject>(&toggle);
    row.toggleBackground = Handle<Image>(&toggle.AddComponent<Image>());
    // The width has to be set on the toggle container, since the knob's "on" position is derived
    // from it.
    toggle.GetTransformAs<RectTransform>().SetSizeDelta(Vector2(KnobTrackWidth, 40.0f));
    row.toggleKnob = Handle<RectTransform>(&Child(toggle, "Knob").GetTransformAs<RectTransform>());

    SceneObject& sliderBox = Child(root, "Slider");
    row.FloatSliderContainer = Handle<SceneObject>(&sliderBox);
    row.slider = Handle<Slider>(&Child(sliderBox, "Bar").AddComponent<Slider>());
    row.sliderMinValueText = Handle<Text>(&Child(sliderBox, "Min").AddComponent<Text>());
    row.sliderMaxValueText = Handle<Text>(&Child(sliderBox, "Max").AddComponent<Text>());
    row.sliderCurrentValueText = Handle<Text>(&Child(sliderBox, "Value").AddComponent<Text>());
    // Placed after the slider handle is filled, because Bind dereferences it at once.
    root.AddComponent<SliderBinding>().Bind(row);

    SceneObject& dropdownBox = Child(root, "Dropdown");
    row.DropdownContainer = Handle<SceneObject>(&dropdownBox);
    row.dropdown = Handle<Dropdown>(&Child(dropdownBox, "List").AddComponent<Dropdown>());
}

void BuildButtonRow(SceneObject& root) {
    auto& row = root.AddComponent<DebugSettingsItemUIButton>();
    row.settingItemButton = Handle<Button>(&root.AddComponent<Button>());
    row.btnText = Handle<Text>(&Child(root, "Label").AddComponent<Text>());
}

class DebugSettingsRowsTest : public DebugSettingsTest {
protected:
    // The template names must match the two references on the manager. All of this has to be in
    // place before a test calls InitDebug.
    DebugSettingsRowsTest() {
        sceneManager.RegisterTemplateWith<RectTransform>("ValueRow", BuildValueRow);
        sceneManager.RegisterTemplateWith<RectTransform>("ButtonRow", BuildButtonRow);
        manager.debugSettingsItemUIReference = "ValueRow";
        manager.debugSettingItemUIButtonReference = "ButtonRow";
        manager.rowsContainer = Handle<SceneObject>(&rows);
    }
    // Use it after InitDebug, which connects each setting to its row. The cast also checks that a
    // value row was made and not a button row.
    static DebugSettingsItemUI& RowOf(const SettingsItemScript& item) {
        auto* row = dynamic_cast<DebugSettingsItemUI*>(item.ConnectedDebugSetting());
        EXPECT_NE(row, nullptr);
        return *row;
    }
    static std::string Shown(const Handle<Text>& text) { return text->GetText(); }

    SceneObject& rows = TestScene().CreateObjectWith<RectTransform>("Rows", nullptr);
    DebugManager& manager = TestScene().Spawn<DebugManager>("DebugManager");
};

} // namespace

TEST_F(DebugSettingsRowsTest, AToggleWithoutAStoredValueStoresItsDefaultAndAppliesItAtBuild) {
    SettingsItemScript& fog = DeclareToggle("dbg_fog", true);
    manager.InitDebug();
    DebugSettingsItemUI& row = RowOf(fog);

    EXPECT_EQ(prefs.GetInt("dbg_fog"), 1);
    // Building the row applies the value through the setting's callback, but without the restart
    // that follows a user's change.
    EXPECT_EQ(calls, std::vector<std::string>{"toggle 1"});
    EXPECT_EQ(Shown(row.titleTxt), "Fog");
    EXPECT_TRUE(row.ToggleContainer->ActiveSelf());
    EXPECT_FALSE(row.FloatSliderContainer->ActiveSelf());
    EXPECT_FALSE(row.DropdownContainer->ActiveSelf());
    EXPECT_FLOAT_EQ(row.layoutElement->PreferredHeight(), DebugSettingsItemUI::ShortRowHeight);
    EXPECT_EQ(row.toggleBackground->GetColor(), row.toggleOnBg);
    // 80 / 2 = 40, the right-hand rest position of the knob.
    EXPECT_FLOAT_EQ(row.toggleKnob->AnchoredPosition().x, KnobTrackWidth / 2);

    calls.clear();
    // A click flips the current value, here from on to off, then stores it, calls back and
    // restarts, in contrast to the build above.
    row.ToggleKnobValueClicked();
    EXPECT_EQ(prefs.GetInt("dbg_fog"), 0);
    EXPECT_EQ(calls, (std::vector<std::string>{"toggle 0", "restart"}));
    EXPECT_EQ(row.toggleBackground->GetColor(), row.toggleoffBg);
    EXPECT_FLOAT_EQ(row.toggleKnob->AnchoredPosition().x, 0.0f);
}

TEST_F(DebugSettingsRowsTest, ASliderShowsItsValueWhileMovedAndStoresItWhenReleased) {
    // Both sliders hold the same value, so the different texts "3" and "3.00" come from the
    // whole-number flag alone.
    SettingsItemScript& whole = DeclareSlider("dbg_whole", 3.0f, true);
    SettingsItemScript& fraction = DeclareSlider("dbg_fraction", 3.0f, false);
    manager.InitDebug();
    DebugSettingsItemUI& wholeRow = RowOf(whole);
    DebugSettingsItemUI& fractionRow = RowOf(fraction);
    EXPECT_EQ(Shown(wholeRow.sliderCurrentValueText), "3");
    EXPECT_EQ(Shown(fractionRow.sliderCurrentValueText), "3.00");
    EXPECT_EQ(Shown(fractionRow.sliderMinValueText), "0.00");
    EXPECT_EQ(Shown(fractionRow.sliderMaxValueText), "10.00");
    EXPECT_FLOAT_EQ(fractionRow.layoutElement->PreferredHeight(), DebugSettingsItemUI::SliderRowHeight);
    // Compares the title's parent object with SliderTitlePos by address, which proves the title
    // was moved there.
    EXPECT_EQ(&fractionRow.titleRectTransform->Owner().GetTransform().Parent()->Owner(),
              &fractionRow.sliderTitlePos->Owner());
    EXPECT_EQ(calls, (std::vector<std::string>{"slider 3", "slider 3"}));

    // Just after a value set by code, the slider's own change is not taken for the user's.
    fractionRow.slider->SetValue(5.0f);
    EXPECT_EQ(Shown(fractionRow.sliderCurrentValueText), "3.00");
    Step(7); // past 0.1 s
    calls.clear();
    // The change event reaches the row through SliderBinding. While dragging, only the shown text
    // follows; the store still holds 3 and nobody is called back.
    fractionRow.slider->SetValue(4.5f);
    EXPECT_EQ(Shown(fractionRow.sliderCurrentValueText), "4.50");
    EXPECT_EQ(prefs.GetFloat("dbg_fraction"), 3.0f);
    EXPECT_TRUE(calls.empty());
    // Releasing the pointer is what commits the value, so a drag gives one write and one restart
    // instead of one for each movement.
    fractionRow.SliderPointerUp();
    EXPECT_EQ(prefs.GetFloat("dbg_fraction"), 4.5f);
    EXPECT_EQ(calls, (std::vector<std::string>{"slider 4.5", "restart"}));
}

TEST_F(DebugSettingsRowsTest, ADropdownCallsBackWithTheOptionValueAtBuildAndFromTheUI) {
    // The stored index 2 differs from the declared 0, so the row must show the loaded value.
    ASSERT_TRUE(prefs.SetInt("dbg_tier", 2));
    SettingsItemScript& tier = DeclareDropdown("dbg_tier", 0);
    manager.InitDebug();
    DebugSettingsItemUI& row = RowOf(tier);
    ASSERT_EQ(row.dropdown->Options().size(), 3u);
    EXPECT_EQ(row.dropdown->Options()[1].text, "Mid");
    EXPECT_EQ(row.currentDropdownValue(), 2);
    EXPECT_EQ(calls, std::vector<std::string>{"dropdown 30"}); // the stored option's value, not its index

    calls.clear();
    // Sets the widget silently and then calls the handler by hand, so exactly one change is
    // reported.
    row.dropdown->SetValueWithoutNotify(1);
    row.OnDropdownValueChange();
    EXPECT_EQ(prefs.GetInt("dbg_tier"), 1);
    EXPECT_EQ(calls, (std::vector<std::string>{"dropdown 20", "restart"}));
}

TEST_F(DebugSettingsRowsTest, ValuesSetByCodeShowOnTheRowWithoutCallingBack) {
    SettingsItemScript& fog = DeclareToggle("dbg_fog", false);
    SettingsItemScript& speed = DeclareSlider("dbg_speed", 1.0f, true);
    SettingsItemScript& tier = DeclareDropdown("dbg_tier", 0);
    manager.InitDebug();
    // Drops the callbacks made while the rows were built, leaving the list to prove that the
    // updates below add none.
    calls.clear();
    // A toggle takes its value as a number here, with 1 meaning on. The drop-down below has its
    // own method and takes an option index.
    fog.UpdateUIValue(1);
    speed.UpdateUIValue(6.0f);
    tier.UpdateDropdownUIValue(2);
    EXPECT_TRUE(RowOf(fog).currentValueBool);
    EXPECT_EQ(RowOf(fog).toggleBackground->GetColor(), RowOf(fog).toggleOnBg);
    EXPECT_EQ(Shown(RowOf(speed).sliderCurrentValueText), "6");
    EXPECT_EQ(RowOf(tier).currentDropdownValue(), 2);
    EXPECT_TRUE(calls.empty());
    // Still the default that loading stored: updating the row does not write to the store.
    EXPECT_EQ(prefs.GetInt("dbg_fog"), 0);
}

TEST_F(DebugSettingsRowsTest, AButtonRowCallsTheSettingsClickCallback) {
    SettingsItemScript& reset = DeclareButton("Reset");
    manager.InitDebug();
    auto* row = dynamic_cast<DebugSettingsItemUIButton*>(reset.ConnectedDebugSetting());
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->btnText->GetText(), "Reset");
    // If the listener were added twice, the single click below would be recorded twice.
    reset.Initialize(row); // a second Init keeps one listener
    PointerEventData click;
    row->settingItemButton->OnPointerClick(click);
    EXPECT_EQ(calls, std::vector<std::string>{"click Reset"});
}

TEST_F(DebugSettingsRowsTest, TheOpenedDropdownListIsMadeTallWhenItAppears) {
    SettingsItemScript& tier = DeclareDropdown("dbg_tier", 0);
    manager.InitDebug();
    DebugSettingsItemUI& row = RowOf(tier);
    // Starts the wait for the list before the list exists, so the steps below cover both the
    // search and the resize.
    row.VisibleDelay();
    Step(3, 0.02f); // the list is not there yet: keep looking
    // The row finds the list by its place under the drop-down's object, so the parent given here
    // matters.
    SceneObject& list = TestScene().CreateObjectWith<RectTransform>("Dropdown List", &row.dropdown->Owner());
    auto& rect = list.GetTransformAs<RectTransform>();
    // Starts at another height than the expected one. The width of 120 must survive, as only the
    // height is to change.
    rect.SetSizeDelta(Vector2(120.0f, 50.0f));
    Step(2, 0.02f);
    EXPECT_FLOAT_EQ(rect.GetRect().height, DebugSettingsItemUI::DropdownListHeight);
    EXPECT_FLOAT_EQ(rect.GetRect().width, 120.0f);
}

TEST_F(DebugSettingsRowsTest, AnEditOnTheSdkPageShowsOnTheSettingsRow) {
    SettingsItemScript& fog = DeclareToggle("dbg_fog", false);
    SettingsItemScript& speed = DeclareSlider("dbg_speed", 1.0f, true);
    manager.InitDebug();
    // The page is added after the rows are built, so an edit on it has to travel through the
    // settings to reach them.
    sdk.AddDebugPage(std::make_unique<DebugSettingsPage>());
    QuenkitDebugScreen& screen = sdk.OpenDebugPage(DebugSettingsPage::PageTitle);
    for (const auto& [title, input] : {std::pair{"Fog", "On"}, std::pair{"Speed", "8"}}) {
        const std::size_t index = screen.IndexOf(title);
        screen.SetInputText(index, input);
        screen.Press(index);
    }
    EXPECT_TRUE(RowOf(fog).currentValueBool);
    EXPECT_EQ(RowOf(fog).toggleBackground->GetColor(), RowOf(fog).toggleOnBg);
    EXPECT_EQ(Shown(RowOf(speed).sliderCurrentValueText), "8");
    // The slider widget itself must move too, not just the text beside it.
    EXPECT_FLOAT_EQ(RowOf(speed).slider->Value(), 8.0f);
}
