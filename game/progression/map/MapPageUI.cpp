/*
 * Adapts the map page to the armory settings when it starts, then passes refresh calls on to its
 * widgets and tells where a currency icon stands. The start and refresh methods skip an unset
 * handle, while the position lookup fails on one, as it would have no position to return.
 */
#include "game/progression/map/MapPageUI.h"

#include <stdexcept>

#include "engine/core/Require.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/RectTransform.h"
#include "game/core/settings/ArmoryRemoteSettings.h"
#include "game/core/ui/currency/CurrencyAmountBlock.h"
#include "game/progression/map/BattleStartButton.h"
#include "game/progression/ranks/RankUIController.h"

void MapPageUI::Start() {
    const auto& armory = Brevanta::Armory::ArmoryRemoteSettings::config;
    // Only hides: when gold bars can be bought the counter keeps its authored active state.
    if (CurrencyAmountBlock* golds = goldsBlock.Get();
        golds != nullptr && !armory.premiumCurrencyPurchaseAvailable)
        golds->Owner().SetActive(false);
    // The width is read back and kept; only the height depends on the setting.
    if (engine::RectTransform* footer = footerContainer.Get())
        footer->SetSizeDelta(
            {footer->SizeDelta().x, armory.cardUpgradeFromMap ? FooterHeightWithCardUpgrades : FooterHeight});
}

void MapPageUI::UpdateStartButtonState() {
    if (BattleStartButton* button = _battleStartButton.Get()) button->UpdateState();
}

void MapPageUI::UpdateRank() {
    if (RankUIController* widget = _rankUIController.Get()) widget->SetRank();
}

engine::Vector3 MapPageUI::GetCurrencyContainerPosition(CurrencyType type) const {
    const engine::Handle<CurrencyAmountBlock>* block = nullptr;
    switch (type) {
    case CurrencyType::Coin:
        block = &coinsBlock;
        break;
    case CurrencyType::GoldBar:
        block = &goldsBlock;
        break;
    }
    // Still null only for a value that matched no case; a known currency with an unset counter or
    // icon fails the Require below.
    if (block == nullptr) throw std::out_of_range("cardConfigPurchaseCurrencyType");
    const CurrencyAmountBlock* counter = block->Get();
    const engine::Transform* icon = counter != nullptr ? counter->currencyIcon.Get() : nullptr;
    engine::Require(icon != nullptr, "MapPageUI: the currency counter icon is not set");
    return icon->Position();
}
