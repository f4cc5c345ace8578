#pragma once

// The armory's scene manager in "MainScene": it owns the card tiles grouped by kind, keeps one
// equipped card per group, runs the free trials a rewarded video buys, queues newly unlocked
// cards and skins for their reveal, holds the consumable-missile stock and reports the total
// power of the equipped cards. The game flow initialises it once at first open.
//
// The running trials are the saved game's list (ArmoryData.TemporaryEquippedArmoryCardInfos)
// itself: every change is a change of the saved game in memory.
//
//   Start-up, equipping, queries   ArmoryManager.cpp
//   Free trials                    ArmoryManager_Trials.cpp
//   Unlock reveal and popup        ArmoryManager_Reveal.cpp
//   Missiles                       ArmoryManager_Missiles.cpp

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/events/Signal.h"
#include "engine/routine/Routine.h"
#include "engine/routine/Task.h"
#include "engine/scene/Object.h"
#include "game/armory/cards/CardConfig.h"
#include "game/armory/skins/CardSkinConfig.h"
#include "game/core/base/MonoManager.h"
#include "game/records/ArmoryRecords.h"

struct GameData;
class ArmoryCardController;
class ArmoryCardPopup;
class ArmoryCardUnlockedView;
class ArmoryPageUI;

class ArmoryManager : public MonoManager<ArmoryManager> {
public:
    using CardList = std::vector<engine::Handle<ArmoryCardController>>;

    static constexpr const char* UnknownTrialMessage =
        "Can't handle temporary equipped card info that is not countered in list of ArmoryManager";
    static constexpr float RevealFadeInSeconds = 0.01f;
    static constexpr float RevealFadeOutSeconds = 0.2f;

    // A card described outside the armory (profiles, duel opponents).
    struct ArmoryCardInfo {
        std::shared_ptr<const CardConfig> cardConfig;
        int upgradeLevel = 0;
        CardSkinConfig cardSkinConfig;
        // 0 without a config, else InitialPower + upgradeLevel × PerUpgradePower.
        int Power() const { return cardConfig ? cardConfig->GetPower(upgradeLevel) : 0; }
    };

    // Authored
    engine::Handle<ArmoryPageUI> armoryPageUI;
    engine::Handle<ArmoryCardPopup> armoryCardPopup;
    engine::Handle<ArmoryCardUnlockedView> armoryCardUnlockedView;
    CardList gunStandardCards;
    CardList newGunsSet1;
    CardList newGunsSet2;
    CardList specialGunCardsStandard;
    CardList specialGunCardsNewWeapons1;
    CardList specialGunCardsNewWeapons2;
    CardList bulletCards;
    CardList droneCards;
    CardList helperCards;
    int missilePurchaseCost = 0; // coins, once the first purchase is done
    int missilesBuyAmount = 0;
    int missilesRVAmount = 0;
    int defaultMissilesAmount = 0; // the stock of the very first start

    // Run-time
    bool cardWasUnlocked = false;              // a card or skin was queued since the last battle start
    bool cardUnlockAnimationInProcess = false; // the reveal sequence runs

    // Events
    engine::Signal<int, int> OnMissilesAmountUpdated; // old stock, new stock
    engine::Signal<> OnTemporaryCardRemoved;
    engine::Signal<> OnTemporaryCardEquipped;
    engine::Signal<> OnRVTryAccessibleCardPurchased;
    engine::Signal<int, int> OnPowerChanged; // total power, change since the last report
    // A skin unlocked by kills during a battle, with its type's icon (the battle's banner listens).
    engine::Signal<const std::string&> OnSkinUnlockedInBattle;

    // Start-up and battle
    // Once per run, from the game flow. A saved trial naming no card of the armory is dropped
    // with a warning naming its id.
    void Initialize();
    bool IsInitialized() const { return initialized; }
    void OnBattleStarted();

    // Equipping and power
    // Unequips every card of the group (the card's kind's group when none is given) and equips `card`.
    void EquipNewCard(ArmoryCardController& card, const CardList* group = nullptr);
    int TotalPower() const;
    int PowerDelta();
    void PropagateAboutCardUpgrade(ArmoryCardController& card);

    // Free trials
    void TemporaryEquipCard(TemporaryEquippedArmoryCardInfo record);
    bool IsCardTemporaryEquipped(const ArmoryCardController& card) const;
    bool CheckIfAnyTemporaryEquippedCard() const;
    void TerminateCardTemporaryEquipment(const ArmoryCardController& card);
    void PropogateAboutPurhcasingRVTryAccessibleCard(ArmoryCardController& card);
    // Ends one trial; index -1 looks the record up first (GameLogicException UnknownTrialMessage
    // when it is not in the list).
    void HandleTemporaryEquippedCardOnRelease(TemporaryEquippedArmoryCardInfo record, int index);
    // One pass over the timed trials; the manager runs it once per frame.
    void TemporaryEquipmentTimerCheck();
    void TemporaryEquipmentBattleChecker();
    void RegisterPurchaseAvailableCardForOffers(ArmoryCardController& card);
    CardList& GetRecommendationAvailableCards() { return _recommendationArmoryCards; }
    // The running trials, in start order (the saved list).
    const std::vector<TemporaryEquippedArmoryCardInfo>& TemporaryEquippedArmoryCardInfos() const;

    // Queries
    const CardList& GetAllCards() const { return allCards; }
    const CardList& GunCards() const { return _gunCards; }
    const CardList& SpecialGunCards() const { return _specialGunCards; }
    // The group of a kind: guns, missiles, bullets (also for an unknown kind), drones, helpers.
    const CardList& GroupOf(CardConfig::CardType kind) const;
    ArmoryCardController* GetEquippedSystemCard() const;
    ArmoryCardController* GetEquippedMissileCard() const;
    ArmoryCardController* GetEquippedAmmoCard() const;
    ArmoryCardController* GetEquippedDroneCard() const;
    ArmoryCardController* GetEquippedHelperCard() const;
    // GameLogicException when the group has no equipped card.
    const CardConfig& GetEquippedSystemConfig() const;
    const CardConfig& GetEquippedMissileConfig() const;
    const CardConfig& GetEquippedAmmoConfig() const;
    std::vector<CardConfig::FeatureValues> GetEquippedSystemUpgrade() const;
    std::vector<CardConfig::FeatureValues> GetEquippedMissileUpgrade() const;
    std::vector<CardConfig::FeatureValues> GetEquippedAmmoUpgrade() const;
    std::vector<CardConfig::FeatureValues> GetEquippedDroneUpgrade() const;
    std::vector<CardConfig::FeatureValues> GetEquippedHelperUpgrade() const;
    bool isMissleEquipped() const { return GetEquippedMissileCard() != nullptr; }
    bool isDroneEquipped() const { return GetEquippedDroneCard() != nullptr; }
    bool isHelperEquipped() const { return GetEquippedHelperCard() != nullptr; }
    // std::out_of_range when the gun group has no such element.
    const CardConfig& GetFirstGunConfig() const;
    const CardConfig& GetSecondGunConfig() const;
    int GetSecondGunUnlockLevel() const;
    bool IsSecondGunUnlocked() const;
    const CardConfig& GetFirstMissileCard() const;
    std::vector<ArmoryCardController*> GetUnlockedNotMaxedCards() const;
    std::vector<ArmoryCardController*> GetCardsToUnlockByBaseIndex(int baseIndex) const;
    ArmoryCardController* GetCardByCacheId(std::string_view id) const;
    int GetUnlockedCardsAmount() const { return static_cast<int>(_unlockedCards.size()); }
    bool wasCardUnlocked() const { return cardWasUnlocked; }
    // The player's gun or missile card as a profile shows it (no config when none is equipped).
    ArmoryCardInfo GetEquippedCardInfo(CardConfig::CardType kind) const;

    // Unlock reveal
    void RegisterUnlockedCard(ArmoryCardController& card);
    void RegisterUnlockedSkin(ArmoryCardController& card, CardSkinConfig skin);
    void ResetRegisteredUnlockedCardsList();
    void ForceSetCardAnimationInProgress() { cardUnlockAnimationInProcess = true; }
    // Plays the reveal of every queued card, then every queued skin; ends at once when none waits.
    [[nodiscard]] engine::Task<void> ShowUnlockedCardsSequence();
    void ShowNextUnlockedCard();
    void UnlockedCardShowFinished() { ShowNextUnlockedCard(); }
    void UnlockedCardsShowFinished();

    // Card popup
    void OpenCardPopup(ArmoryCardController& card);
    void CloseCardPopup();
    bool IsArmoryCardPopupOpen() const;
    void UpdateCardPopupWeaponIcon();

    // Missiles
    void UpdateMissilesAmount(int delta);
    int MissilesAmount() const;
    bool BuyMissiles();
    int GetCostForMissilePurchase() const;
    void GetMissilesFromRV(std::string placement);
    void MarkMissilesTutorialCompleted();

    // Other
    void UpdateUnlockedAmounts();
    // Marks unlocked, in `gameData`'s armory block, every gun, missile, drone and helper card (and
    // bullet card while bullets are shown) whose unlock level is neither 0 nor above levelNumber.
    // Touches only the records; saves nothing.
    GameData& ForceUnlockCardsBelowLevelNumber(GameData& gameData, int levelNumber) const;

protected:
    void Update() override;

private:
    using Self = engine::Handle<ArmoryManager>;

    CardList& EditableGroupOf(CardConfig::CardType kind);
    template <class Manager> static auto& GroupOfKind(Manager& manager, CardConfig::CardType kind);
    ArmoryCardController* FirstEquippedIn(const CardList& group) const;
    ArmoryCardController& RequireEquipped(ArmoryCardController* card, const char* group) const;
    ArmoryCardController& RequireCardOfTrial(const TemporaryEquippedArmoryCardInfo& record) const;
    std::vector<TemporaryEquippedArmoryCardInfo>& Trials() const;
    void DropTrialsOfUnknownCards();
    void ReportPowerChange();
    static engine::Task<void> RevealSequence(Self self);

    bool initialized = false;
    CardList allCards;
    CardList _gunCards;
    CardList _specialGunCards;
    CardList _unlockedCards;
    std::vector<std::pair<engine::Handle<ArmoryCardController>, CardSkinConfig>> _unlockedSkins;
    CardList _recommendationArmoryCards;
    int _previousTotalPower = 0;
    bool timerCheckerRunning = false; // the timed-trial pass runs every frame from Initialize on
    engine::Subscription openHomeAfterBattle;
};
