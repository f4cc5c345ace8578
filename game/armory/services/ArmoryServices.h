#pragma once

// What the armory asks of the layers above it (the shop and the home screen), reached through
// interfaces that home registers here. With nothing registered a null one answers: the shop
// calls do nothing and a currency flight only calls its callbacks (start, then complete) at once.
// Registered objects are not owned and must stay alive while registered (unregister with nullptr).

#include <functional>
#include <string>

#include "engine/core/Math.h"
#include "engine/scene/Object.h"
#include "game/core/GameTypes.h"

namespace engine {
class Transform;
}

class ArmoryCardController;

// The shop as the armory reaches it.
class IArmoryShop {
public:
    virtual ~IArmoryShop() = default;

    // The shop's card offer popup (ShopManager.CardInAppBuyButtonClicked).
    virtual void CardInAppBuyButtonClicked() = 0;
    // An offer that sells this one card, shown with the message
    // (ShopManager.CheckForAvailableOffersFromList).
    virtual void RecommendOfferForCard(const ArmoryCardController& card, const std::string& message) = 0;
    // The not-enough popup switched to the currency and shown with a 0.5 s fade.
    virtual void ShowNotEnoughResources(CurrencyType currency) = 0;
    // The shop page opened (not forced) and scrolled to its chest row.
    virtual void OpenChestRow() = 0;
    // The open shop page scrolled to its diamond packs (ShopPageUI.ScrollToDiamondsPack).
    virtual void ScrollToDiamondsPack() {}
};

// Copies of a currency icon flying from a world point into a button (UIManager.AnimateUIElementMovement).
struct CurrencyFlight {
    CurrencyType currency = CurrencyType::Coin;
    engine::Vector3 startWorldPosition;
    engine::Handle<engine::Transform> parent; // the copies land at its local origin
    int copies = 150;
    engine::Vector2 startSize;
    engine::Vector2 endSize;
    float sidewaysSwing = 125.0f;
    float time = 0.5f;
    float delayBetweenCopies = 0.002f;
    std::function<void()> onStart;
    std::function<void()> onComplete;
    std::function<void()> onEachLanded; // before the landed copy is destroyed
};

// The home screen as the armory reaches it.
class IArmoryHomeScreen {
public:
    virtual ~IArmoryHomeScreen() = default;

    // Starts the flight without waiting for it.
    virtual void FlyCurrencyIcons(CurrencyFlight flight) = 0;
    // World position of the map page's coin counter (MapPageUI.GetCurrencyContainerPosition).
    virtual engine::Vector3 MapCoinCounterPosition() const { return {}; }
};

class ArmoryServices {
public:
    static IArmoryShop& Shop();
    static void SetShop(IArmoryShop* shop);

    static IArmoryHomeScreen& HomeScreen();
    static void SetHomeScreen(IArmoryHomeScreen* screen);

    // Every registration dropped (test fixtures).
    static void Reset();
};
