#pragma once

#include "engine/scene/Component.h"
#include "game/armory/services/ArmoryServices.h"

// What the home scene serves the armory (ArmoryServices): the shop's calls and the home screen's
// currency flight. Each registers itself while it lives in "MainScene".
class ArmoryShopBridge final : public engine::Component, public IArmoryShop {
public:
    void CardInAppBuyButtonClicked() override;
    void RecommendOfferForCard(const ArmoryCardController& card, const std::string& message) override;
    void ShowNotEnoughResources(CurrencyType currency) override;
    void OpenChestRow() override;

protected:
    void Awake() override;
    void OnDestroy() override;
};

class ArmoryHomeScreenBridge final : public engine::Component, public IArmoryHomeScreen {
public:
    void FlyCurrencyIcons(CurrencyFlight flight) override;

protected:
    void Awake() override;
    void OnDestroy() override;
};
