#pragma once

// The button area of a card tile and of the card popup: from the card's record, the balances and
// the remote switches it shows one version (locked notice, shop-only, video unlock, free trial,
// purchase, upgrade, upgrade by video, missing copies, max level) and carries out the clicks.
// It keeps no state of its own beyond its card; every redraw recomputes the version.

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/events/Signal.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/tween/Ease.h"
#include "game/core/GameTypes.h"

namespace engine {
class Button;
class Image;
class SceneObject;
class Slider;
class Text;
class Transform;
} // namespace engine

class ArmoryCardController;
class CardConfig;
struct CardData;

class CardUpgradeButton : public engine::Component {
public:
    static constexpr float PurchaseFlightSeconds = 0.65f;
    static constexpr float UpgradeFlightSeconds = 0.5f;
    static constexpr int FlightCopies = 150;

    // The version on show, read back by tests and the UI dump.
    enum class Version {
        None,
        InApp,
        RvUnlock,
        Locked,
        Purchase,
        Upgrade,
        RvUpgrade,
        MissingCards,
        Max,
    };

    // Authored
    engine::Handle<engine::SceneObject> purchaseContainer;
    engine::Handle<engine::Button> purchaseButton;
    std::vector<engine::Handle<engine::Text>> purchaseCoinTexts;
    engine::Handle<engine::Button> rvPurchaseButton;
    engine::Handle<engine::SceneObject> inAppVersionContainer;
    engine::Handle<engine::SceneObject> coinVersionContainer;
    engine::Handle<engine::Button> coinUpgradeButton;
    engine::Handle<engine::Button> coinButton;
    std::vector<engine::Handle<engine::Text>> coinTexts;
    engine::Handle<engine::SceneObject> rvVersionContainer;
    engine::Handle<engine::SceneObject> rvTryContainer;
    engine::Handle<engine::Text> rvTryText;
    engine::Handle<engine::SceneObject> rvUnlockContainer;
    engine::Handle<engine::Slider> rvUnlockProgressSlider;
    engine::Handle<engine::Text> rvUnlockProgressText;
    engine::Handle<engine::SceneObject> disabledContainer;
    engine::Handle<engine::SceneObject> disabledNormalTextContainer;
    engine::Handle<engine::SceneObject> disabledStrategyTextContainer;
    engine::Handle<engine::Text> unlockRequirementText;
    engine::Handle<engine::SceneObject> maxUpgradeContainer;
    engine::Handle<engine::SceneObject> missingCardsContainer;
    engine::Handle<engine::Button> missingCardButton;
    engine::Handle<engine::Slider> cardsSlider;
    engine::Handle<engine::Text> cardsAmountText;
    engine::Handle<engine::Image> cardSliderImg;
    engine::Color notEnoughCardsColor{0.9f, 0.3f, 0.2f, 1.0f};
    engine::Color fullCardsColor{0.2f, 0.8f, 0.3f, 1.0f};
    std::vector<engine::Handle<engine::SceneObject>> coinsImages;
    std::vector<engine::Handle<engine::SceneObject>> goldImages;
    engine::Handle<engine::Transform> coinIconTransform;
    engine::Handle<engine::Transform> goldIconTransform;
    engine::Handle<engine::Transform> currencyIconEndPointTransform;

    // Run-time
    engine::Handle<ArmoryCardController> armoryCardController;

    // Set-up and drawing
    void Init(ArmoryCardController& card);
    void UpdateState(ArmoryCardController& card);
    void SetUnlockedState();
    void UpdateRvTryInfo();
    void UpdateRVUnlockInfo();
    void ToggleToCoins();
    void ToggleToGolds();
    // std::out_of_range naming "currencyType" for a currency other than the two.
    engine::Transform& GetCurrencyIconTransform(CurrencyType currencyType) const;
    Version ShownVersion() const { return shownVersion; }
    static const char* VersionName(Version version);

    // Price of reaching `level` for the card (its price curve).
    int GetCostForUpgrade(int level) const;

    // Button handlers
    void OnPurchaseButtonClicked();
    void OnCoinButtonClicked();
    void OnRvButtonClicked();
    void OnRvPurchaseButtonClicked();
    void OnRvTryItButtonClicked();
    void ShowRVForUnlock();
    void OnInAppButtonClicked();
    void OnNotEnoughCardsButtonClicked();
    void OnLockedMessageClicked() {}

    // Copies bar
    void ShowOnlyCardsAmount(ArmoryCardController& card);
    void UpdateCollectedCardsAmount(float cardsAmount, float time);
    void UpdateSliderColor(float progress, float time);
    void AnimateCollectedCardsAmount(int prevCollectedCardsAmount, int newCollectedCardsAmount);

    // Showing and hiding the whole area (scale 0 to 1 and back)
    void Show(float time, engine::Ease ease, std::function<void()> onStart = {},
              std::function<void()> onUpdate = {}, std::function<void()> onComplete = {});
    void Hide(float time, engine::Ease ease, std::function<void()> onStart = {},
              std::function<void()> onUpdate = {}, std::function<void()> onComplete = {});
    void UpdateState(bool active);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    ArmoryCardController* Card() const;
    const CardConfig& Config() const;
    const CardData& Data() const;
    void HideAllVersions();
    void SetPriceTexts(const std::vector<engine::Handle<engine::Text>>& texts, int price);
    void FlyCurrency(CurrencyType currency, float time, std::function<void()> onStart,
                     std::function<void()> onComplete);

    Version shownVersion = Version::None;
    engine::Subscription rvUnlockGranted;
    engine::Handle<ArmoryCardController> rvUnlockSource; // the card rvUnlockGranted follows
    engine::Subscription temporaryCardRemoved;
    bool _subscribedToUpdateRvTryInfo = false;
};
