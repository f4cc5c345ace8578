/*
 * Decides when the home screen offers a pack and hands the chosen one to ShopOfferView. Init loads
 * the packs' saved purchase records and opens the store; after that OnMenuOpen checks that
 * something is left to buy, applies the level rule and waits while the popup is up. The wait rests
 * on shopPopupInProcess, set here just before the popup is shown and cleared by the view's
 * ClosePopup. Recommendations and the card purchase button use the same view but do not set that
 * flag, so they do not hold up the home-open task.
 */
#include "game/progression/ShopManager.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/core/save/DataManager.h"
#include "game/core/services/GameServices.h"
#include "game/progression/ShopOfferView.h"
#include "game/progression/ShopPackController.h"

void ShopManager::Awake() {
    GameServices::Register<IShop>(*this);
}

void ShopManager::OnDestroy() {
    GameServices::Unregister<IShop>(*this);
}

void ShopManager::Init() {
    // The records are loaded before storeAvailable is set, so a caller that finds the store
    // available also finds the purchases in place. A handle whose pack is gone is skipped.
    for (const engine::Handle<ShopPackController>& handle : specialOfferControllers)
        if (ShopPackController* pack = handle.Get()) pack->Initialize();
    storeAvailable = true;
    CheckAndUpdateShopButtonsState();
}

bool ShopManager::CheckAndUpdateShopButtonsState() const {
    // FIXME: show or hide the home screen's offer button by the result.
    for (const engine::Handle<ShopPackController>& handle : specialOfferControllers)
        if (const ShopPackController* pack = handle.Get(); pack && pack->IsAvailableForPurchase())
            return true;
    return false;
}

engine::Task<void> ShopManager::OnMenuOpen(bool isAppOpen) {
    // With no live offer left to buy, the task ends at once.
    if (!CheckAndUpdateShopButtonsState()) co_return;
    CheckForAvailableOffers(isAppOpen, false, OfferPopupDelaySeconds);
    // When the flag is clear, as after a level rule that was not due, the wait ends without
    // yielding a frame.
    co_await WaitWhilePopupIsOpen(engine::Handle<ShopManager>(this));
}

engine::Task<void> ShopManager::WaitWhilePopupIsOpen(engine::Handle<ShopManager> shop) {
    // Resolved each frame: the shop may go with its scene while the popup is open.
    for (;;) {
        const ShopManager* s = shop.Get();
        if (s == nullptr || !s->shopPopupInProcess) co_return;
        co_await engine::Yield();
    }
}

void ShopManager::CheckForAvailableOffers(bool isAppOpen, bool forcePopup, float delay) {
    DataManager* data = DataManager::Instance();
    const int total = data != nullptr ? data->GetTotalLevelNumber() : 0;
    // On a plain return to the menu, total level 4 is not due (4 % 3 is 1) but 5 is (5 % 3 is 2);
    // at app open both are. Without a DataManager the total counts as 0, which is due at app open
    // or when forced.
    const bool due = forcePopup || (isAppOpen && total < 50) || total == 1 || (total >= 1 && total % 3 == 2);
    if (!due) return;
    ShopPackController* pack = GetAvailablePackControllerForPopup();
    if (pack == nullptr) return;
    ShopOfferView* view = ShopOfferView::Instance();
    if (view == nullptr) {
        // Without the view nothing would ever clear the flag the home-open task waits on.
        engine::Log::Error("ShopManager: no ShopOfferView to show the offer popup");
        return;
    }
    shopPopupInProcess = true;
    view->ShowOfferPopup(*pack, delay);
}

// List order is the priority. This asks more than CheckAndUpdateShopButtonsState, which ignores
// hasPopup, so nullptr can come back while an unbought offer exists.
ShopPackController* ShopManager::GetAvailablePackControllerForPopup() const {
    for (const engine::Handle<ShopPackController>& handle : specialOfferControllers) {
        ShopPackController* pack = handle.Get();
        if (pack != nullptr && pack->shopPackConfig && pack->shopPackConfig->hasPopup &&
            pack->IsAvailableForPurchase())
            return pack;
    }
    return nullptr;
}

void ShopManager::CheckForAvailableOffersFromList(
    std::vector<RecommendationCard>* recommendationAvailableCards, const std::string& messageWhenShowing) {
    if (!IsStoreAvailable()) return;
    if (recommendationAvailableCards == nullptr || recommendationAvailableCards->empty()) {
        engine::Log::Error("Argument is not valid. recommendationAvailableCards can't be null or empty.");
        return;
    }
    // Copied before the erase destroys the element. The card is used up even if no offer matches
    // below, so the next call moves on to the next card.
    const RecommendationCard card = recommendationAvailableCards->front();
    recommendationAvailableCards->erase(recommendationAvailableCards->begin());

    std::vector<ShopPackController*> candidates;
    for (const engine::Handle<ShopPackController>& handle : specialOfferControllers) {
        ShopPackController* pack = handle.Get();
        // A pack is added once even when several of its items sell the card, so that does not
        // raise its odds in the draw.
        if (pack != nullptr && pack->shopPackConfig && pack->shopPackConfig->RecommendsCard(card.cardID))
            candidates.push_back(pack);
    }
    if (candidates.empty()) {
        engine::Log::Info("No any matching shop offer containing '" + card.displayName +
                          "' armory card to recommend player.");
        return;
    }
    ShopPackController* pack =
        candidates[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(candidates.size())))];
    ShopOfferView* view = ShopOfferView::Instance();
    if (view == nullptr) {
        engine::Log::Error("ShopManager: no ShopOfferView to show the recommendation");
        return;
    }
    view->ShowRecommendationOffer(
        RecommendationInfo{engine::Handle<ShopPackController>(pack), card.cardID, messageWhenShowing},
        OfferPopupDelaySeconds);
}

void ShopManager::CardInAppBuyButtonClicked() {
    // Picks by position, whatever became of the first offer. Fewer than two entries, or a second
    // one whose pack is gone, ends in the error below.
    ShopPackController* pack =
        specialOfferControllers.size() > 1 ? specialOfferControllers[1].Get() : nullptr;
    ShopOfferView* view = ShopOfferView::Instance();
    if (pack == nullptr || view == nullptr) {
        engine::Log::Error(
            "ShopManager.CardInAppBuyButtonClicked: needs a second active special offer and the offer view");
        return;
    }
    view->ShowOfferPopup(*pack, 0);
}

void ShopManager::ForceResetDailyOffers() {
    DataManager* data = DataManager::Instance();
    if (data == nullptr) {
        engine::Log::Error("ShopManager.ForceResetDailyOffers: no DataManager holds the shop record");
        return;
    }
    // Works on a copy and replaces two parts of it, so the rest of the shop record, the special
    // offers' purchases included, is saved as it was.
    ShopData shop = data->GetShopData();
    shop.dailyOfferData = DailyOfferData{};
    shop.rvChestData = RVChestData{};
    data->SaveShopData(std::move(shop));
    engine::Application::Quit();
}
