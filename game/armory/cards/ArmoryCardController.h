#pragma once

// One card tile of the armory page: binds a CardConfig to its saved CardData, draws the card and
// carries its unlock paths, purchase, upgrade, equip and free trial.
//
// The saved record is the one of the saved game itself (ArmoryData, "<cardID>_data"): every
// change made through cardData() changes the saved game in memory, and SaveCardData writes it.
// A card of a kind that is switched off is never initialised; its record reads as a new one.
//
// A copy of a tile (equipped row, try-gun widget, unlock reveal, profile and reward screens) is
// built from the same template and follows its source card (originalCardController) read-only.
//
//   Set-up and display   ArmoryCardController.cpp, ArmoryCardController_Visuals.cpp
//   Player actions       ArmoryCardController_Actions.cpp

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/events/Signal.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "game/armory/cards/CardConfig.h"
#include "game/records/ArmoryRecords.h"

namespace engine {
class Image;
class Material;
class ParticleSystem;
class SceneObject;
class Text;
class VerticalLayoutGroup;
} // namespace engine

class CardUpgradeButton;
class WeaponSkinHandler;

class ArmoryCardController : public engine::Component {
public:
    static constexpr const char* TemplateName = "ArmoryCardTile";
    static constexpr float RewardBoxGrowSeconds = 0.5f;
    static constexpr float CollectAnimationSeconds = 0.5f;
    static constexpr float CollectCountDelaySeconds = 0.15f;

    // Authored
    std::shared_ptr<const CardConfig> cardConfig;
    engine::Handle<WeaponSkinHandler> weaponSkinHandler;
    engine::Handle<engine::SceneObject> equippedContainer;
    std::vector<engine::Handle<engine::Text>> titlesTexts;
    engine::Handle<engine::Text> currentUpgradeLevelText;
    std::vector<engine::Handle<engine::Image>> iconsImg;
    engine::Handle<engine::Image> informativeHelperIcon;
    engine::Handle<CardUpgradeButton> cardUpgradeButton;
    engine::Handle<engine::SceneObject> upgradeButtonPlaceHolder;
    // FIXME(stand-in): the strategy onboarding's StrategyTutorialButton components on the
    // purchase and upgrade buttons; here the buttons' objects.
    engine::Handle<engine::SceneObject> cardUpgradeTutorialButton;
    engine::Handle<engine::SceneObject> cardPurchaseTutorialButton;
    engine::Handle<engine::SceneObject> rewardedCardsContainer;
    engine::Handle<engine::Text> rewardedCardsAmountText;
    engine::Handle<engine::SceneObject> newMessageContainer;
    engine::Handle<engine::Image> cardBackgroundImage;
    engine::Handle<engine::Image> cardNameBackgroundImage;
    engine::Handle<engine::Image> equippedBackgroundImage;
    std::string defaultCardBackground;
    std::string defaultCardNameBackground;
    std::string defaultCardEquippedBackground;
    std::string goldCardBackground;
    std::string goldCardNameBackground;
    std::string goldCardEquippedBackground;
    std::string platinCardBackground;
    std::string platinCardNameBackground;
    std::string platinCardEquippedBackground; // authored, not shown
    engine::Handle<engine::VerticalLayoutGroup> verticalLayoutGroup;
    std::vector<engine::Handle<engine::Image>> grayscalingImages;
    std::shared_ptr<engine::Material> grayscaleMaterial;
    std::shared_ptr<engine::Material> standardUIMaterial;
    engine::Handle<engine::ParticleSystem> upgradeParticle;
    engine::Handle<engine::SceneObject> countdownTimerTopContainer;
    engine::Handle<engine::SceneObject> countdownTimerBottomContainer;
    engine::Handle<engine::Text> countDownTimerTopText;
    engine::Handle<engine::Text> countDownTimerBottomText;
    engine::Handle<engine::SceneObject> battleCountdownContainer;
    engine::Handle<engine::Text> battleCountDownText;
    engine::Handle<engine::SceneObject> disableContainerOnlyForRvTry;
    engine::Handle<engine::Text> disableContainerTextOnlyForRvTry;
    engine::Handle<engine::SceneObject> shineContainer;
    engine::Handle<engine::SceneObject> powerContainer;
    engine::Handle<engine::Text> powerText;

    // Run-time
    int CollectedCardsAmountBeforeReward = 0;
    bool IsMaxLevel = false;                                     // refreshed with the visuals
    bool CanOpenArmoryPopup = false;                             // true once initialised (or made a preview)
    engine::Handle<ArmoryCardController> originalCardController; // the source card of a copy
    bool IsOriginal() const { return !originalCardController; }

    // Events
    engine::Signal<> OnCardUpdate;                           // Equip, Purchase, UpgradeLevel, UnlockCard
    std::function<void()> OnCardClicked;                     // one listener, set by assignment
    engine::Signal<> OnRvUnlockGranted;                      // the unlock video was granted
    engine::Signal<const std::string&> OnCountdownTimerTick; // the trial's time text
    engine::Signal<int> OnBattleCountdownTick;               // battles left of the trial

    ~ArmoryCardController() override;

    // Set-up and display
    void Initialize();
    bool IsInitialized() const { return initialized; }
    // Binds the card to its saved record ("<cardID>_data"); an id without a slot is an
    // InspectorInitializationException.
    void LoadCardData();
    void SaveCardData();
    // The saved record; a new record while the card is not loaded.
    const CardData& cardData() const;
    CardData& cardData();
    void UpdateVisuals();
    void UpdateCard();
    void SetCurrentState();
    void SetTitle();
    void SetIcon();
    void SetInformativeHelperIcon();
    void SetEquippedState();
    void ToggleLevelText(bool show);
    void SetIconExternally(const std::string& sprite);
    // Progress 1 is full colour, 0 grey; time 0 sets it at once.
    void SetGrayscaleAmount(float progress, float time, float delay);
    float GrayscaleProgress() const { return grayscaleProgress; }
    void DisableGrayscaleMaterial();
    void ShowShine();
    void HideShine();
    void ShowNewMessage();
    void HideNewMessage();
    void ShowUpgradeParticle();
    void ShowUpgradeButtonPlaceholder();

    // Looks of copies
    void ShowPreviewVersion(ArmoryCardController& source);
    void ShowUpgradeButton();
    void ParentCardUpdated();
    void RemoveParentUpdateCallback();
    void HandleVisualsIfTryEquipped();
    void ShowStrategyPopupVersion();
    void ShowUnlockVersion();
    void ShowCardsAmountVersion();

    // Card rewards
    void CollectNewCards(int newCardsAmount);
    void DoCardsUnlockedAnimation(int collectedCardsAmountBeforeReward);

    // Player actions
    void OnCardClick();
    void OpenCardPopup();
    void OpenArmoryPage();
    void Purchase();
    void SpendPurchaseCoins();
    void SpendCoins(int amount);
    void SpendGolds(int amount);
    void UpgradeLevel();
    void ShowRVForUnlock();
    void TryCardWithRV();

    // Equip
    void Equip();
    void UnEquip();

    // Unlock
    void OnLevelIncreased(int newLevel);
    void OnBaseLevelUpdate(int newBaseLevel);
    // The strategy layer reports a building of that kind reaching that level.
    void OnBuildingUpgraded(StrategyBuildingType building, int buildingLevel);
    void UnlockCard();
    void ForceUnlockCard();
    void PurchaseUnlockCard();

    // Trials
    void TemporaryEquipCard(float startTime, float duration);
    void TemporaryEquipCard(int numberOfBattlesToTry);
    void ShowCountDownTimer(bool top);
    void HideCountDownTimer();
    void UpdateCountdownTimer(const std::string& text);
    void ShowBattleCountdown();
    void HideBattleCountdown();
    void UpdateBattleCountdownText(int battlesLeft);
    // Whether the timed trial's count-down shows another whole second than before (the manager
    // rebuilds the text only then).
    bool CountdownSecondChanged(long long secondsLeft);

    // Other
    void OnCurrencyUpdated(int amount);
    void ArmoryOnPageToggled(bool active);
    // The battle calls it for the equipped gun card at each kill.
    void EnemyDestroyed(EnemyTypes enemyType);

    // Stats and prices
    int GetCurrentUpgradeCost() const;
    static int GetRequiredCardsForUpgrade(int level) { return CardRules::RequiredCardsForUpgrade(level); }
    int GetNextUpgradeRequiredCardsAmount() const;
    int GetCurrentCollectedCardsAmount() const { return cardData().collectedCardsAmount; }
    // A random number of copies for a card reward at the current level.
    int GetCardsAmountToReward() const;
    std::vector<CardConfig::FeatureValues> GetCurrentFeatureUpgrades() const;
    std::vector<CardConfig::FeatureValues> GetNextFeatureUpgrades() const;
    int CalculatePower() const;
    // The highest level under the switches of the moment (what IsMaxLevel caches).
    bool ComputeIsMaxLevel() const;
    // The unlock threshold: unlockRequiredBase while the base system is on, else the unlock level.
    int UnlockThreshold() const;
    CardConfig::CardType Kind() const;
    const std::string& CardId() const;

protected:
    void OnDestroy() override;

private:
    const CardConfig& Config() const;
    ArmoryCardController& TopmostSource();
    void ApplyGrayscale(float progress);

    bool initialized = false;
    bool loaded = false;
    std::size_t slot = 0;    // position of the record in ArmoryCardIds
    CardData unloadedRecord; // what cardData() reads before LoadCardData
    int _rewardedCardsAmount = 0;
    std::shared_ptr<engine::Material> _grayscaleInstance;
    bool _shouldUseGrayscale = true;
    float grayscaleProgress = 1.0f;
    long long countdownShownSecond = -1;
    engine::SubscriptionSet subscriptions; // currency, progress and page events
    engine::Subscription parentUpdate;
    engine::Subscription parentTimerTick;
    engine::Subscription parentBattleTick;
};
