/*
 * Builds footer tabs beside a real menu component and checks that each tab's look follows the page
 * the menu has open. The fixture sets the open page first, then a test makes its tabs, steps
 * frames and compares them with the focused or unfocused look. Control runs both ways: OpenPage on
 * the menu changes the tabs, and a click on a tab's button changes the menu's page. The last test
 * leaves pages aside and covers the two badges.
 */
#include "game/core/ui/menu/UI_footerPageBtn.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/core/ui/menu/UI_Menu.h"
#include "tests/game/core/ui/UITestSupport.h"

using namespace engine;

namespace {

// Differs from white, so ExpectFocused can tell an idle icon from a focused one by colour alone.
const Color Unfocused{0.5f, 0.5f, 0.5f, 1.0f};

class UI_footerPageBtnTest : public ui_test::UITest {
protected:
    // The page is assigned directly and before the subscription, so a test begins with opened at 0
    // and MapPage open.
    UI_footerPageBtnTest() {
        menu = &TestScene().Spawn<UI_Menu>("Menu");
        menu->currentActivePage = MenuPage::MapPage;
        openedSubscription = menu->OnMenuPageOpened.Subscribe([this](MenuPage, bool, MenuPage) { ++opened; });
    }

    // A tab with a clickable image, its caption, moving icon, highlight and both badges (authored
    // shown), started.
    UI_footerPageBtn& MakeTab(MenuPage page, float x) {
        // The tab stays inactive until its handles, page and colour are set; Activate comes last
        // so that it starts with all of them in place.
        UI_footerPageBtn& tab = MakeInactive<UI_footerPageBtn>(MenuPageName(page));
        tab.Owner().GetTransformAs<RectTransform>().SetAnchoredPosition({x, -800});
        tab.Owner().AddComponent<Image>();
        tab.Owner().AddComponent<Button>();
        tab.parentPage = page;
        tab.titleText = Handle<SceneObject>(&MakeRect("Title", &tab.Owner()).Owner());
        // The x of 12 is not zero, so a rise that overwrote x while changing y would show.
        RectTransform& icon = MakeRect("Icon", &tab.Owner(), {12, 0});
        tab.iconGo = Handle<RectTransform>(&icon);
        tab.iconImg = Handle<Image>(&icon.Owner().AddComponent<Image>());
        Image& focus = Make<Image>("Focus", &tab.Owner());
        // An alpha of 0.5 matches neither state, so a tab that left its highlight alone would fail
        // both as focused and as unfocused.
        focus.SetColor({0.2f, 0.8f, 0.2f, 0.5f});
        tab.focusImg = Handle<Image>(&focus);
        tab.iconUnfocusedColor = Unfocused;
        tab.newNotificationIcon = Handle<SceneObject>(&MakeRect("New", &tab.Owner()).Owner());
        tab.markNotificationIcon = Handle<SceneObject>(&MakeRect("Mark", &tab.Owner()).Owner());
        Activate(tab);
        return tab;
    }

    // A copy of the values at one moment, which later frames do not change.
    struct Look {
        float alpha;
        float iconY;
        float iconScale;
        bool caption;
        Color iconColor;
        bool activeTab;
    };
    static Look LookOf(const UI_footerPageBtn& tab) {
        return {tab.focusImg.Get()->Alpha(),      tab.iconGo.Get()->AnchoredPosition().y,
                tab.iconGo.Get()->LocalScale().x, tab.titleText.Get()->ActiveSelf(),
                tab.iconImg.Get()->GetColor(),    tab.activeTab};
    }
    // The icon scale is left out: it eases over several frames even when the rest switches at
    // once, so tests compare it separately.
    static void ExpectFocused(const UI_footerPageBtn& tab, bool focused) {
        const Look look = LookOf(tab);
        EXPECT_FLOAT_EQ(look.alpha, focused ? 1.0f : 0.0f);
        EXPECT_FLOAT_EQ(look.iconY, focused ? 64.0f : 10.0f);
        EXPECT_EQ(look.caption, focused);
        EXPECT_EQ(look.iconColor, focused ? Color::White() : Unfocused);
        EXPECT_EQ(look.activeTab, focused);
    }

    UI_Menu* menu = nullptr;
    int opened = 0;
    // Declared after opened, so it is destroyed before the counter its handler increments.
    Subscription openedSubscription;
};

} // namespace

TEST_F(UI_footerPageBtnTest, TabsStartInTheStateOfTheOpenPageAtOnceWhileTheIconScalesIn) {
    UI_footerPageBtn& map = MakeTab(MenuPage::MapPage, -200);
    UI_footerPageBtn& shop = MakeTab(MenuPage::ShopPage, 200);
    Step(1);
    ExpectFocused(map, true);
    ExpectFocused(shop, false);
    EXPECT_FLOAT_EQ(map.focusImg.Get()->GetColor().g, 0.8f); // the highlight keeps its colour
    EXPECT_GT(shop.iconGo.Get()->LocalScale().x, 0.8f);      // scaling down over 0.3 s
    EXPECT_FLOAT_EQ(map.iconGo.Get()->AnchoredPosition().x, 12.0f);
    // 21 frames in all, 0.35 s at 60 frames a second, which is past the 0.3 s scaling.
    Step(20);
    EXPECT_FLOAT_EQ(shop.iconGo.Get()->LocalScale().x, 0.8f);
    EXPECT_FLOAT_EQ(map.iconGo.Get()->LocalScale().x, 1.0f);
}

TEST_F(UI_footerPageBtnTest, AForcedPageOpenSwitchesAtOnceAndAnOrdinaryOneAnimates) {
    UI_footerPageBtn& map = MakeTab(MenuPage::MapPage, -200);
    UI_footerPageBtn& shop = MakeTab(MenuPage::ShopPage, 200);
    Step(30);

    menu->OpenPage(MenuPage::ShopPage, true);
    // No frame has passed since OpenPage, so the switch must have happened inside that call.
    ExpectFocused(shop, true);
    ExpectFocused(map, false);
    Step(9); // 0.15 s: the icon scale still moves
    EXPECT_GT(shop.iconGo.Get()->LocalScale().x, 0.8f);
    EXPECT_LT(shop.iconGo.Get()->LocalScale().x, 1.0f);

    // Lets the scaling end, so the animated switch starts from settled tabs.
    Step(30);
    menu->OpenPage(MenuPage::MapPage, false);
    Step(9);
    const Look mid = LookOf(map);
    EXPECT_GT(mid.alpha, 0.0f);
    EXPECT_LT(mid.alpha, 1.0f);
    EXPECT_GT(mid.iconY, 10.0f);
    EXPECT_LT(mid.iconY, 64.0f);
    EXPECT_TRUE(mid.caption); // the caption and colour switch at once
    EXPECT_EQ(mid.iconColor, Color::White());
    // 21 frames after the page opened, 0.35 s, both tabs have reached their end values.
    Step(12);
    ExpectFocused(map, true);
    ExpectFocused(shop, false);
}

TEST_F(UI_footerPageBtnTest, ANewStateKillsTheRunningAnimationOfTheTab) {
    UI_footerPageBtn& shop = MakeTab(MenuPage::ShopPage, 200);
    Step(30);
    menu->OpenPage(MenuPage::ShopPage, false);
    // 0.1 s in, the fade-in and rise are still under way when the forced opening of the other page
    // interrupts them.
    Step(6);
    menu->OpenPage(MenuPage::MapPage, true);
    ExpectFocused(shop, false);
    // About 0.67 s, longer than the whole animation, so a surviving one would have written its
    // focused end values by now.
    Step(40); // the killed fade-in and rise do not come back
    ExpectFocused(shop, false);
    EXPECT_FLOAT_EQ(shop.iconGo.Get()->LocalScale().x, 0.8f);
}

TEST_F(UI_footerPageBtnTest, ClickingATabOpensItsPageUnlessItIsAlreadyOpen) {
    UI_footerPageBtn& map = MakeTab(MenuPage::MapPage, -200);
    UI_footerPageBtn& shop = MakeTab(MenuPage::ShopPage, 200);
    Step(30);

    ASSERT_TRUE(input.ClickWidget(*shop.GetComponent<Button>()));
    EXPECT_EQ(menu->currentActivePage, MenuPage::ShopPage);
    EXPECT_EQ(opened, 1);
    Step(30);
    ExpectFocused(shop, true);
    ExpectFocused(map, false);

    // The button still takes this click, so the unchanged count shows that the tab itself ignored
    // it, not that the click missed.
    ASSERT_TRUE(input.ClickWidget(*shop.GetComponent<Button>()));
    EXPECT_EQ(opened, 1);
    Step(30);
    ExpectFocused(shop, true);
}

// The outcome depends on the order of calls. Showing the new badge hides the mark, and a mark
// asked for meanwhile is dropped. Neither is remembered: mark on, new on, new off ends with both
// hidden, and the mark needs a fresh call to show.
TEST_F(UI_footerPageBtnTest, BadgesStartHiddenAndTheNewBadgeKeepsTheMarkOff) {
    struct Toggle {
        enum { New, Mark } badge;
        bool on;
    };
    struct Case {
        const char* name;
        std::vector<Toggle> steps;
        bool newShown;
        bool markShown;
    };
    // MakeTab leaves both badges shown, so the case without steps proves that starting the tab
    // hides them.
    const Case cases[] = {
        {"nothing", {}, false, false},
        {"mark on", {{Toggle::Mark, true}}, false, true},
        {"mark while new shows", {{Toggle::New, true}, {Toggle::Mark, true}}, true, false},
        {"new hides the mark", {{Toggle::Mark, true}, {Toggle::New, true}}, true, false},
        {"new off leaves the mark off",
         {{Toggle::Mark, true}, {Toggle::New, true}, {Toggle::New, false}},
         false,
         false},
        {"mark after new went",
         {{Toggle::New, true}, {Toggle::New, false}, {Toggle::Mark, true}},
         false,
         true},
        {"mark off", {{Toggle::Mark, true}, {Toggle::Mark, false}}, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Tabs of earlier cases stay in the scene; each case reads just the badges of its own.
        UI_footerPageBtn& tab = MakeTab(MenuPage::ArmoryPage, 0);
        for (const Toggle& s : c.steps) {
            if (s.badge == Toggle::New)
                tab.ToggleNewNotificationIcon(s.on);
            else
                tab.ToggleMarkNotificationIcon(s.on);
        }
        // Read without a step in between: the toggles act at once.
        EXPECT_EQ(tab.newNotificationIcon.Get()->ActiveSelf(), c.newShown);
        EXPECT_EQ(tab.markNotificationIcon.Get()->ActiveSelf(), c.markShown);
    }
}
