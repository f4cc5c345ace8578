/*
 * Checks the screens and managers a player meets after a battle: rank points and the end screen
 * that receives them, the interstitial before returning home, the popup for missing currency, the
 * map page, the gun progress panel and the map's level. Tests set the saved record and the remote
 * configs, call one object and read the result from the record, the scene, the fake flow or the
 * recorded ad requests. Where work spans several frames, Step moves the game on.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "engine/scene/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "game/core/settings/AdRemoteSettings.h"
#include "game/core/settings/BaseRemoteSettings.h"
#include "game/core/ui/currency/CurrencyAmountBlock.h"
#include "game/progression/NoEnoughResourcesPopup.h"
#include "game/progression/endscreen/GunUnlockProgress.h"
#include "game/progression/endscreen/OldBattleEndView.h"
#include "game/progression/map/MapManager.h"
#include "game/progression/map/MapPageUI.h"
#include "game/progression/ranks/RankManager.h"
#include "game/records/GameData.h"
#include "tests/game/progression/ProgressionFakes.h"
#include "tests/game/progression/ProgressionServiceTest.h"

using namespace engine;

namespace {

class EndScreenAndPagesTest : public ProgressionServiceTest {
protected:
    // The remote configs are static and outlive the fixture, so a changed value would reach the
    // next test if it were not put back.
    ~EndScreenAndPagesTest() override {
        Brevanta::Monetization::AdRemoteSettings::config = {};
        Brevanta::Base::BaseRemoteSettings::config = {};
    }

    // Works for any view with a public canvasGroup handle. The group is added and wired by hand,
    // as no prefab does it here.
    template <class View> View& AddView(const char* name) {
        SceneObject& object = TestScene().CreateObjectWith<RectTransform>(name, nullptr);
        CanvasGroup& group = object.AddComponent<CanvasGroup>();
        View& view = object.AddComponent<View>();
        view.canvasGroup = Handle<CanvasGroup>(&group);
        return view;
    }
    // Each number is what its rank requires, and its position in the list is the rank index.
    RankManager& AddRanks(std::vector<int> points, int increment) {
        RankManager& ranks = TestScene().Spawn<RankManager>("RankManager");
        for (int p : points)
            ranks.oldRankConfigs.push_back({"rank", p});
        ranks.rankPointsIncrementPerLevel = increment;
        return ranks;
    }
    // Changes the live record without saving it, so stored text checked later comes from the code
    // under test.
    void SetSavedRank(int index, int points) {
        data->GameData().oldRankIndex = index;
        data->GameData().rankPoints = points;
    }

    ProgressionFakes fakes;
    // Refers into fakes and therefore has to be declared after it, since members are initialised
    // in the order of their declaration.
    int& homeOpenings = fakes.flow.homeOpenings;
};

} // namespace

TEST_F(EndScreenAndPagesTest, RankPointsClimbOneRankAtATimeAndTheEndScreenGetsTheValues) {
    OldBattleEndView& endView = AddView<OldBattleEndView>("OldBattleEndView");
    RankManager& ranks = AddRanks({0, 100, 150, 400, 1000}, 60);
    std::vector<int> rankUps;
    Subscription up = ranks.OnRankLevelIncreased.Subscribe([&](int i) { rankUps.push_back(i); });

    SetSavedRank(0, 50);
    // 50 + 60 = 110 reaches the 100 that rank 1 requires, so the index goes up by one and 110 -
    // 100 = 10 points are carried over.
    ranks.DoRankPointUpdate();
    EXPECT_EQ(data->GameData().oldRankIndex, 1);
    EXPECT_EQ(data->GameData().rankPoints, 10);
    // The end screen gets the state from before the rank-up: index 0, going from 50 to 110. The
    // record already holds index 1 and 10 points, so these values could not be read from it
    // afterwards.
    EXPECT_EQ(endView.RankOldPoints(), 50);
    EXPECT_EQ(endView.RankNewPoints(), 110);
    EXPECT_EQ(endView.CurrentRankIndex(), 0);
    EXPECT_EQ(endView.DiamondsCollected(), 0);
    EXPECT_EQ(rankUps, std::vector<int>{1});

    ranks.DoRankPointUpdate(); // 10 + 60 < 150
    EXPECT_EQ(data->GameData().oldRankIndex, 1);
    EXPECT_EQ(data->GameData().rankPoints, 70);
    // An update that stays within the rank has to be saved as well.
    EXPECT_NE(prefs.GetString("game_data")->find("\"rankPoints\":70"), std::string::npos);
}

TEST_F(EndScreenAndPagesTest, OnTheLastTwoRanksEarlierPointsAreNotCarried) {
    RankManager& ranks = AddRanks({0, 100, 150, 400, 1000}, 60);
    // There are five ranks, so n - 2 is index 3. Carrying the points would give 300 + 60 = 360;
    // dropping them leaves 60.
    SetSavedRank(3, 300); // n - 2: starts again from 0
    ranks.DoRankPointUpdate();
    EXPECT_EQ(data->GameData().oldRankIndex, 3);
    EXPECT_EQ(data->GameData().rankPoints, 60);
}

TEST_F(EndScreenAndPagesTest, ARankWithoutANextOneKeepsItsPointsInsteadOfReadingPastTheLadder) {
    RankManager& ranks = AddRanks({0, 100}, 60);
    // Index 1 is the last of two ranks, so there is no next requirement to compare with. The 60
    // points are still added, the index stays, and one error is logged.
    SetSavedRank(1, 0);
    ranks.DoRankPointUpdate();
    EXPECT_EQ(data->GameData().oldRankIndex, 1);
    EXPECT_EQ(data->GameData().rankPoints, 60);
    EXPECT_EQ(logCapture.Count(LogLevel::Error), 1);
}

TEST_F(EndScreenAndPagesTest, ContinueShowsAnInterstitialFirstOnlyWhenTheLeavingRuleHolds) {
    struct Case {
        Brevanta::Monetization::FSOrder order;
        int totalLevel;
        bool videoWatched;
        bool interstitial;
    };
    using Brevanta::Monetization::FSOrder;
    // The interstitial needs three things at once: the order that puts it on continue, a total
    // level of at least 5, and no rewarded video on this screen. The first case meets them all,
    // and each later one breaks a single condition.
    const Case cases[] = {
        {FSOrder::WinscreenContinuegameFS, 5, false, true},
        {FSOrder::WinscreenContinuegameFS, 4, false, false},
        {FSOrder::WinscreenContinuegameFS, 9, true, false},
        {FSOrder::FsWinscreen, 9, false, false},
    };
    OldBattleEndView& endView = AddView<OldBattleEndView>("OldBattleEndView");
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "total " << c.totalLevel << (c.videoWatched ? " after a video" : ""));
        Brevanta::Monetization::AdRemoteSettings::config.fSOrder = c.order;
        data->GameData().totalLevelNumber = c.totalLevel;
        // Opens the win screen anew for each case, as one view serves them all; the video is
        // reported after that.
        endView.WinScreen(GameplayType::Defence);
        if (c.videoWatched) endView.RewardedVideoStarted();
        homeOpenings = 0;
        // Requests pile up over the cases, so the difference from this number is what one click
        // caused.
        const std::size_t adsBefore = sdk.AdRequests().size();

        endView.OnNextBtnClick();
        EXPECT_EQ(sdk.AdRequests().size() - adsBefore, c.interstitial ? 1u : 0u);
        // With an interstitial the way home has to wait for the ad, so nothing has opened yet
        // right after the click. Without one, home opens at once.
        EXPECT_EQ(homeOpenings, c.interstitial ? 0 : 1);
        Step(5);
        // After the steps home has opened exactly once on both paths, which also rules out a
        // second opening where no ad was shown.
        EXPECT_EQ(homeOpenings, 1);
    }
}

TEST_F(EndScreenAndPagesTest, NotEnoughPopupShowsThePanelOfItsCurrencyAndRefusesOthers) {
    NoEnoughResourcesPopup& popup = AddView<NoEnoughResourcesPopup>("NoEnoughResourcesPopup");
    SceneObject& coins = TestScene().CreateObject("Coins", &popup.Owner());
    SceneObject& golds = TestScene().CreateObject("Golds", &popup.Owner());
    popup.coinResourceContainer = Handle<SceneObject>(&coins);
    popup.goldResourceContainer = Handle<SceneObject>(&golds);
    // This step gets the popup's own start behind it, so its deactivation cannot fall into the
    // later checks.
    Step(1);
    EXPECT_FALSE(popup.Owner().ActiveSelf()); // deactivates itself when it starts

    popup.SetResourceType(CurrencyType::GoldBar);
    // The popup is inactive at this point; ActiveSelf tells the panel's own flag, so the choice
    // can be checked before the popup is shown.
    EXPECT_FALSE(coins.ActiveSelf());
    EXPECT_TRUE(golds.ActiveSelf());
    popup.SetResourceType(CurrencyType::Coin);
    EXPECT_TRUE(coins.ActiveSelf());
    EXPECT_FALSE(golds.ActiveSelf());
    try {
        // The cast makes a value that is neither coin nor gold bar. It must end in an out_of_range
        // error whose text is the parameter's name.
        popup.SetResourceType(static_cast<CurrencyType>(5));
        ADD_FAILURE() << "no error for an unknown currency";
    } catch (const std::out_of_range& error) {
        EXPECT_STREQ(error.what(), "currencyType");
    }
    // The refused value was not stored, so the last valid type remains.
    EXPECT_EQ(popup.popupResourceType, CurrencyType::Coin);

    popup.Show(0);
    // The purchase button also closes the popup; the steps after it leave time for the closing to
    // finish.
    popup.PurchaseBtn();
    Step(15);
    EXPECT_FALSE(popup.Owner().ActiveSelf());
}

TEST_F(EndScreenAndPagesTest, MapPageAnswersTheCounterIconPositionsAndRefusesOtherCurrencies) {
    MapPageUI& page = TestScene().Spawn<MapPageUI>("MapPageUI");
    CurrencyAmountBlock& coins = TestScene().Spawn<CurrencyAmountBlock>("CoinsBlock");
    CurrencyAmountBlock& golds = TestScene().Spawn<CurrencyAmountBlock>("GoldsBlock");
    golds.currencyType = CurrencyType::GoldBar;
    SceneObject& coinIcon = TestScene().CreateObject("CoinIcon");
    SceneObject& goldIcon = TestScene().CreateObject("GoldIcon");
    // The two icons differ in every coordinate, so mixing up the blocks would show.
    coinIcon.GetTransform().SetPosition(Vector3(1, 2, 3));
    goldIcon.GetTransform().SetPosition(Vector3(4, 5, 6));
    coins.currencyIcon = Handle<Transform>(&coinIcon.GetTransform());
    golds.currencyIcon = Handle<Transform>(&goldIcon.GetTransform());
    page.coinsBlock = Handle<CurrencyAmountBlock>(&coins);
    page.goldsBlock = Handle<CurrencyAmountBlock>(&golds);
    EXPECT_EQ(page.GetCurrencyContainerPosition(CurrencyType::Coin), Vector3(1, 2, 3));
    EXPECT_EQ(page.GetCurrencyContainerPosition(CurrencyType::GoldBar), Vector3(4, 5, 6));
    try {
        (void)page.GetCurrencyContainerPosition(static_cast<CurrencyType>(2));
        ADD_FAILURE() << "no error for an unknown currency";
    } catch (const std::out_of_range& error) {
        EXPECT_STREQ(error.what(), "cardConfigPurchaseCurrencyType");
    }
}

TEST_F(EndScreenAndPagesTest, GunProgressHidesWhileTheBaseChainIsActiveAndTheMapFollowsTheTotalLevel) {
    GunUnlockProgress& progress = TestScene().Spawn<GunUnlockProgress>("GunUnlockProgress");
    progress.Initialize();
    EXPECT_TRUE(progress.Owner().ActiveSelf());
    Brevanta::Base::BaseRemoteSettings::config.baseSystemAvailable = true;
    // The same object is initialised again, so the switch is read on each call and not kept from
    // the first.
    progress.Initialize();
    EXPECT_FALSE(progress.Owner().ActiveSelf());
    EXPECT_EQ(GunUnlockProgress::Instance(), &progress); // still found while hidden

    MapManager& map = TestScene().Spawn<MapManager>("MapManager");
    data->GameData().totalLevelNumber = 17;
    map.Initialize();
    // The total level is taken over as the index unchanged: 17 stays 17, with nothing subtracted.
    EXPECT_EQ(map.currentLevelIndex, 17);
}
