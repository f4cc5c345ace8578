#pragma once

#include "engine/scene/Component.h"
#include "game/armory/services/ArmoryServices.h"
#include "game/progression/services/ISecondGunSource.h"

// What the home scene serves the armory (ArmoryServices: the shop's calls and the home screen's
// currency flight) and what it serves of the armory to the progression (the second gun). Each
// registers itself while it lives in "MainScene".
class ArmoryShopBridge final : public engine::Component, public IArmoryShop {
public:
    void CardInAppBuyButtonClicked() override;
    void RecommendOfferForCard(const ArmoryCardController& card, const std::string& message) override;
    void ShowNotEnoughResources(CurrencyType currency) override;
    void OpenChestRow() override;
    void ScrollToDiamondsPack() override;

protected:
    void Awake() override;
    void OnDestroy() override;
};

class ArmoryHomeScreenBridge final : public engine::Component, public IArmoryHomeScreen {
public:
    void FlyCurrencyIcons(CurrencyFlight flight) override;
    engine::Vector3 MapCoinCounterPosition() const override;

protected:
    void Awake() override;
    void OnDestroy() override;
};

// The second gun card of the armory's gun group, as the gun unlock progress reads it.
class ArmorySecondGunBridge final : public engine::Component, public ISecondGunSource {
public:
    std::optional<SecondGunInfo> SecondGun() const override;

protected:
    void Awake() override;
    void OnDestroy() override;
};
