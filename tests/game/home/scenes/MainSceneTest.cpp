// The home scene as its builder makes it from assets/scenes/MainScene.json.
#include <gtest/gtest.h>

#include "engine/localization/DeviceLanguage.h"
#include "engine/localization/Localization.h"
#include "engine/render/Camera.h"
#include "engine/ui/Text.h"
#include "game/battle/BattleGameDataManager.h"
#include "game/core/localization/ScriptLocalization.h"
#include "game/core/ui/menu/UI_MenuPage.h"
#include "game/core/ui/menu/UI_footerPageBtn.h"
#include "game/core/ui/popups/SimpleMessagePopup.h"
#include "game/progression/ranks/RankManager.h"
#include "tests/game/home/flow/FlowFixture.h"

using namespace flow_test;

namespace {

using MainScene = FlowTest;

std::vector<std::string> ChildNames(const engine::SceneObject& parent) {
    std::vector<std::string> names;
    // Direct children only, in sibling order, so the result also pins the order in which the pages
    // were added.
    for (const engine::Transform* child : parent.GetTransform().Children())
        names.push_back(child->Owner().Name());
    return names;
}

engine::Result<MainSceneAssets> FromText(const std::string& text) {
    // The second argument is left as an empty object, so a refusal can only come from the given
    // text.
    return MainSceneAssets::FromJson(engine::Json::parse(text), engine::Json::object());
}

} // namespace

TEST_F(MainScene, ItHoldsThePagesInTheAuthoredOrderAFooterTabPerButtonAndItsScreensClosed) {
    BootAtLevel(3);
    const UI_Menu* menu = UI_Menu::Instance();
    ASSERT_NE(menu, nullptr);
    // Eight pages but six footer tabs: SkillPage and StrategyPage have none. The tabs also follow
    // an order of their own, with MapPage third instead of first.
    EXPECT_EQ(ChildNames(*menu->pagesContainer.Get()),
              (std::vector<std::string>{"MapPage", "BasePage", "ShopPage", "ArmoryPage", "LeaderboardPage",
                                        "BattlePage", "SkillPage", "StrategyPage"}));
    std::vector<MenuPage> tabs;
    for (const UI_footerPageBtn* tab :
         menu->footerContainer->GetComponentsInChildren<UI_footerPageBtn>(engine::IncludeInactive::Yes))
        tabs.push_back(tab->parentPage);
    EXPECT_EQ(tabs,
              (std::vector<MenuPage>{MenuPage::BasePage, MenuPage::ShopPage, MenuPage::MapPage,
                                     MenuPage::ArmoryPage, MenuPage::LeaderboardPage, MenuPage::BattlePage}));

    // Home: only the map page, its tab focused, every other screen closed.
    std::vector<std::string> visible;
    // Closed pages are inactive and have to be asked for explicitly. The filter looks at the whole
    // hierarchy, so a page hidden by a parent counts as closed.
    for (const UI_MenuPage* page :
         menu->pagesContainer->GetComponentsInChildren<UI_MenuPage>(engine::IncludeInactive::Yes))
        if (page->Owner().ActiveInHierarchy()) visible.push_back(page->Owner().Name());
    EXPECT_EQ(visible, std::vector<std::string>{"MapPage"});
    EXPECT_TRUE(IsMenuShown());
    EXPECT_FALSE(IsLoaderOpen());
    EXPECT_FALSE(IsVersusOpen());
    EXPECT_FALSE(IsEndScreenOpen());
    EXPECT_FALSE(SimpleMessagePopup::Instance()->Owner().ActiveSelf());
    EXPECT_EQ(UIManager::Instance()->GetMainCanvas()->WorldCamera(), HomeCamera::Instance()->UICamera.Get());
    EXPECT_EQ(UIManager::Instance()->coinIconPrefab.templateName, "CoinIcon");
    // The prefab is held by name, so the name must also be registered as a template or no coin
    // icon could be made from it.
    EXPECT_TRUE(sceneManager.HasTemplate("CoinIcon"));

    // The map page's coin counter follows the saved coins.
    const engine::SceneObject* amount = sceneManager.FindObjectByName("Amount");
    ASSERT_NE(amount, nullptr);
    EXPECT_EQ(amount->GetComponent<engine::Text>()->GetText(), "0");
    // No frame is stepped before the next check, so the counter must follow the change at once.
    Data().UpdateCoinsAmount(250);
    EXPECT_EQ(amount->GetComponent<engine::Text>()->GetText(), "250");
}

TEST_F(MainScene, EveryFooterTabOpensItsPageWithARealTap) {
    BootAtLevel(3);
    const UI_Menu* menu = UI_Menu::Instance();
    for (UI_footerPageBtn* tab :
         menu->footerContainer->GetComponentsInChildren<UI_footerPageBtn>(engine::IncludeInactive::Yes)) {
        SCOPED_TRACE(MenuPageName(tab->parentPage));
        // A tab whose page is already open has nothing to change. With the authored order this
        // does not happen: the map is open at first, but BasePage and ShopPage are tapped before
        // its tab comes up, so all six tabs are tapped.
        if (tab->parentPage == menu->currentActivePage) continue;
        ASSERT_TRUE(input.ClickWidget(*tab->GetComponent<engine::Button>()));
        Step(20);
        EXPECT_EQ(menu->currentActivePage, tab->parentPage);
        EXPECT_TRUE(tab->activeTab);
    }
}

TEST_F(MainScene, ItsTextsAreTranslatedForTheDeviceLanguage) {
    auto& localization = engine::Localization::Instance();
    ASSERT_TRUE(localization.LoadFolder(engine::Localization::DefaultFolder()).Ok());
    // The language must be set and the texts loaded before the boot, since the scene takes its
    // texts while it is being built and started.
    engine::DeviceLanguage::SetSource(std::make_shared<engine::FixedDeviceLanguage>("Spanish"));
    BootAtLevel(3);
    ASSERT_EQ(localization.CurrentLanguage(), "Spanish");
    const engine::SceneObject* title =
        sceneManager.GetSceneByName("MainScene")->Find("MainCanvas/MenuScreen/Pages/MapPage/Title");
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->GetComponent<engine::Text>()->GetText(), ScriptLocalization::Mission());
    // Without this the check above would also pass untranslated, with the English word on both
    // sides.
    EXPECT_NE(ScriptLocalization::Mission(), "Mission");
}

TEST_F(MainScene, TheBundledValuesLoadAndBrokenOnesAreRefusedWithTheKeyNamed) {
    auto bundled = MainSceneAssets::Load();
    ASSERT_TRUE(bundled.Ok()) << bundled.ErrorMessage();
    MainSceneAssets assets = std::move(bundled).Value();
    EXPECT_EQ(assets.layout.pages.size(), 8u);
    EXPECT_EQ(assets.layout.footer.buttons.size(), 6u);
    RankManager& ranks = TestScene().Spawn<RankManager>("RankManager");
    // Apply copies the loaded values onto a component made by the test, so the rank list can be
    // counted without booting the home scene.
    assets.scene.Apply(ranks);
    EXPECT_EQ(ranks.oldRankConfigs.size(), 10u);

    // The second text is a part of the message that the refusal must contain, so a case cannot
    // pass by failing for some other reason.
    struct Case {
        const char* text;
        const char* named;
    };
    // Each text is valid JSON, so the parser accepts it and the refusal has to come from the
    // loader's own checks. For example, the curve [[1, 1], [0, 1]] goes from time 1 back to 0, and
    // the footer case names ShopPage while only MapPage is listed.
    const Case cases[] = {
        {R"({"Pages": [{"page": "Nowhere"}]})", "Pages"},
        {R"({"Pages": [{"page": "MapPage"}, {"page": "MapPage"}]})", "twice"},
        {R"({"Pages": [{"page": "MapPage"}], "Footer": {"buttons": [{"page": "ShopPage"}]}})", "has no page"},
        {R"({"GameManager": {"bossGoldEarnInterval": [1]}})", "bossGoldEarnInterval"},
        {R"({"RankManager": {"oldRankConfigs": [{"points": "many"}]}})", "points"},
        {R"({"LoaderScreen": {"title": "LOADING"}})", "title"},
        {R"({"BattleScene": {"asyncLoadFrames": 0}})", "asyncLoadFrames"},
        {R"({"MissionMap": {"pages": 0}})", "MissionMap.pages"},
        {R"({"MissionMap": {"buttonPositions": []}})", "no button position"},
        {R"({"MultiplierUI": {"arrowSpeedCurve": [[1, 1], [0, 1]]}})", "backwards"},
        {R"({"SplineCreator": {"spline": {"points": [[0, 0], [1, 1]]}}})", "chain of segments"},
        {R"([1, 2])", "not an object"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        auto loaded = FromText(c.text);
        ASSERT_FALSE(loaded.Ok());
        EXPECT_NE(loaded.ErrorMessage().find(c.named), std::string::npos) << loaded.ErrorMessage();
        // The message also has to name the asset, so that the reader knows which file holds the
        // bad key.
        EXPECT_NE(loaded.ErrorMessage().find(MainSceneAssets::AssetName), std::string::npos);
    }
    // A key the asset lacks keeps its value.
    auto empty = FromText("{}");
    // An empty object is accepted: a missing key is no error, unlike a key with a bad value.
    ASSERT_TRUE(empty.Ok());
    MainSceneAssets emptyAssets = std::move(empty).Value();
    BattleGameDataManager& battleRecord = TestScene().Spawn<BattleGameDataManager>("BattleGameDataManager");
    emptyAssets.scene.Apply(battleRecord);
    // The 5 is the component's own starting value, which Apply left alone because the text says
    // nothing about it.
    EXPECT_EQ(battleRecord.bossLevelInterval, 5);
    EXPECT_TRUE(emptyAssets.layout.pages.empty());
}
