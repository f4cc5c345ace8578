/*
 * Drives the ShopManager against hand-made offers and a real ShopOfferView, without any store. An
 * offer reaches the player by three ways: a card recommendation, the level rule when the menu
 * opens, or the shop button on a card. Each ends with the view active and holding the chosen pack,
 * which is what the tests look at. Purchases live in the saved game's shop data, so the tests also
 * read the saved text back. Offers are added before Init, which prepares them; without it nothing
 * is recommended.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Random.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "game/progression/ShopManager.h"
#include "game/progression/ShopOfferView.h"
#include "game/progression/ShopPackController.h"
#include "game/records/GameData.h"
#include "tests/game/progression/ProgressionServiceTest.h"

using namespace engine;

namespace {

class ShopManagerTest : public ProgressionServiceTest {
protected:
    ShopManagerTest() {
        shop = &TestScene().Spawn<ShopManager>("ShopManager");
        SceneObject& viewObject = TestScene().CreateObjectWith<RectTransform>("ShopOfferView", nullptr);
        CanvasGroup& group = viewObject.AddComponent<CanvasGroup>();
        view = &viewObject.AddComponent<ShopOfferView>();
        // The view starts inactive, so an active view later means that the shop opened it.
        view->canvasGroup = Handle<CanvasGroup>(&group);
        viewObject.SetActive(false);
    }

    // Adds an offer with a single item to the end of the special offers. Order matters, as the
    // card button picks by position. The cacheId also selects the saved record: "boosters_offer"
    // belongs to boosters_offer_data.
    ShopPackController& AddOffer(const std::string& cacheId, bool hasPopup,
                                 std::vector<std::string> cards = {}, bool recommendable = true) {
        auto config = std::make_shared<ShopPackConfig>();
        config->hasPopup = hasPopup;
        ShopPackItem item;
        item.cacheId = cacheId;
        item.cardConfigsIdsBeingSold = std::move(cards);
        item.canComeUpAsRecommendedFromCard = recommendable;
        config->shopPackItems.push_back(item);
        ShopPackController& pack = TestScene().Spawn<ShopPackController>(cacheId);
        pack.shopPackConfig = config;
        shop->specialOfferControllers.push_back(Handle<ShopPackController>(&pack));
        return pack;
    }
    void SetTotalLevel(int total) {
        data->GameData().totalLevelNumber = total;
        data->SaveGameData();
    }
    bool ViewIsOpen() const { return view->Owner().ActiveSelf(); }

    ShopManager* shop = nullptr;
    ShopOfferView* view = nullptr;
};

} // namespace

// The offer could be shown, so it is the bad list alone that keeps the view closed. The empty list
// and the null pointer each log one error.
TEST_F(ShopManagerTest, RecommendationFromAnEmptyOrMissingListIsAnErrorAndShowsNothing) {
    AddOffer("everything_offer", true, {"ciws"});
    shop->Init();
    std::vector<RecommendationCard> empty;
    shop->CheckForAvailableOffersFromList(&empty, "Like it?");
    shop->CheckForAvailableOffersFromList(nullptr, "Like it?");
    EXPECT_EQ(logCapture.Count(LogLevel::Error), 2);
    EXPECT_TRUE(logCapture.Contains(
        LogLevel::Error, "Argument is not valid. recommendationAvailableCards can't be null or empty."));
    EXPECT_FALSE(ViewIsOpen());
}

// An offer does sell the spreadgun, but it may not be recommended and so counts as no match. The
// card is taken off the list all the same, and the call ends there: the ciws offer is left for a
// later call, not used in its place.
TEST_F(ShopManagerTest, RecommendationForACardNoOfferSellsIsLoggedAndTheCardStillLeavesTheList) {
    AddOffer("everything_offer", true, {"ciws"});
    AddOffer("spreadgun_offer", true, {"spreadgun"}, /*recommendable=*/false);
    shop->Init();
    std::vector<RecommendationCard> cards{{"spreadgun", "Spread Gun"}, {"ciws", "CIWS"}};
    shop->CheckForAvailableOffersFromList(&cards, "Like it?");
    EXPECT_TRUE(logCapture.Contains(
        "No any matching shop offer containing 'Spread Gun' armory card to recommend player."));
    ASSERT_EQ(cards.size(), 1u);
    EXPECT_EQ(cards.front().cardID, "ciws");
    EXPECT_FALSE(ViewIsOpen());
}

// Two of the three offers sell the ciws, and either may be picked at random; the laser offer must
// not be. One of the two has no popup of its own, which does not matter for a recommendation.
TEST_F(ShopManagerTest, RecommendationShowsAnOfferSellingTheFirstCardWithTheMessage) {
    AddOffer("everything_offer", true, {"laser"});
    ShopPackController& grouped = AddOffer("grouped_guns1", false, {"ciws", "laser"});
    ShopPackController& spread = AddOffer("spreadgun_offer", true, {"ciws"});
    shop->Init();
    Random::InitState(3);
    std::vector<RecommendationCard> cards{{"ciws", "CIWS"}};
    shop->CheckForAvailableOffersFromList(&cards, "DON'T WAIT !");
    EXPECT_TRUE(cards.empty());
    EXPECT_TRUE(ViewIsOpen());
    ShopPackController* shown = view->shopPackController.Get();
    EXPECT_TRUE(shown == &grouped || shown == &spread);
    EXPECT_EQ(view->recommendation.RecommendedArmoryCard, "ciws");
    EXPECT_EQ(view->recommendation.RecommendationMessage, "DON'T WAIT !");
    EXPECT_FALSE(shop->shopPopupInProcess); // only the level rule waits for its popup
}

// Before Init the call does nothing at all: the card stays on the list for a later try and no
// error is logged.
TEST_F(ShopManagerTest, NothingIsRecommendedBeforeTheShopIsPrepared) {
    AddOffer("everything_offer", true, {"ciws"});
    std::vector<RecommendationCard> cards{{"ciws", "CIWS"}};
    shop->CheckForAvailableOffersFromList(&cards, "Like it?");
    EXPECT_EQ(cards.size(), 1u);
    EXPECT_EQ(logCapture.Count(LogLevel::Error), 0);
    EXPECT_FALSE(ViewIsOpen());
}

// The total level and the moment decide together. At 30 the pack is offered when the app opens but
// not after a battle, while at 1 it is offered both times. The table puts refusals after offers,
// so a state left over from the case before would show.
TEST_F(ShopManagerTest, LevelRuleDecidesWhenTheMenuOpenOffersAPack) {
    struct Case {
        int total;
        bool isAppOpen;
        bool offered;
    };
    const Case cases[] = {
        {30, true, true},  {30, false, false}, {29, false, true}, {1, true, true},  {1, false, true},
        {0, false, false}, {60, true, false},  {62, true, true},  {49, true, true}, {2, false, true},
    };
    ShopPackController& pack = AddOffer("everything_offer", true);
    shop->Init();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "total " << c.total << (c.isAppOpen ? " at app open" : " after a battle"));
        SetTotalLevel(c.total);
        // Closes what the previous case may have opened; otherwise a refusal would find the view
        // still active.
        view->ClosePopup();
        shop->CheckForAvailableOffers(c.isAppOpen, false, ShopManager::OfferPopupDelaySeconds);
        EXPECT_EQ(ViewIsOpen(), c.offered);
        EXPECT_EQ(shop->shopPopupInProcess, c.offered);
        if (c.offered) {
            // Looked at only after an offer, as a refusal hands the view no pack.
            EXPECT_EQ(view->shopPackController.Get(), &pack);
        }
    }
}

// The task returned by OnMenuOpen stays pending as long as the popup is open, so whatever the menu
// does next cannot start behind it. Closing the popup lets the task end within two steps.
TEST_F(ShopManagerTest, MenuOpenWaitsWhileTheOfferPopupIsOpen) {
    AddOffer("everything_offer", true);
    shop->Init();
    SetTotalLevel(1);
    auto outcome = ObserveTask(shop->OnMenuOpen(false));
    Step(5);
    EXPECT_TRUE(ViewIsOpen());
    EXPECT_FALSE(outcome->done);
    view->ClosePopup();
    Step(2);
    EXPECT_TRUE(outcome->done);
    EXPECT_FALSE(outcome->error);
}

TEST_F(ShopManagerTest, MenuOpenEndsAtOnceWhenEveryOfferIsBought) {
    ShopPackController& pack = AddOffer("everything_offer", true);
    shop->Init();
    pack.MarkAsPurchased();
    // The level rule offers a pack at 1 in both moments, so only the purchase can keep the view
    // closed here.
    SetTotalLevel(1);
    EXPECT_FALSE(shop->CheckAndUpdateShopButtonsState());
    auto outcome = ObserveTask(shop->OnMenuOpen(true));
    Step(1);
    EXPECT_TRUE(outcome->done);
    EXPECT_FALSE(ViewIsOpen());
}

// The purchase must land in the record named by the cacheId and leave the neighbouring one alone.
TEST_F(ShopManagerTest, APackFindsItsSavedRecordByCacheIdAndKeepsItsPurchase) {
    ShopPackController& pack = AddOffer("boosters_offer", true);
    shop->Init();
    EXPECT_TRUE(pack.IsAvailableForPurchase());
    pack.MarkAsPurchased();
    EXPECT_TRUE(data->GetShopData().boosters_offer_data.isPurchased);
    EXPECT_FALSE(data->GetShopData().everything_offer_data.isPurchased);
    // The test does not save by itself, so finding the flag in the stored text shows that
    // MarkAsPurchased saves.
    EXPECT_NE(prefs.GetString("game_data")->find("\"boosters_offer_data\":{\"isPurchased\":true}"),
              std::string::npos);
}

// Position 1 in the list is opened, even though that offer has no popup and the first one does.
TEST_F(ShopManagerTest, CardInAppButtonOpensTheSecondActiveOffer) {
    AddOffer("everything_offer", true);
    ShopPackController& second = AddOffer("spreadgun_offer", false);
    shop->Init();
    shop->CardInAppBuyButtonClicked();
    EXPECT_TRUE(ViewIsOpen());
    EXPECT_EQ(view->shopPackController.Get(), &second);
}

TEST_F(ShopManagerTest, ForceResetDailyOffersEmptiesBothRecordsSavesAndQuits) {
    // This is a copy; the changes below count only once SaveShopData has stored them.
    ShopData shopData = data->GetShopData();
    shopData.rvChestData.usedAmount = 4;
    shopData.dailyOfferData.offeredCards.push_back({"ciws", true});
    shopData.everything_offer_data.isPurchased = true;
    data->SaveShopData(shopData);

    shop->ForceResetDailyOffers();
    EXPECT_EQ(data->GetShopData().rvChestData, RVChestData{});
    EXPECT_EQ(data->GetShopData().dailyOfferData, DailyOfferData{});
    // Only the two daily records are emptied; a purchase must survive the reset.
    EXPECT_TRUE(data->GetShopData().everything_offer_data.isPurchased);
    // Checked in the stored text, because the app quits right after and a change held only in
    // memory would be lost.
    EXPECT_NE(prefs.GetString("game_data")->find("\"rvChestData\":{\"usedAmount\":0"), std::string::npos);
    EXPECT_TRUE(Application::IsQuitRequested());
}
