/*
 * Shows the panel of the missing currency and leads to its packs in the shop. SetResourceType
 * switches the panels and stores the currency, PurchaseBtn reads it back to pick the shop's packs,
 * and both buttons end in the same fade.
 */
#include "game/progression/NoEnoughResourcesPopup.h"

#include <stdexcept>

#include "engine/scene/SceneObject.h"
#include "game/progression/ShopPageUI.h"

namespace {

void SetActive(const engine::Handle<engine::SceneObject>& object, bool active) {
    if (engine::SceneObject* o = object.Get()) o->SetActive(active);
}

} // namespace

void NoEnoughResourcesPopup::Start() {
    Owner().SetActive(false);
}

void NoEnoughResourcesPopup::SetResourceType(CurrencyType currencyType) {
    switch (currencyType) {
    case CurrencyType::Coin:
        SetActive(coinResourceContainer, true);
        SetActive(goldResourceContainer, false);
        break;
    case CurrencyType::GoldBar:
        SetActive(coinResourceContainer, false);
        SetActive(goldResourceContainer, true);
        break;
    default:
        throw std::out_of_range("currencyType");
    }
    // Stored last, so a rejected value leaves the previous currency in place for PurchaseBtn.
    popupResourceType = currencyType;
}

void NoEnoughResourcesPopup::PurchaseBtn() {
    ShopPageUI* shopPage = ShopPageUI::Instance();
    switch (popupResourceType) {
    case CurrencyType::GoldBar:
        if (shopPage) shopPage->ShowGoldInAppPurchases();
        break;
    case CurrencyType::Coin:
        if (shopPage) shopPage->ShowCoinInAppPurchases();
        break;
    default:
        throw std::out_of_range("currencyType");
    }
    // Reached without a shop page too, so the popup still closes.
    Hide(CloseFadeSeconds);
}

void NoEnoughResourcesPopup::ClosePopupBtn() {
    Hide(CloseFadeSeconds);
}
