/*
 * Drives the layout components through small scenes and checks what they write to shared screen
 * state, layout settings and page visibility. CanvasFit works out the device type from the
 * resolution and stores it in the static ScreenData::DeviceScreenType, which the paddings set by
 * ContentFitter follow. Tabs and pages hold handles to each other: choosing a tab sets the page
 * index, and the index decides which page object is active. CanvasFit and ContentFitter do their
 * work on waking, so they are built inactive, wired up and then activated.
 */
#include <vector>

#include <gtest/gtest.h>

#include "engine/render/Screen.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "game/core/ui/layout/CanvasFit.h"
#include "game/core/ui/layout/ContentFitter.h"
#include "game/core/ui/layout/Page.h"
#include "game/core/ui/layout/PageContent.h"
#include "game/core/ui/layout/PageGroup.h"
#include "game/core/ui/layout/ScreenData.h"
#include "game/core/ui/layout/TabLayoutButton.h"
#include "game/core/ui/layout/TabLayoutGroup.h"
#include "tests/game/core/ui/UITestSupport.h"

using namespace engine;

namespace {

class LayoutWidgetsTest : public ui_test::UITest {
protected:
    // The device type is static and outlives a test, so it is set to Mobile both before and after;
    // otherwise a Tablet left by one test would reach the next.
    LayoutWidgetsTest() { ScreenData::DeviceScreenType = ScreenData::ScreenType::Mobile; }
    ~LayoutWidgetsTest() override { ScreenData::DeviceScreenType = ScreenData::ScreenType::Mobile; }

    // The content starts away from the origin, so that the later check for a position of zero
    // proves that InitPageContent moved it. The items are plain child rects, and their number is
    // what menuItemsAmount has to report.
    PageContent& MakeContent(int items, SceneObject* parent = nullptr) {
        PageContent& content = Make<PageContent>("Content", parent);
        auto& rect = content.Owner().GetTransformAs<RectTransform>();
        rect.SetLocalPosition({30, -400, 0});
        content.rectTransform = Handle<RectTransform>(&rect);
        content.layoutElement = Handle<LayoutElement>(&content.Owner().AddComponent<LayoutElement>());
        for (int i = 0; i < items; ++i)
            MakeRect("Item", &content.Owner());
        return content;
    }
};

} // namespace

TEST_F(LayoutWidgetsTest, CanvasFitTellsTabletsFromPhonesByShape) {
    struct Case {
        int width;
        int height;
        ScreenData::ScreenType type;
        float match;
    };
    // The shape is height divided by width: 1920 / 1080 = 1.78 and 2048 / 1536 = 1.33 count as
    // Tablet, 2400 / 1080 = 2.22 as Mobile.
    const Case cases[] = {
        {1080, 1920, ScreenData::ScreenType::Tablet, 1.0f}, // 1.78
        {1080, 2400, ScreenData::ScreenType::Mobile, 0.0f}, // 2.22
        {720, 1600, ScreenData::ScreenType::Mobile, 0.0f},  // 2.22
        {450, 990, ScreenData::ScreenType::Tablet, 1.0f},   // 2.2 but below 1000 pixels high
        {1536, 2048, ScreenData::ScreenType::Tablet, 1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << " x " << c.height);
        Screen::SetResolution(c.width, c.height);
        ui_test::ExpectNear(ScreenData::GetScreenSize(),
                            {static_cast<float>(c.width), static_cast<float>(c.height)});
        CanvasFit& fit = MakeInactive<CanvasFit>("Fit");
        CanvasScaler& scaler = fit.Owner().AddComponent<CanvasScaler>();
        // 0.5 is neither of the expected results, so both outcomes show that waking the component
        // wrote the match.
        scaler.SetMatchWidthOrHeight(0.5f);
        fit.canvasScaler = Handle<CanvasScaler>(&scaler);
        Activate(fit);
        EXPECT_EQ(ScreenData::DeviceScreenType, c.type);
        EXPECT_FLOAT_EQ(scaler.MatchWidthOrHeight(), c.match);
    }
}

TEST_F(LayoutWidgetsTest, ContentFitterSetsTheSidePaddingsForTheScreenShape) {
    for (ScreenData::ScreenType type : {ScreenData::ScreenType::Mobile, ScreenData::ScreenType::Tablet}) {
        SCOPED_TRACE(static_cast<int>(type));
        ScreenData::DeviceScreenType = type;
        ContentFitter& fitter = MakeInactive<ContentFitter>("Fitter");
        auto& group = fitter.Owner().AddComponent<HorizontalLayoutGroup>();
        // The four paddings differ, so the check can tell that the first two are replaced by the
        // side value while 3 and 4 stay as they were.
        group.SetPadding({1, 2, 3, 4});
        fitter.layoutGroup = Handle<LayoutGroup>(&group);
        fitter.mobilePadding = 20;
        fitter.tabletPadding = 120;
        Activate(fitter);
        Step(1);
        const float side = type == ScreenData::ScreenType::Tablet ? 120.0f : 20.0f;
        EXPECT_EQ(group.Padding(), (RectOffset{side, side, 3, 4}));
    }
}

TEST_F(LayoutWidgetsTest, PageContentIsOneRowPerItemWithAnExtraRowAboveThree) {
    // A row is 250 high: 3 items give 3 x 250 = 750, while 4 items give (4 + 1) x 250 = 1250.
    // Without items there is no row at all.
    const struct {
        int items;
        float height;
    } cases[] = {{0, 0}, {1, 250}, {3, 750}, {4, 1250}, {6, 1750}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.items);
        PageContent& content = MakeContent(c.items);
        content.InitPageContent();
        EXPECT_EQ(content.menuItemsAmount, c.items);
        EXPECT_FLOAT_EQ(content.layoutElement.Get()->PreferredHeight(), c.height);
        ui_test::ExpectNear(content.GetTransform().LocalPosition(), Vector3{0, 0, 0});
    }
}

TEST_F(LayoutWidgetsTest, TabsSelectTheirPageByTheirPlaceAmongTheirSiblings) {
    const Color32 idle{100, 100, 100, 255};
    const Color32 active{255, 200, 0, 255};
    TabLayoutGroup& tabs = Make<TabLayoutGroup>("Tabs");
    PageGroup& pages = Make<PageGroup>("Pages");
    tabs.tabIdle = idle;
    tabs.tabActive = active;
    tabs.pageGroup = Handle<PageGroup>(&pages);
    pages.tabGroup = Handle<TabLayoutGroup>(&tabs);
    std::vector<TabLayoutButton*> buttons;
    std::vector<Page*> pageList;
    for (int i = 0; i < 3; ++i) {
        // The tabs lie side by side at x = -300, 0 and 300, which makes the third one the target
        // of the click further down.
        TabLayoutButton& button =
            Make<TabLayoutButton>("Tab", &tabs.Owner(), {-300.0f + 300.0f * static_cast<float>(i), -700});
        button.background = Handle<Image>(&button.Owner().AddComponent<Image>());
        button.tabGroup = Handle<TabLayoutGroup>(&tabs);
        tabs.tabButtons.emplace_back(&button);
        buttons.push_back(&button);
        Page& page = Make<Page>("Page", &pages.Owner());
        // The pages get 3, 4 and 5 items, so the third needs 5 + 1 = 6 rows and is 1500 high.
        page.pageContent = Handle<PageContent>(&MakeContent(i + 3, &page.Owner()));
        pages.pages.emplace_back(&page);
        pageList.push_back(&page);
    }
    auto shownPages = [&] {
        std::vector<bool> shown;
        for (Page* page : pageList)
            shown.push_back(page->Owner().ActiveSelf());
        return shown;
    };
    auto backgrounds = [&] {
        std::vector<Color32> colors;
        for (TabLayoutButton* b : buttons)
            colors.push_back(Color32::FromColor(b->background.Get()->GetColor()));
        return colors;
    };

    // Starting on the middle page makes the change visible when InitTabButtons selects the first
    // tab and, with it, the first page.
    pages.pageIndex = 1;
    pages.InitPages();
    EXPECT_EQ(shownPages(), (std::vector<bool>{false, true, false}));
    EXPECT_FLOAT_EQ(pageList[2]->pageContent.Get()->layoutElement.Get()->PreferredHeight(), 1500.0f);

    tabs.InitTabButtons();
    EXPECT_EQ(tabs.selectedTab.Get(), buttons[0]);
    EXPECT_EQ(backgrounds(), (std::vector<Color32>{active, idle, idle}));
    EXPECT_EQ(shownPages(), (std::vector<bool>{true, false, false}));

    Step(1);
    ASSERT_NE(input.Click(ui_test::UITest::ScreenAt({300, -700})), nullptr);
    EXPECT_EQ(tabs.selectedTab.Get(), buttons[2]);
    EXPECT_EQ(backgrounds(), (std::vector<Color32>{idle, idle, active}));
    EXPECT_EQ(shownPages(), (std::vector<bool>{false, false, true}));
    EXPECT_EQ(pages.pageIndex, 2);

    pages.SetPageIndex(7); // no such page: none shows
    EXPECT_EQ(shownPages(), (std::vector<bool>{false, false, false}));
}
