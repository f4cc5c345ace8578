#pragma once

#include "engine/scene/Object.h"
#include "game/core/base/MonoManager.h"
#include "game/core/services/IShopPage.h"

namespace engine {
class RectTransform;
class ScrollRect;
} // namespace engine

// The shop's menu page: a scroll view of rows. Each scroll waits 0.01 s so that a page that
// was just opened has laid out, then centres the row.
//
// FIXME: row toggles, pack focusing and currency pack lookup come with the shop page.
class ShopPageUI : public MonoManager<ShopPageUI>, public IShopPage {
public:
    static constexpr float ScrollDelaySeconds = 0.01f;

    engine::Handle<engine::ScrollRect> shopScrollRect;
    engine::Handle<engine::RectTransform> boostersPackRow;
    engine::Handle<engine::RectTransform> diamondsRow;
    engine::Handle<engine::RectTransform> coinsPackRow;
    engine::Handle<engine::RectTransform> goldsPackRow;
    engine::Handle<engine::RectTransform> chestPackRow;
    engine::Handle<engine::RectTransform> cardsPackRow;

    // Open the shop page and scroll to the coin or gold-bar packs.
    void ShowCoinInAppPurchases() override;
    void ShowGoldInAppPurchases() override;

    void ScrollToChestRow();
    void ScrollToBoostersPack();
    void ScrollToCoinsPack();
    void ScrollToGoldsPack();
    void ScrollToDiamondsPack();

protected:
    // While it lives it is the game's IShopPage (GameServices).
    void Awake() override;
    void OnDestroy() override;

private:
    void OpenShopPage();
    void ScrollToRow(const engine::Handle<engine::RectTransform>& row);
};
