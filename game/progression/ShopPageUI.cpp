/*
 * Opens the shop page through the menu and scrolls it to a row of packs. The in-app purchase
 * entries open the page first and then queue a scroll; the ScrollTo methods queue the scroll alone
 * and leave the current page as it is.
 */
#include "game/progression/ShopPageUI.h"

#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "game/core/services/GameServices.h"
#include "game/core/ui/menu/UI_Menu.h"
#include "game/core/utilities/Utilities.h"

void ShopPageUI::OpenShopPage() {
    // Without a menu the page stays closed, and the caller's scroll is still queued.
    if (UI_Menu* menu = UI_Menu::Instance()) menu->OpenPage(MenuPage::ShopPage, false);
}

void ShopPageUI::Awake() {
    GameServices::Register<IShopPage>(*this);
}

void ShopPageUI::OnDestroy() {
    GameServices::Unregister<IShopPage>(*this);
}

void ShopPageUI::ShowCoinInAppPurchases() {
    OpenShopPage();
    ScrollToCoinsPack();
}

void ShopPageUI::ShowGoldInAppPurchases() {
    OpenShopPage();
    ScrollToGoldsPack();
}

void ShopPageUI::ScrollToRow(const engine::Handle<engine::RectTransform>& row) {
    engine::Handle<engine::ScrollRect> scroll = shopScrollRect;
    Utilities::Invoke(
        *this,
        [scroll, row] {
            // The handles are captured by value and resolved after the delay, so a scroll view or
            // row destroyed in between makes this a no-op.
            engine::ScrollRect* view = scroll.Get();
            const engine::RectTransform* item = row.Get();
            if (view != nullptr && item != nullptr) Utilities::FocusOnItem(*view, *item);
        },
        ScrollDelaySeconds);
}

void ShopPageUI::ScrollToChestRow() {
    ScrollToRow(chestPackRow);
}
void ShopPageUI::ScrollToBoostersPack() {
    ScrollToRow(boostersPackRow);
}
void ShopPageUI::ScrollToCoinsPack() {
    ScrollToRow(coinsPackRow);
}
void ShopPageUI::ScrollToGoldsPack() {
    ScrollToRow(goldsPackRow);
}
void ShopPageUI::ScrollToDiamondsPack() {
    ScrollToRow(diamondsRow);
}
