#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/events/Signal.h"
#include "engine/scene/Object.h"
#include "game/core/GameTypes.h"
#include "game/core/base/MonoManager.h"

namespace engine {
class LayoutGroup;
class RectTransform;
class ScrollRect;
class SceneObject;
class Text;
} // namespace engine

class ArmoryCardController;
class CurrencyAmountBlock;
class UI_footerPageBtn;

// The armory menu page: the section counters (also the scroll anchors of the sections), the
// sections that the remote switches show, the page's scrolling and its currency counters.
class ArmoryPageUI : public MonoManager<ArmoryPageUI> {
public:
    static constexpr float ScrollDelaySeconds = 0.01f;

    // Authored
    engine::Handle<engine::Text> systemsUnlockedAmount;
    engine::Handle<engine::Text> missilesUnlockedAmount;
    engine::Handle<engine::Text> dronesUnlockedAmount;
    engine::Handle<engine::Text> helpersUnlockedAmount;
    std::vector<engine::Handle<engine::LayoutGroup>> recalculationLayoutGroups;
    engine::Handle<engine::SceneObject> missilesContainer;
    engine::Handle<engine::SceneObject> dronesContainer;
    engine::Handle<engine::SceneObject> helpersContainer;
    engine::Handle<engine::SceneObject> bulletsContainer;
    engine::Handle<engine::ScrollRect> pageScrollRect;
    engine::Handle<CurrencyAmountBlock> coinsBlock;
    engine::Handle<CurrencyAmountBlock> goldsBlock;
    engine::Handle<UI_footerPageBtn> armoryPageFooterBtn;

    engine::Signal<bool> OnPageToggled; // the page became focused (true) or left (false)
    bool prevActiveState = false;

    // Counters: "<unlocked>/<total>".
    void UpdateSystemsUnlockedAmount(int unlockedAmount, int totalAmount);
    void UpdateMissilesUnlockedAmount(int unlockedAmount, int totalAmount);
    void UpdateDronesUnlockedAmount(int unlockedAmount, int totalAmount);
    void UpdateHelpersUnlockedAmount(int unlockedAmount, int totalAmount);
    void RebuildLayoutGroups();

    // Scrolling. A card's anchor is its section's counter (the bullet section itself for a
    // bullet card); the page centres it 0.01 s later.
    void ScrollToCard(const ArmoryCardController& card);
    void ScrollToPercent(float percent);

    // World position of the counter's currency icon; std::out_of_range naming
    // "cardConfigPurchaseCurrencyType" for another currency.
    engine::Vector3 GetCurrencyContainerPosition(CurrencyType currency) const;

    void SetMissilesContainerState(bool active);
    void SetDronesContainerState(bool active);
    void SetHelpersContainerState(bool active);
    void PageToggled(bool activate);

protected:
    void Start() override;

private:
    engine::Subscription menuPageToggled;
};
