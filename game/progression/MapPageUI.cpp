/*
 * Tells where a currency's counter icon stands, read from the icon handles set on the page.
 */
#include "game/progression/MapPageUI.h"

#include <stdexcept>

#include "engine/core/Require.h"
#include "engine/scene/Transform.h"

void MapPageUI::UpdateStartButtonState() {
    // FIXME: forwards to the page's battle start button once it exists.
}

engine::Vector3 MapPageUI::GetCurrencyContainerPosition(CurrencyType type) const {
    const engine::Handle<engine::Transform>* icon = nullptr;
    switch (type) {
    case CurrencyType::Coin: icon = &coinsBlockIcon; break;
    case CurrencyType::GoldBar: icon = &goldsBlockIcon; break;
    }
    // The pointer is still null for a value outside both cases, so it throws before a handle is
    // read.
    if (icon == nullptr) throw std::out_of_range("cardConfigPurchaseCurrencyType");
    const engine::Transform* transform = icon->Get();
    engine::Require(transform != nullptr, "MapPageUI: the currency counter icon is not set");
    return transform->Position();
}
