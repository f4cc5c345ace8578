#pragma once

// The shop's menu page as the layers below it reach it (ShopPageUI, registered while it lives).
// The null page does nothing.
class IShopPage {
public:
    virtual ~IShopPage() = default;

    // Open the shop page and scroll to the coin or gold-bar packs.
    virtual void ShowCoinInAppPurchases() = 0;
    virtual void ShowGoldInAppPurchases() = 0;
};
