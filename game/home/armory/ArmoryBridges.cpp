/*
 * Connects the armory's service interfaces to the managers and pages of the home scene, and offers
 * the second gun to other code. The components register themselves in Awake and withdraw in
 * OnDestroy, and in between calls are passed on to whichever singleton does the work. The
 * singletons are looked up again on each call, and a missing one makes the call do nothing or
 * return an empty result.
 */
#include "game/home/armory/ArmoryBridges.h"

#include <vector>

#include "engine/routine/Task.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "game/armory/ArmoryManager.h"
#include "game/armory/cards/ArmoryCardController.h"
#include "game/core/services/GameServices.h"
#include "game/core/ui/menu/UI_Menu.h"
#include "game/home/shell/UIManager.h"
#include "game/progression/NoEnoughResourcesPopup.h"
#include "game/progression/ShopManager.h"
#include "game/progression/ShopPageUI.h"
#include "game/progression/map/MapPageUI.h"

namespace {

constexpr float NotEnoughFadeSeconds = 0.5f;

} // namespace

void ArmoryShopBridge::Awake() {
    ArmoryServices::SetShop(this);
}

void ArmoryShopBridge::OnDestroy() {
    // Withdraws only if this object is still the registered one, so a bridge that has replaced it
    // in the meantime stays in place.
    if (&ArmoryServices::Shop() == this) ArmoryServices::SetShop(nullptr);
}

void ArmoryShopBridge::CardInAppBuyButtonClicked() {
    if (ShopManager* shop = ShopManager::Instance()) shop->CardInAppBuyButtonClicked();
}

void ArmoryShopBridge::RecommendOfferForCard(const ArmoryCardController& card, const std::string& message) {
    ShopManager* shop = ShopManager::Instance();
    if (shop == nullptr) return;
    // A list of one card that lives only for this call. The card must have its cardConfig set, as
    // the name is read from it.
    std::vector<RecommendationCard> cards{{card.CardId(), card.cardConfig->Name()}};
    shop->CheckForAvailableOffersFromList(&cards, message);
}

void ArmoryShopBridge::ShowNotEnoughResources(CurrencyType currency) {
    if (NoEnoughResourcesPopup* popup = NoEnoughResourcesPopup::Instance()) {
        // The currency is set before showing, so the popup already has it when it opens.
        popup->SetResourceType(currency);
        popup->Show(NotEnoughFadeSeconds);
    }
}

void ArmoryShopBridge::OpenChestRow() {
    // The page is opened before it is scrolled. The two steps are independent: without a menu, an
    // existing shop page still scrolls.
    if (UI_Menu* menu = UI_Menu::Instance()) menu->OpenPage(MenuPage::ShopPage, false);
    if (ShopPageUI* page = ShopPageUI::Instance()) page->ScrollToChestRow();
}

void ArmoryShopBridge::ScrollToDiamondsPack() {
    if (ShopPageUI* page = ShopPageUI::Instance()) page->ScrollToDiamondsPack();
}

engine::Vector3 ArmoryHomeScreenBridge::MapCoinCounterPosition() const {
    const MapPageUI* map = MapPageUI::Instance();
    // Without a map page the answer is the zero vector, which a caller cannot tell from a real
    // position at the origin.
    return map != nullptr ? map->GetCurrencyContainerPosition(CurrencyType::Coin) : engine::Vector3{};
}

void ArmoryHomeScreenBridge::Awake() {
    ArmoryServices::SetHomeScreen(this);
}

void ArmoryHomeScreenBridge::OnDestroy() {
    if (&ArmoryServices::HomeScreen() == this) ArmoryServices::SetHomeScreen(nullptr);
}

void ArmoryHomeScreenBridge::FlyCurrencyIcons(CurrencyFlight flight) {
    UIManager* ui = UIManager::Instance();
    engine::Transform* parent = flight.parent.Get();
    // With no UI or no parent nothing flies, yet onStart and onComplete still run so that a caller
    // waiting for them goes on. onEachLanded is not called in this case.
    if (ui == nullptr || parent == nullptr) {
        if (flight.onStart) flight.onStart();
        if (flight.onComplete) flight.onComplete();
        return;
    }
    // Taken out of flight so that the landing callback can own a copy; the animation may outlast
    // this function and its parameter.
    auto onEachLanded = std::move(flight.onEachLanded);
    engine::RunTask(
        ui->AnimateUIElementMovement(ui->GetCurrencyIconPrefab(flight.currency), true, *parent, flight.copies,
                                     engine::Ease::OutSine, std::move(flight.onStart), {}, flight.startSize,
                                     flight.endSize, flight.startWorldPosition,
                                     engine::Vector3(0.0f, 0.0f, 0.0f), flight.sidewaysSwing, flight.time,
                                     0.0f, flight.delayBetweenCopies, std::move(flight.onComplete),
                                     [onEachLanded](engine::RectTransform& copy) {
                                         if (onEachLanded) onEachLanded();
                                         // The flying copy is destroyed after the callback, once
                                         // for each icon that lands.
                                         copy.Owner().Destroy();
                                     }),
        "ArmoryCurrencyFlight");
}

void ArmorySecondGunBridge::Awake() {
    GameServices::Register<ISecondGunSource>(*this);
}

void ArmorySecondGunBridge::OnDestroy() {
    GameServices::Unregister<ISecondGunSource>(*this);
}

std::optional<SecondGunInfo> ArmorySecondGunBridge::SecondGun() const {
    const ArmoryManager* armory = ArmoryManager::Instance();
    // The second gun is read only from an initialized armory with at least two gun cards;
    // otherwise there is no answer.
    if (armory == nullptr || !armory->IsInitialized() || armory->GunCards().size() < 2) return std::nullopt;
    const CardConfig& config = armory->GetSecondGunConfig();
    // A snapshot: the unlock state and level are those at the time of the call, so a caller has to
    // ask again to see a change.
    SecondGunInfo gun;
    gun.icon = config.icon;
    gun.name = config.Name();
    gun.isUnlocked = armory->IsSecondGunUnlocked();
    gun.unlockLevel = armory->GetSecondGunUnlockLevel();
    return gun;
}
