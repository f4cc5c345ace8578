/*
 * Checks how UI_Menu, its pages and its footer tabs stay in step. A page is opened either by
 * calling OpenPage or by tapping a footer tab through the simulated input, and the tests then
 * compare the menu's current page, the pages that are visible and the events it raised. The
 * fixture records each OnMenuPageOpened event, so a test can tell a page opened again from a
 * request that was ignored. Pages switch within the call itself, while the tabs may take some
 * frames to follow, which is why only the tab test steps through an animation.
 */
#include "game/core/ui/menu/UI_Menu.h"

#include <tuple>

#include <gtest/gtest.h>

#include "tests/game/home/shell/ShellFixture.h"

using namespace shell_test;

namespace {

using PageEvent = std::tuple<MenuPage, bool, MenuPage>;

// Listens to the menu from construction on, so tests clear the list before the action they want to
// measure.
class UI_MenuTest : public ShellTest {
protected:
    UI_MenuTest() {
        opened = menu->OnMenuPageOpened.Subscribe([this](MenuPage page, bool force, MenuPage requested) {
            events.emplace_back(page, force, requested);
        });
    }

    // One entry per event in the order of the signal's arguments: page opened, force flag, page
    // requested.
    std::vector<PageEvent> events;
    // Declared after the list its callback writes to, so it is destroyed before that list.
    engine::Subscription opened;
};

} // namespace

TEST_F(UI_MenuTest, OpenPageShowsExactlyThatPageAndTellsTheFollowers) {
    struct Case {
        MenuPage page;
        bool force;
    };
    // Mixes forced and unforced openings, because the visible result must be the same for both.
    const Case cases[] = {{MenuPage::ShopPage, true},
                          {MenuPage::MapPage, false},
                          {MenuPage::StrategyPage, false},
                          {MenuPage::ArmoryPage, true},
                          {MenuPage::BattlePage, false}};
    // Declared before the subscriptions whose callbacks refer to it, so it outlives them.
    std::map<MenuPage, std::vector<bool>> toggles;
    engine::SubscriptionSet toggled;
    // The page is captured by value since the loop variable changes; the map is captured by
    // reference so that all callbacks fill the same one.
    for (MenuPage page : AllPages)
        toggled.Add(pages[page]->OnPageToggled.Subscribe(
            [&toggles, page](bool focus) { toggles[page].push_back(focus); }));

    for (const Case& c : cases) {
        SCOPED_TRACE(MenuPageName(c.page));
        // Events, toggles and log lines are emptied for each case, which lets the checks below
        // demand exact contents.
        events.clear();
        toggles.clear();
        TakeLines();
        menu->OpenPage(c.page, c.force);

        EXPECT_EQ(menu->currentActivePage, c.page);
        // Exactly one event, with the force flag passed through and the same page as opened and
        // requested.
        EXPECT_EQ(events, (std::vector<PageEvent>{{c.page, c.force, c.page}}));
        EXPECT_EQ(VisiblePages(), std::vector<MenuPage>{c.page});
        for (MenuPage page : AllPages) {
            const bool focused = page == c.page;
            // Read without a Step in between, so even an unforced opening sets the page alphas at
            // once.
            EXPECT_FLOAT_EQ(pages[page]->canvasGroup->Alpha(), focused ? 1.0f : 0.0f);
            // Each page is told exactly once per opening, and the pages that were already hidden
            // are told false again.
            EXPECT_EQ(toggles[page], std::vector<bool>{focused});
        }
        EXPECT_EQ(TakeLines(),
                  std::vector<std::string>{std::string("page ") + MenuPageName(c.page) + " opened"});
    }
}

TEST_F(UI_MenuTest, TheCurrentTabDoesNothingButOpeningThePageAgainClosesThePopups) {
    menu->OpenPage(MenuPage::MapPage, false);
    popup->Show(0);
    // Drops the event of the opening above, so an empty list after the tab call means that nothing
    // was raised.
    events.clear();

    menu->PageBtnClicked(MenuPage::MapPage); // the popup covers the footer: the tab's own call
    EXPECT_TRUE(events.empty());
    EXPECT_TRUE(IsPopupOpen());

    // The popup has to go first, because while it lies over the footer the real click below would
    // be refused.
    popup->Hide(0);
    ASSERT_TRUE(input.ClickWidget(*footerButtons[MenuPage::ShopPage]));
    EXPECT_EQ(events, (std::vector<PageEvent>{{MenuPage::ShopPage, false, MenuPage::ShopPage}}));
    EXPECT_EQ(VisiblePages(), std::vector<MenuPage>{MenuPage::ShopPage});

    popup->Show(0);
    // PageBtnClicked ignores the current page but OpenPage does not: a second event follows the
    // one from the tab, and the popup is closed with it.
    menu->OpenPage(MenuPage::ShopPage, false);
    EXPECT_EQ(events.size(), 2u);
    EXPECT_FALSE(IsPopupOpen());
}

TEST_F(UI_MenuTest, FooterTabsOpenTheirPagesOnlyWhileTheFooterIsShown) {
    menu->OpenPage(MenuPage::MapPage, true);
    EXPECT_TRUE(menu->IsFooterShown());

    menu->HideFooter();
    EXPECT_FALSE(menu->IsFooterShown());
    // A tab of a hidden footer takes no tap, so the map stays open.
    EXPECT_FALSE(input.ClickWidget(*footerButtons[MenuPage::ArmoryPage]));
    EXPECT_EQ(menu->currentActivePage, MenuPage::MapPage);

    menu->ShowFooter();
    // Once the footer is back, every tab is tapped in turn and must open its own page and no
    // other.
    for (MenuPage page : FooterPages) {
        SCOPED_TRACE(MenuPageName(page));
        ASSERT_TRUE(input.ClickWidget(*footerButtons[page]));
        EXPECT_EQ(menu->currentActivePage, page);
        EXPECT_EQ(VisiblePages(), std::vector<MenuPage>{page});
    }
}

TEST_F(UI_MenuTest, OnlyTheOpenPagesButtonsTakeTaps) {
    menu->OpenPage(MenuPage::ArmoryPage, false);
    for (MenuPage page : AllPages) {
        SCOPED_TRACE(MenuPageName(page));
        // Every page's button is clicked, and only the one on the open page may accept.
        EXPECT_EQ(input.ClickWidget(*pageActions[page]), page == MenuPage::ArmoryPage);
    }
    EXPECT_EQ(pageActionClicks, std::vector<MenuPage>{MenuPage::ArmoryPage});
}

TEST_F(UI_MenuTest, PagesFollowTheMenuOnlyInASceneWithAGameManager) {
    // A page made while no game flow is there never subscribes.
    ASSERT_TRUE(GameServices::Has<IGameFlow>());
    // Removes the flow that the shell fixture registered, which is the condition a page looks for
    // when it decides whether to follow the menu.
    GameServices::Unregister<IGameFlow>(gameFlow);
    Step(1);
    engine::SceneObject& lonelyObject = FullScreen("LonelyPage", menu->pagesContainer.Get()).Owner();
    auto& lonely = lonelyObject.AddComponent<UI_MenuPage>();
    // Given a page other than the one opened below: had it followed the menu, opening the map
    // would have hidden it.
    lonely.page = MenuPage::SkillPage;

    menu->OpenPage(MenuPage::MapPage, false);
    EXPECT_TRUE(lonelyObject.ActiveSelf());
    EXPECT_FALSE(lonely.ui_Menu);
    // The shell's own pages were made while a flow was registered, so they did find the menu.
    EXPECT_EQ(pages[MenuPage::MapPage]->ui_Menu.Get(), menu);
}

TEST_F(UI_MenuTest, FooterTabsFollowThePageAtOnceWhenForcedAndAnimatedOtherwise) {
    Step(1); // the tabs start: the menu's page (the map) is focused at once
    // Short readers for the two animated values of a tab, the opacity of its highlight and the
    // height of its icon.
    auto highlight = [this](MenuPage page) { return footerTabs[page]->focusImg->Alpha(); };
    auto iconY = [this](MenuPage page) { return footerTabs[page]->iconGo->AnchoredPosition().y; };
    EXPECT_TRUE(footerTabs[MenuPage::MapPage]->activeTab);
    EXPECT_FLOAT_EQ(highlight(MenuPage::MapPage), 1.0f);
    EXPECT_FLOAT_EQ(highlight(MenuPage::ShopPage), 0.0f);

    // A forced opening puts the tabs straight to their final values, with no Step needed:
    // highlight 1 and icon at 64 for the open page, 0 and 10 for the others.
    menu->OpenPage(MenuPage::ShopPage, true);
    for (MenuPage page : FooterPages) {
        SCOPED_TRACE(MenuPageName(page));
        const bool focused = page == MenuPage::ShopPage;
        EXPECT_EQ(footerTabs[page]->activeTab, focused);
        EXPECT_FLOAT_EQ(highlight(page), focused ? 1.0f : 0.0f);
        EXPECT_FLOAT_EQ(iconY(page), focused ? 64.0f : 10.0f);
        EXPECT_EQ(footerTabs[page]->titleText->ActiveSelf(), focused);
    }

    menu->OpenPage(MenuPage::ArmoryPage, false);
    // The active flag changes at once even when the look is animated, so code that reads it need
    // not wait for the highlight, which still stands at 0.
    EXPECT_TRUE(footerTabs[MenuPage::ArmoryPage]->activeTab);
    EXPECT_FLOAT_EQ(highlight(MenuPage::ArmoryPage), 0.0f);
    // After 9 frames or 0.15 s both highlights are on their way, the old one fading while the new
    // one appears. After 19 frames both have arrived.
    Step(9);
    EXPECT_GT(highlight(MenuPage::ArmoryPage), 0.0f);
    EXPECT_LT(highlight(MenuPage::ArmoryPage), 1.0f);
    EXPECT_GT(highlight(MenuPage::ShopPage), 0.0f);
    Step(10);
    EXPECT_FLOAT_EQ(highlight(MenuPage::ArmoryPage), 1.0f);
    EXPECT_FLOAT_EQ(highlight(MenuPage::ShopPage), 0.0f);
    EXPECT_FLOAT_EQ(iconY(MenuPage::ArmoryPage), 64.0f);

    // A tap on a tab opens its page through the menu; a tap on the open one raises nothing.
    events.clear();
    // The tap itself is accepted, as the button is live, but the menu raises no event for the page
    // that is already open.
    ASSERT_TRUE(input.ClickWidget(*footerButtons[MenuPage::ArmoryPage]));
    EXPECT_TRUE(events.empty());
    ASSERT_TRUE(input.ClickWidget(*footerButtons[MenuPage::LeaderboardPage]));
    EXPECT_EQ(events,
              (std::vector<PageEvent>{{MenuPage::LeaderboardPage, false, MenuPage::LeaderboardPage}}));
    EXPECT_EQ(VisiblePages(), std::vector<MenuPage>{MenuPage::LeaderboardPage});
}
