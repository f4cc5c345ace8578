/*
 * Binds a card tile to its saved record and answers its stats and prices from the config at the
 * record's level. Initialize subscribes to currency, progress and page events, then LoadCardData
 * finds the record's slot and UpdateVisuals draws the tile. From then on cardData() reaches the
 * saved record through that slot, and the getters read the upgrade level from it on every call.
 * Until then the same calls read unloadedRecord, so a tile of a switched-off kind still gives
 * answers.
 */
#include "game/armory/cards/ArmoryCardController.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "engine/scene/SceneObject.h"
#include "game/armory/ArmoryManager.h"
#include "game/armory/cards/CardUpgradeButton.h"
#include "game/armory/screens/ArmoryPageUI.h"
#include "game/armory/skins/WeaponSkinHandler.h"
#include "game/core/base/GameExceptions.h"
#include "game/core/save/DataManager.h"
#include "game/core/settings/ArmoryRemoteSettings.h"
#include "game/core/settings/BaseRemoteSettings.h"
#include "game/core/settings/LevelRemoteSettings.h"
#include "game/records/ArmoryData.h"
#include "game/records/GameData.h"

namespace {

using Brevanta::Armory::ArmoryRemoteSettings;
using CardType = CardConfig::CardType;

bool IsBaseSystemActive() {
    return Brevanta::Base::BaseRemoteSettings::config.baseSystemAvailable;
}

// Gun cards have no switch. Bullet cards and values outside the enum share the last test.
bool KindSwitchedOff(CardType kind) {
    const ArmoryRemoteSettings& armory = ArmoryRemoteSettings::config;
    switch (kind) {
    case CardType::gun:
        return false;
    case CardType::missile:
        return !armory.missilesAvailable;
    case CardType::drone:
        return !armory.dronesAvailable;
    case CardType::helper:
        return !armory.helpersAvailable;
    case CardType::bullet:
        break;
    }
    return armory.armoryWeaponsShowUpTypeInt != 0;
}

void SetActive(const engine::Handle<engine::SceneObject>& object, bool active) {
    if (engine::SceneObject* o = object.Get()) o->SetActive(active);
}

} // namespace

ArmoryCardController::~ArmoryCardController() = default;

// Set-up

void ArmoryCardController::Initialize() {
    // A repeated call does nothing. A tile without a config, or of a switched-off kind, returns
    // before the flag is set, so a later call can still initialise it.
    if (initialized || cardConfig == nullptr) return;
    if (KindSwitchedOff(Kind())) return; // stays uninitialised; its record reads as a new one
    initialized = true;
    CanOpenArmoryPopup = true;
    SetActive(powerContainer, Brevanta::BattleGameplay::LevelRemoteSettings::config.duelBattlesAvailable);

    // The listeners hold a handle instead of this, so an event arriving after the tile is gone
    // finds it empty and does nothing.
    const engine::Handle<ArmoryCardController> self(this);
    const auto onCurrency = [self](int amount) {
        if (ArmoryCardController* card = self.Get()) card->OnCurrencyUpdated(amount);
    };
    if (DataManager* data = DataManager::Instance()) {
        const CardConfig& config = Config();
        if (ArmoryRemoteSettings::config.premiumCurrencyPurchaseAvailable) {
            // One subscription per currency, however often the card uses it. Purchase in gold bars
            // with upgrades in coins listens to both signals; coins for both gives a single
            // subscription, so one change isn't handled twice.
            const CurrencyType purchase = config.purchaseCurrencyType;
            const CurrencyType upgrade = config.upgradePriceConfig.UpgradeCurrencyType;
            if (purchase == CurrencyType::Coin || upgrade == CurrencyType::Coin)
                subscriptions += data->OnCoinsUpdate.Subscribe(onCurrency);
            if (purchase == CurrencyType::GoldBar || upgrade == CurrencyType::GoldBar)
                subscriptions += data->OnGoldUpdate.Subscribe(onCurrency);
        } else {
            subscriptions += data->OnCoinsUpdate.Subscribe(onCurrency);
        }
        // With the base system on, the base level replaces the player level, matching
        // UnlockThreshold. With it off, a gold-purchased card skips level events, since
        // LoadCardData unlocks it outright.
        if (IsBaseSystemActive()) {
            subscriptions += data->OnBaseLevelUpdated.Subscribe([self](int level) {
                if (ArmoryCardController* card = self.Get()) card->OnBaseLevelUpdate(level);
            });
        } else if (!config.IsPurchasedWithGold()) {
            subscriptions += data->OnLevelUpdated.Subscribe([self](int level) {
                if (ArmoryCardController* card = self.Get()) card->OnLevelIncreased(level);
            });
        }
    }
    if (ArmoryPageUI* page = ArmoryPageUI::Instance())
        subscriptions += page->OnPageToggled.Subscribe([self](bool active) {
            if (ArmoryCardController* card = self.Get()) card->ArmoryOnPageToggled(active);
        });

    if (CardUpgradeButton* button = cardUpgradeButton.Get()) button->Init(*this);
    // Countdowns start hidden; the manager's trial checks show them again for a card whose trial
    // is running.
    HideCountDownTimer();
    HideBattleCountdown();
    HideShine();
    // Loading comes before drawing, because cardData() reads unloadedRecord until a slot is bound.
    LoadCardData();
    UpdateVisuals();
    if (ArmoryRemoteSettings::config.cardSkinsAvailable)
        if (WeaponSkinHandler* skins = weaponSkinHandler.Get()) skins->Initialize();
}

void ArmoryCardController::OnDestroy() {
    subscriptions.Clear();
    RemoveParentUpdateCallback();
    parentTimerTick.Reset();
    parentBattleTick.Reset();
}

// Saved record

void ArmoryCardController::LoadCardData() {
    const CardConfig& config = Config();
    const auto found = std::find(ArmoryCardIds.begin(), ArmoryCardIds.end(), config.cardID);
    if (found == ArmoryCardIds.end())
        throw InspectorInitializationException(
            engine::Str("ArmoryCardController: card '", config.cardID, "' has no saved record slot"));
    DataManager* data = DataManager::Instance();
    if (data == nullptr)
        throw GameLogicException("ArmoryCardController needs the DataManager with the saved game");
    // The same record object FieldByName reaches through "<cardID>_data".
    slot = static_cast<std::size_t>(found - ArmoryCardIds.begin());
    // Must be set before the cardData() call below, which would otherwise return unloadedRecord,
    // and the unlock would miss the saved game.
    loaded = true;
    CardData& record = cardData();
    // The first load of a gold card writes the unlock; later loads, such as those from UpdateCard,
    // find it set and don't save again.
    if (!record.isUnlocked && config.IsPurchasedWithGold()) {
        record.isUnlocked = true;
        SaveCardData();
    }
}

void ArmoryCardController::SaveCardData() {
    // An unloaded tile saves nothing: changes made through it went to unloadedRecord, which is no
    // part of the saved game.
    if (DataManager* data = DataManager::Instance(); data != nullptr && loaded) data->SaveGameData();
}

// Looks the record up by slot on each call instead of keeping a pointer, so it follows whatever
// record the DataManager holds at that moment.
const CardData& ArmoryCardController::cardData() const {
    if (!loaded) return unloadedRecord;
    DataManager* data = DataManager::Instance();
    return data != nullptr && data->IsGameDataLoaded() ? data->GameData().armoryData.CardAt(slot)
                                                       : unloadedRecord;
}

CardData& ArmoryCardController::cardData() {
    if (!loaded) return unloadedRecord;
    DataManager* data = DataManager::Instance();
    return data != nullptr && data->IsGameDataLoaded() ? data->GameData().armoryData.CardAt(slot)
                                                       : unloadedRecord;
}

void ArmoryCardController::UpdateCard() {
    LoadCardData();
    UpdateVisuals();
}

// Stats and prices

const CardConfig& ArmoryCardController::Config() const {
    if (cardConfig == nullptr)
        throw InspectorInitializationException(
            engine::Str("ArmoryCardController ", Name(), " has no card config"));
    return *cardConfig;
}

CardConfig::CardType ArmoryCardController::Kind() const {
    // Compared as an int, so a config value below 0 or above helper reads as bullet.
    const int kind = static_cast<int>(Config().cardType);
    return kind >= 0 && kind <= static_cast<int>(CardType::helper) ? Config().cardType : CardType::bullet;
}

const std::string& ArmoryCardController::CardId() const {
    return Config().cardID;
}

int ArmoryCardController::UnlockThreshold() const {
    return IsBaseSystemActive() ? Config().unlockRequiredBase : Config().GetUnlockRequiredLevel();
}

int ArmoryCardController::GetCurrentUpgradeCost() const {
    // The price is that of the level to reach: a card at level 3 asks for the price of level 4.
    return Config().upgradePriceConfig.PriceOfLevel(cardData().currentUpgradeLevel + 1);
}

int ArmoryCardController::GetNextUpgradeRequiredCardsAmount() const {
    return GetRequiredCardsForUpgrade(cardData().currentUpgradeLevel + 1);
}

int ArmoryCardController::GetCardsAmountToReward() const {
    const CardRules::CopiesRange range = CardRules::RewardCopiesRange(cardData().currentUpgradeLevel);
    return engine::Random::Range(range.low, range.high);
}

std::vector<CardConfig::FeatureValues> ArmoryCardController::GetCurrentFeatureUpgrades() const {
    return Config().GetFeatureValuesForUpgrade(cardData().currentUpgradeLevel);
}

std::vector<CardConfig::FeatureValues> ArmoryCardController::GetNextFeatureUpgrades() const {
    return Config().GetFeatureValuesForUpgrade(cardData().currentUpgradeLevel + 1);
}

int ArmoryCardController::CalculatePower() const {
    return Config().GetPower(cardData().currentUpgradeLevel);
}

bool ArmoryCardController::ComputeIsMaxLevel() const {
    const int max = Config().upgradePriceConfig.HighestLevel();
    // A highest level of -1 means there is no maximum, so the card never counts as maxed. With a
    // maximum of 10, level 9 gives false and 10 gives true; a saved level above the current
    // maximum counts as maxed too.
    return max != -1 && cardData().currentUpgradeLevel >= max;
}

bool ArmoryCardController::CountdownSecondChanged(long long secondsLeft) {
    // The remembered second starts at -1, so a first 29 returns true, a second 29 false and 28
    // true again. The call stores what it is given, so the text must be redrawn on true; asking
    // again gives false.
    if (secondsLeft == countdownShownSecond) return false;
    countdownShownSecond = secondsLeft;
    return true;
}

ArmoryCardController& ArmoryCardController::TopmostSource() {
    ArmoryCardController* card = this;
    // Follows the links through copies of copies up to the tile that has no source; an original
    // returns itself. The links must not form a ring, or the loop would not end.
    while (ArmoryCardController* source = card->originalCardController.Get())
        card = source;
    return *card;
}
