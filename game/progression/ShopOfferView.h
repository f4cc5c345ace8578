#pragma once

#include <string>

#include "engine/scene/Object.h"
#include "game/core/base/GameUIView.h"

class ShopPackController;

// A pack offered as a recommendation for a card the player has met.
struct RecommendationInfo {
    engine::Handle<ShopPackController> shopPackController;
    std::string RecommendedArmoryCard; // FIXME: the armory's card controller; its card id until then
    std::string RecommendationMessage;

    bool HasMessage() const { return !RecommendationMessage.empty(); }
    bool HasRecommendationCard() const { return !RecommendedArmoryCard.empty(); }
};

// Hosts the shop's offers outside the shop page: a pack popup or a recommendation popup.
//
// FIXME: the popup contents, card tiles and the delayed scale-in come with the shop popups.
class ShopOfferView : public GameUIView<ShopOfferView> {
public:
    engine::Handle<ShopPackController> shopPackController; // the pack shown
    RecommendationInfo recommendation;                     // the last recommendation shown

    void ShowOfferPopup(ShopPackController& pack, float delay);
    void ShowRecommendationOffer(const RecommendationInfo& info, float delay);
    // Clears the shop's popup flag and hides at once.
    void ClosePopup();
};
