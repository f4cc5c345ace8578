#pragma once

#include "engine/scene/Object.h"
#include "game/core/GameTypes.h"
#include "game/core/base/GameUIView.h"

namespace engine {
class SceneObject;
}

// Shown when coins or gold bars are missing for a card; leads to the matching currency packs.
class NoEnoughResourcesPopup : public GameUIView<NoEnoughResourcesPopup> {
public:
    static constexpr float CloseFadeSeconds = 0.2f;

    engine::Handle<engine::SceneObject> coinResourceContainer;
    engine::Handle<engine::SceneObject> goldResourceContainer;
    CurrencyType popupResourceType = CurrencyType::Coin;

    // Shows the coin or the gold-bar panel; std::out_of_range naming "currencyType" for
    // another value.
    void SetResourceType(CurrencyType currencyType);
    // Opens the shop's packs of the chosen currency and closes.
    // FIXME: first closes the armory's card popup when it is open, once the armory exists.
    void PurchaseBtn();
    void ClosePopupBtn();

protected:
    void Start() override;
};
