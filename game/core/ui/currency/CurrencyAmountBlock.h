#pragma once

#include "engine/events/Signal.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "game/core/GameTypes.h"

namespace engine {
class SceneObject;
class Text;
class Transform;
} // namespace engine

// The coin or gold-bar counter of a page header. From its start it follows the saved amount for
// as long as it lives, also while its page is hidden, so a page shows the current amount as soon
// as it opens. Its buy button (shown only while coin packs are on sale, when the shop is there)
// opens the shop at the packs of its currency.
class CurrencyAmountBlock : public engine::Component {
public:
    CurrencyType currencyType = CurrencyType::Coin;
    engine::Handle<engine::Text> amountText;
    engine::Handle<engine::Transform> currencyIcon; // the armory flies coins to its world position
    engine::Handle<engine::SceneObject> buySoftCurrencyBtn;
    bool isInitialized = false;

    // Bound to the buy button.
    void OnCoinsAddBtnClick();

protected:
    // std::out_of_range for a currency other than Coin and GoldBar.
    void Start() override;
    void OnDisable() override { isInitialized = false; }

private:
    void ShowAmount();

    engine::Subscription amountUpdates;
    engine::Subscription buyClick;
};
