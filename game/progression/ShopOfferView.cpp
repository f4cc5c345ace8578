/*
 * Remembers which pack is on show and hands control back to the shop: ClosePopup clears the flag
 * that ShopManager's home-open task polls each frame.
 */
#include "game/progression/ShopOfferView.h"

#include "game/progression/ShopManager.h"
#include "game/progression/ShopPackController.h"

void ShopOfferView::ShowOfferPopup(ShopPackController& pack, float /*delay*/) {
    shopPackController = engine::Handle<ShopPackController>(&pack);
    // Drops an earlier recommendation, so its card and message do not linger beside this pack.
    recommendation = {};
    Show(0);
}

void ShopOfferView::ShowRecommendationOffer(const RecommendationInfo& info, float /*delay*/) {
    shopPackController = info.shopPackController;
    recommendation = info;
    Show(0);
}

void ShopOfferView::ClosePopup() {
    if (ShopManager* shop = ShopManager::Instance()) shop->shopPopupInProcess = false;
    Hide(0);
}
