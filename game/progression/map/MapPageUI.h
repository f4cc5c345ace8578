#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Object.h"
#include "game/core/GameTypes.h"
#include "game/core/base/MonoManager.h"

namespace engine {
class RectTransform;
}

class BattleStartButton;
class CurrencyAmountBlock;
class RankUIController;

// The mission map's menu page: the rank widget, the start button of the upcoming defence battle,
// the coin and gold-bar counters (whose icons are the targets of fly-to-counter animations) and
// the footer. When it starts it hides the gold-bar
// counter while gold bars are not in use and sizes the footer for the map's card upgrades.
class MapPageUI : public MonoManager<MapPageUI> {
public:
    static constexpr float FooterHeight = 600.0f;
    static constexpr float FooterHeightWithCardUpgrades = 720.0f;

    // Authored
    engine::Handle<RankUIController> _rankUIController;
    engine::Handle<BattleStartButton> _battleStartButton;
    engine::Handle<engine::RectTransform> footerContainer;
    engine::Handle<CurrencyAmountBlock> coinsBlock;
    engine::Handle<CurrencyAmountBlock> goldsBlock;

    // Forwards to the start button's UpdateState.
    void UpdateStartButtonState();
    void UpdateRank();
    // World position of the coin or gold-bar counter icon; std::out_of_range naming
    // "cardConfigPurchaseCurrencyType" for another value.
    engine::Vector3 GetCurrencyContainerPosition(CurrencyType type) const;

protected:
    void Start() override;
};
