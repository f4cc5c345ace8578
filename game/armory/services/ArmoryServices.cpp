/*
 * Keeps the registered shop and home screen pointers in one registry and answers with a null
 * object where a pointer is empty, so callers need no null check. The pointer is looked up on each
 * call, so a reference kept across a registration change still means the old object.
 */
#include "game/armory/services/ArmoryServices.h"

namespace {

class NullShop final : public IArmoryShop {
public:
    void CardInAppBuyButtonClicked() override {}
    void RecommendOfferForCard(const ArmoryCardController& /*card*/,
                               const std::string& /*message*/) override {}
    void ShowNotEnoughResources(CurrencyType /*currency*/) override {}
    void OpenChestRow() override {}
};

class NullHomeScreen final : public IArmoryHomeScreen {
public:
    void FlyCurrencyIcons(CurrencyFlight flight) override {
        // Both callbacks run although nothing flies, so a caller waiting for the end still carries
        // on. onEachLanded is not called, as no copy lands.
        if (flight.onStart) flight.onStart();
        if (flight.onComplete) flight.onComplete();
    }
};

struct Registry {
    IArmoryShop* shop = nullptr;
    IArmoryHomeScreen* homeScreen = nullptr;
};

Registry& State() {
    static Registry registry;
    return registry;
}

} // namespace

IArmoryShop& ArmoryServices::Shop() {
    static NullShop null;
    return State().shop != nullptr ? *State().shop : null;
}

void ArmoryServices::SetShop(IArmoryShop* shop) {
    State().shop = shop;
}

IArmoryHomeScreen& ArmoryServices::HomeScreen() {
    static NullHomeScreen null;
    return State().homeScreen != nullptr ? *State().homeScreen : null;
}

void ArmoryServices::SetHomeScreen(IArmoryHomeScreen* screen) {
    State().homeScreen = screen;
}

void ArmoryServices::Reset() {
    State() = Registry{};
}
