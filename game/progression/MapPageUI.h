#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Object.h"
#include "game/core/GameTypes.h"
#include "game/core/base/MonoManager.h"

namespace engine {
class Transform;
}

// The mission map's menu page.
//
// FIXME: the coin and gold counters become the UI kit's currency blocks, and the start button
// and rank widget come with their features.
class MapPageUI : public MonoManager<MapPageUI> {
public:
    engine::Handle<engine::Transform> coinsBlockIcon;  // the coin counter's icon
    engine::Handle<engine::Transform> goldsBlockIcon;  // the gold-bar counter's icon

    void UpdateStartButtonState();
    // World position of the coin or gold-bar counter icon; std::out_of_range naming
    // "cardConfigPurchaseCurrencyType" for another value.
    engine::Vector3 GetCurrencyContainerPosition(CurrencyType type) const;
};
