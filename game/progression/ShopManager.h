#pragma once

#include <string>
#include <vector>

#include "engine/routine/Task.h"
#include "engine/scene/Object.h"
#include "game/core/base/MonoManager.h"
#include "game/core/services/IShop.h"

class ShopPackController;

// A card the shop may recommend an offer for: its CardConfig.cardID and its translated name.
// FIXME: the armory's card controllers take its place once the armory lands.
struct RecommendationCard {
    std::string cardID;
    std::string displayName;
};

// The shop's hub while the home scene is loaded: the active special offers and the rules that
// pop one up when the home screen opens.
//
// FIXME: the offer sets by weapon line-up, currency packs, grants, the video chest and the
// booster popup come with the shop feature.
//
// While it lives it is the game's IShop (GameServices).
class ShopManager : public MonoManager<ShopManager>, public IShop {
public:
    static constexpr float OfferPopupDelaySeconds = 0.6f;
    static constexpr const char* LikeItMessage = "Like it?";

    std::vector<engine::Handle<ShopPackController>> specialOfferControllers; // the active special offers
    // A level-rule offer popup is open and the home-open task waits for it.
    bool shopPopupInProcess = false;

    // Prepares the shop and its offers; the store is available from then on.
    void Init();
    bool IsStoreAvailable() const override { return storeAvailable; }

    // The home-open task: may pop up an offer, then waits while its popup is open.
    // FIXME: reads the armory's recommendation list and cardWasUnlocked once the armory lands;
    // until then the list is empty and no card counts as unlocked.
    [[nodiscard]] engine::Task<void> OnMenuOpen(bool isAppOpen);
    // The level rule: an offer is due when forced, at app open below total level 50, at total
    // level 1, or at total levels 2, 5, 8, ...
    void CheckForAvailableOffers(bool isAppOpen, bool forcePopup, float delay);
    // The first active offer with a popup that is not bought, or nullptr.
    ShopPackController* GetAvailablePackControllerForPopup() const;
    // Takes the first card out of the list and shows, after 0.6 s, a random active offer that
    // sells it as a recommendation. Nothing while the store is unavailable.
    void CheckForAvailableOffersFromList(std::vector<RecommendationCard>* recommendationAvailableCards,
                                         const std::string& messageWhenShowing);
    // Opens the popup of the second active offer.
    void CardInAppBuyButtonClicked();
    // True when an active offer is not bought.
    bool CheckAndUpdateShopButtonsState() const;
    void ShopOfferClosed() { shopPopupInProcess = false; }

    // Developer action: new daily card offer and video chest records, saved, then quit.
    void ForceResetDailyOffers();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    static engine::Task<void> WaitWhilePopupIsOpen(engine::Handle<ShopManager> shop);

    bool storeAvailable = false;
};
