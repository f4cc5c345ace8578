/*
 * Checks that toggles in a group keep at most one of them on, and which changes they announce. The
 * fixture puts three toggles in one group and logs each change as the toggle's number with a plus
 * or minus, so the tests can compare both the final states and the order of events.
 */
#include "engine/ui/ToggleGroup.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/ui/Toggle.h"
#include "tests/engine/ui/UiFixture.h"

using namespace engine;

namespace {

class ToggleGroupTest : public UiTest {
protected:
    ToggleGroupTest() {
        for (int i = 0; i < 3; ++i) {
            Toggle& t = Make<Toggle>("Toggle" + std::to_string(i), canvas.Owner());
            t.SetGroup(&group);
            toggles.push_back(&t);
            // The index is captured by value because the loop variable is gone when the callback
            // runs.
            subscriptions.Add(t.OnValueChanged().Subscribe(
                [this, i](bool on) { log.push_back(std::to_string(i) + (on ? "+" : "-")); }));
        }
    }
    std::vector<bool> States() const {
        std::vector<bool> out;
        for (Toggle* t : toggles)
            out.push_back(t->IsOn());
        return out;
    }
    void Click(Toggle& t) {
        PointerEventData click;
        t.OnPointerClick(click);
    }

    Canvas& canvas = MakeCanvas();
    ToggleGroup& group = canvas.Owner().AddComponent<ToggleGroup>();
    std::vector<Toggle*> toggles;
    std::vector<std::string> log;
    SubscriptionSet subscriptions;
};

TEST_F(ToggleGroupTest, TurningOneOnTurnsTheOthersOff) {
    toggles[0]->SetIsOn(true);
    toggles[2]->SetIsOn(true);
    EXPECT_EQ(States(), (std::vector<bool>{false, false, true}));
    // The old toggle reports off before the new one reports on.
    EXPECT_EQ(log, (std::vector<std::string>{"0+", "0-", "2+"}));
    EXPECT_EQ(group.ActiveToggles(), (std::vector<Toggle*>{toggles[2]}));
}

TEST_F(ToggleGroupTest, WithoutSwitchOffTheOnToggleStaysOnAndSaysNothing) {
    Click(*toggles[1]);
    // Drops the entry of the first click, so that only the refused changes could fill the log.
    log.clear();
    Click(*toggles[1]);
    // Turning it off from code is refused just like the click.
    toggles[1]->SetIsOn(false);
    EXPECT_EQ(States(), (std::vector<bool>{false, true, false}));
    EXPECT_TRUE(log.empty());

    group.SetAllowSwitchOff(true);
    Click(*toggles[1]);
    EXPECT_EQ(States(), (std::vector<bool>{false, false, false}));
    EXPECT_EQ(log, (std::vector<std::string>{"1-"}));
}

TEST_F(ToggleGroupTest, InactiveOrNonInteractableTogglesLeaveTheGroupAlone) {
    toggles[0]->SetIsOn(true);
    toggles[1]->SetInteractable(false);
    Click(*toggles[1]);
    EXPECT_EQ(States(), (std::vector<bool>{true, false, false}));

    // A toggle that is switched off leaves the group; turned on again it takes the group over.
    toggles[2]->Owner().SetActive(false);
    EXPECT_EQ(group.Toggles().size(), 2u);
    // While inactive it can be on without disturbing the group; rejoining the group is what turns
    // the first toggle off.
    toggles[2]->SetIsOnWithoutNotify(true);
    EXPECT_TRUE(toggles[0]->IsOn());
    toggles[2]->Owner().SetActive(true);
    EXPECT_EQ(States(), (std::vector<bool>{false, false, true}));
}

TEST_F(ToggleGroupTest, EnsureValidStateTurnsTheFirstOnWhenNoneIs) {
    group.EnsureValidState();
    EXPECT_EQ(States(), (std::vector<bool>{true, false, false}));
    // This works even though the group has not been told to allow switching off.
    group.SetAllTogglesOff();
    EXPECT_FALSE(group.AnyTogglesOn());
}

} // namespace
