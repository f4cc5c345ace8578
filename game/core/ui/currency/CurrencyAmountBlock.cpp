/*
 * Keeps a label in step with one saved currency and sends clicks on its buy button to the shop.
 * Start picks the signal to follow from currencyType, and both that signal and the first display
 * go through ShowAmount, which reads the total from DataManager. A click takes a separate path
 * through the shop page service and leaves the label alone; the label changes only when the saved
 * amount is reported as changed.
 */
#include "game/core/ui/currency/CurrencyAmountBlock.h"

#include <stdexcept>

#include "engine/core/Require.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/save/DataManager.h"
#include "game/core/services/GameServices.h"
#include "game/core/services/IShop.h"
#include "game/core/services/IShopPage.h"
#include "game/core/settings/ShopRemoteSettings.h"
#include "game/core/utilities/Utilities.h"

// The subscription comes before the first ShowAmount, so the label is filled even if no update
// ever arrives. An unknown currency throws before either display or click handling is set up.
void CurrencyAmountBlock::Start() {
    engine::SceneObject* buyButton = buySoftCurrencyBtn.Get();
    // Has guards the setting: without a shop service the button keeps its authored active state.
    // One flag decides for both currencies.
    if (buyButton != nullptr && GameServices::Has<IShop>())
        buyButton->SetActive(Brevanta::Shop::ShopRemoteSettings::config.coinsInAppsAvailable);

    DataManager* data = DataManager::Instance();
    engine::Require(data != nullptr, "CurrencyAmountBlock " + Owner().Path() + " needs a DataManager");
    auto onAmount = [this](int /*amount*/) { ShowAmount(); };
    switch (currencyType) {
    case CurrencyType::GoldBar:
        amountUpdates = data->OnGoldUpdate.Subscribe(onAmount);
        break;
    case CurrencyType::Coin:
        amountUpdates = data->OnCoinsUpdate.Subscribe(onAmount);
        break;
    default:
        throw std::out_of_range("currencyType");
    }
    ShowAmount();

    if (buyButton != nullptr)
        if (engine::Button* button = buyButton->GetComponent<engine::Button>())
            buyClick = button->OnClick().Subscribe([this] { OnCoinsAddBtnClick(); });
    isInitialized = true;
}

void CurrencyAmountBlock::ShowAmount() {
    engine::Text* label = amountText.Get();
    DataManager* data = DataManager::Instance();
    // Start insists on a DataManager, but an update may arrive when the label is gone, so both are
    // looked up again on each call.
    if (label == nullptr || data == nullptr) return;
    // The event's value is not used: the amount is read again from the saved game.
    const int amount =
        currencyType == CurrencyType::GoldBar ? data->GetGoldsAmount() : data->GetCoinsAmount();
    label->SetText(Utilities::FormatNumber(amount));
}

void CurrencyAmountBlock::OnCoinsAddBtnClick() {
    IShopPage& shop = GameServices::Get<IShopPage>();
    if (currencyType == CurrencyType::GoldBar)
        shop.ShowGoldInAppPurchases();
    else
        shop.ShowCoinInAppPurchases();
}
